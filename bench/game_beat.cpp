// One beat-detector frame on a playing song: two spectrum reads, two waveform reads, the energy
// detector and the band detector, as the game runs it ("Both" mode at 48 kHz). And how often
// each game song raises the kick flag over a minute of play.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/detail/null_audio_device.h"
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

void BM_KickRisesPerMinute(benchmark::State& state) {
  const auto& entry = game::SongCatalogue::Entries()[static_cast<std::size_t>(state.range(0))];
  int rises = 0;
  for (auto _ : state) {
    engine::AudioEngine audio;
    engine::Scene scene;
    scene.AddService(audio);
    scene.AddHook(audio);
    engine::AudioSource* music = nullptr;
    scene.SetBuilder([&](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("SoundManager");
      music = &object.AddComponent<engine::AudioSource>();
      object.AddComponent<game::BeatDetection>().beatMode = game::BeatDetection::beatmode::Both;
    });
    scene.Load();
    music->setLoop(true);
    music->setClip(game::SongCatalogue::ClipFor(entry.name));
    music->Play();
    rises = 0;
    bool up = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      scene.RunFrame(1.0f / 60);
      bool now = game::BeatDetection::THEKICK == 2;
      rises += now && !up ? 1 : 0;
      up = now;
    }
    scene.DestroyAll();
  }
  state.SetLabel(entry.name);
  state.counters["kick_rises_per_minute"] = rises;
}
BENCHMARK(BM_KickRisesPerMinute)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
