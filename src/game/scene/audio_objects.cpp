/*
 * Creates a root with one looping source and the manager, then four child sources, and gives the
 * manager raw pointers to all five, which live on its own object and that object's children.
 */
#include "game/scene/audio_objects.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "game/audio/sound_manager.h"

namespace game {

void AudioObjects::Build(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("SoundManager");
  auto& music = root.AddComponent<engine::AudioSource>();
  music.setLoop(true);
  auto& manager = root.AddComponent<SoundManager>();
  manager.musicSource = &music;
  for (int i = 0; i < kEffectSources; ++i) {
    engine::GameObject& channel = scene.CreateObject("Efx " + std::to_string(i), &root);
    manager.efxSource.push_back(&channel.AddComponent<engine::AudioSource>());
  }
}

}  // namespace game
