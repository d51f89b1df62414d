// One beat-detector frame on a playing song: two spectrum reads, two waveform reads, the energy
// detector and the band detector, as the game runs it ("Both" mode at 48 kHz).
#include <benchmark/benchmark.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/scene.h"
#include "game/assets/songs/song_catalogue.h"
#include "game/audio/beat_detection.h"

namespace {

void BM_BeatDetectorFrame(benchmark::State& state) {
  engine::AudioEngine audio;
  engine::Scene scene;
  scene.AddService(audio);
  engine::AudioSource* music = nullptr;
  game::BeatDetection* detector = nullptr;
  scene.SetBuilder([&](engine::Scene& s) {
    engine::GameObject& object = s.CreateObject("SoundManager");
    music = &object.AddComponent<engine::AudioSource>();
    detector = &object.AddComponent<game::BeatDetection>();
    detector->beatMode = game::BeatDetection::beatmode::Both;
  });
  scene.Load();
  music->setLoop(true);
  music->setClip(game::SongCatalogue::ClipFor("default"));
  music->Play();
  scene.RunFrame(1.0f / 60);
  audio.device().Advance(1.0f);  // a second of music in the history
  for (auto _ : state) {
    benchmark::DoNotOptimize(detector->isBeat());
  }
  scene.DestroyAll();
}
BENCHMARK(BM_BeatDetectorFrame);

}  // namespace
