/*
 * Checks that the scene builders leave exactly one beat detector, on the sound manager's object,
 * and that it outlives a scene reload.
 */
#include "game/scene/beat_objects.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "game/audio/beat_detection.h"
#include "game/audio/sound_manager.h"
#include "game/scene/audio_objects.h"
#include "support/scene_fixture.h"

namespace {

using game::BeatDetection;

class BeatObjectsTest : public testing_support::SceneFixture {
 protected:
  BeatObjectsTest() {
    scene.AddService(audio);
    scene.AddHook(audio);
  }
  ~BeatObjectsTest() override { scene.DestroyAll(); }

  engine::AudioEngine audio;
};

TEST_F(BeatObjectsTest, OneDetectorListensToTheMusicSourceAcrossReloads) {
  // The audio objects are built first, then the beat objects, whose detector ends up on the sound
  // manager.
  Build([](engine::Scene& s) {
    game::AudioObjects::Build(s);
    game::BeatObjects::Build(s);
  });
  Frames(1);
  BeatDetection* first = scene.FindObjectOfType<BeatDetection>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->gameObject(), &game::SoundManager::instance()->gameObject());
  // Energy mode raises only the energy flag, so the kick flag would stay down.
  EXPECT_NE(first->beatMode, BeatDetection::beatmode::Energy);
  scene.RequestReload();
  Frames(2);
  auto detectors = scene.FindObjectsOfType<BeatDetection>();
  ASSERT_EQ(detectors.size(), 1u);
  // The same pointer as before means that the detector was kept, not replaced by an equal one.
  EXPECT_EQ(detectors[0], first);
}

}  // namespace
