// Streaming a synthesised song (four drum voices, bass, lead and chords) and the default game song
// for one second of 48 kHz stereo output through a looping source; starting one of the game's songs
// (long pad tails ring over its loop's start), as a song pick-up does, making its clip and opening
// its first stream (where the tails are rung once), and making the clips of all eight catalogue
// songs, as the game does while it starts.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/sound_source.h"
#include "engine/audio/synth/sequencer.h"
#include "game/assets/songs/song_catalogue.h"

namespace {

using namespace engine;

Song BusySong() {
  Song song;
  song.tempo = 128.0f;
  song.bars = 4;
  song.swing = 0.15f;
  song.drums.push_back({DrumKind::Kick, "X...x...X...x.x.", Instrument::Kick(), 1.0f, 0.0f});
  song.drums.push_back({DrumKind::Snare, "....X.......X..x", Instrument::Snare(), 0.8f, 0.0f});
  song.drums.push_back(
      {DrumKind::HiHat, "xxxxxxxxxxxxxxxX", Instrument::ClosedHiHat(), 1.0f, -0.3f});
  MelodicTrack bass;
  bass.instrument.waveform = Waveform::Saw;
  bass.instrument.filter = {FilterMode::LowPass, 700.0f, 1.0f};
  bass.volume = 0.35f;
  for (int step = 0; step < 64; step += 2) bass.notes.push_back({step, 2, 40 + step % 7});
  song.tracks.push_back(bass);
  MelodicTrack lead;
  lead.instrument.waveform = Waveform::Square;
  lead.instrument.filter = {FilterMode::LowPass, 3000.0f, 0.8f};
  lead.volume = 0.15f;
  for (int step = 0; step < 64; step += 3) lead.notes.push_back({step, 2, 64 + step % 12});
  song.tracks.push_back(lead);
  MelodicTrack chords;
  chords.instrument.waveform = Waveform::Triangle;
  chords.instrument.envelope = {0.05f, 0.2f, 0.6f, 0.3f};
  chords.volume = 0.1f;
  for (int bar = 0; bar < 4; ++bar) {
    for (int midi : {57, 60, 64}) chords.notes.push_back({bar * 16, 14, midi + bar * 2});
  }
  song.tracks.push_back(chords);
  return song;
}

void StreamOneSecond(benchmark::State& state, std::shared_ptr<const AudioClip> clip) {
  const int rate = 48000;
  Mixer mixer(rate);
  SoundSource music;
  mixer.Add(music);
  music.setClip(std::move(clip));
  music.setLoop(true);
  music.Play();
  const int frame = rate / 60;
  std::vector<float> out(2 * frame);
  for (auto _ : state) {
    for (int done = 0; done < rate; done += frame) mixer.Mix(out.data(), frame);
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_StreamSongOneSecond(benchmark::State& state) {
  StreamOneSecond(state, Sequencer::MakeClip("busy", BusySong(), 48000));
}
BENCHMARK(BM_StreamSongOneSecond)->Unit(benchmark::kMillisecond);

// The song a game without a pick starts with: pad chords, bass, arpeggio and lead, all filtered.
void BM_StreamDefaultSongOneSecond(benchmark::State& state) {
  StreamOneSecond(state, game::SongCatalogue::ClipFor("default"));
}
BENCHMARK(BM_StreamDefaultSongOneSecond)->Unit(benchmark::kMillisecond);

Song DeepCave() {
  return game::SongCatalogue::Find("deep_cave")->compose();
}

void BM_StartGameSong(benchmark::State& state) {
  auto clip = Sequencer::MakeClip("deep_cave", DeepCave(), 48000);
  SoundSource music;
  for (auto _ : state) {
    music.setClip(clip);
    music.Play();
  }
}
BENCHMARK(BM_StartGameSong)->Unit(benchmark::kMicrosecond);

void BM_MakeGameSongClip(benchmark::State& state) {
  Song song = DeepCave();
  for (auto _ : state) {
    auto clip = Sequencer::MakeClip("deep_cave", song, 48000);
    benchmark::DoNotOptimize(clip->OpenStream());
  }
}
BENCHMARK(BM_MakeGameSongClip)->Unit(benchmark::kMillisecond);

void BM_MakeCatalogueClips(benchmark::State& state) {
  for (auto _ : state) {
    for (const game::SongCatalogue::Entry& entry : game::SongCatalogue::Entries()) {
      benchmark::DoNotOptimize(
          Sequencer::MakeClip(entry.name, entry.compose(), game::SongCatalogue::kSampleRate));
    }
  }
}
BENCHMARK(BM_MakeCatalogueClips)->Unit(benchmark::kMillisecond);

}  // namespace
