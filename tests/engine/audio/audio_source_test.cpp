/*
 * Checks the audio component inside a scene: it plays through the scene's audio service and leaves
 * the mixer with its object. The fixture registers one engine as both service and hook, so
 * stepping frames also moves the sound on.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "support/scene_fixture.h"
#include "test_signals.h"

namespace {

using namespace engine;

class AudioSourceTest : public testing_support::SceneFixture {
 protected:
  AudioSourceTest() {
    scene.AddService(audio);
    scene.AddHook(audio);
  }
  // The engine is destroyed before the inherited scene, so the objects must go while the mixer
  // still exists.
  ~AudioSourceTest() override { scene.DestroyAll(); }

  AudioEngine audio;
};

TEST_F(AudioSourceTest, PlaysThroughTheScenesAudioServiceOnRealTime) {
  AudioSource* music = nullptr;
  Build([&](Scene& s) { music = &s.CreateObject("SoundManager").AddComponent<AudioSource>(); });
  music->setClip(audio_test::RampClip(96000));
  music->Play();
  scene.clock().setTimeScale(0.0f);
  // Thirty frames of 1/60 s make 0.5 s, although scaled time stands still.
  Frames(30);
  EXPECT_DOUBLE_EQ(music->time(), 0.5);
  EXPECT_EQ(scene.Find("SoundManager")->GetComponent<AudioSource>(), music);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheMixer) {
  GameObject* object = nullptr;
  Build([&](Scene& s) {
    object = &s.CreateObject("SoundManager");
    object->AddComponent<AudioSource>();
    object->AddComponent<AudioSource>();
  });
  EXPECT_EQ(audio.mixer().sources().size(), 2u);
  scene.Destroy(*object);
  Frames(1);
  EXPECT_TRUE(audio.mixer().sources().empty());
}

}  // namespace
