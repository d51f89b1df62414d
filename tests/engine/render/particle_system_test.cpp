/*
 * Emits particles into a scene, lets its time run and checks how many are alive and where their
 * red shows in the picture. The fixture sets up one emitter with known ranges, and tests narrow
 * these before emitting so that the outcome can be worked out.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;

class ParticleFixture : public RenderFixture {
 protected:
  void SetUp() override {
    // The base sets the renderer's output, which Draw reads from later.
    RenderFixture::SetUp();
    BuildWithCamera([this](engine::Scene& s) {
      particles = &s.CreateObject("blood").AddComponent<engine::ParticleSystem>();
      particles->startLifetime = {0.5f, 1.0f};
      particles->startSpeed = {50, 100};
      particles->startSize = {20, 20};
      particles->startColorMin = particles->startColorMax = Color(1, 0, 0);
      particles->endAlphaFactor = 1;
    });
  }
  // Set while the scene is being built; the fixture does not free it.
  engine::ParticleSystem* particles = nullptr;
};

TEST_F(ParticleFixture, EmitBurstsExactlyThatManyAndTheyDieAfterTheirLifetime) {
  particles->Emit(17);
  EXPECT_EQ(particles->particleCount(), 17);
  Draw();
  EXPECT_GT(PixelAt(480, 320).r, 0.3f);
  // Longer than the longest lifetime of 1 s, so none can be left.
  Seconds(1.1f);
  EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ParticleFixture, WorldSpaceParticlesStayBehindAMovingEmitterAndFall) {
  particles->startSpeed = {0, 0};
  particles->gravity = {0, -1000};
  particles->Emit(1);
  // Moved after the particle was emitted, which therefore has to show at the old place, x = 480.
  particles->transform().setPosition({300, 0, 0});
  Draw();
  EXPECT_GT(PixelAt(480, 320).r, 0.3f);
  Seconds(0.3f);
  Draw();
  int brightest = 0;
  for (int y = 0; y < 640; ++y) {
    if (PixelAt(480, y).r > PixelAt(480, brightest).r) brightest = y;
  }
  // About 0.33 s of falling at 1000 units/s²: some 55 units down.
  EXPECT_NEAR(brightest, 320 + 55, 8);
}

TEST_F(ParticleFixture, PlayEmitsAtItsRateForItsDurationAndPauseHoldsThem) {
  particles->rateOverTime = 60;
  particles->duration = 0.5f;
  // Five seconds outlast both waits below, so no deaths blur the count: 60 a second for 0.5 s
  // makes 30, give or take one for where frames fall.
  particles->startLifetime = {5, 5};
  particles->Play();
  Seconds(1);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_NEAR(particles->particleCount(), 30, 1);

  int held = particles->particleCount();
  // With time stopped, playing again must neither add particles nor age those alive, however many
  // frames run.
  scene.clock().setTimeScale(0);
  particles->Play();
  Seconds(1);
  EXPECT_EQ(particles->particleCount(), held);
}

}  // namespace
}  // namespace render_test
