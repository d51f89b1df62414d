// A player's tracks: decoding one second of music in each format (at 44.1 kHz, converted to the
// 48 kHz mix, and at 48 kHz), the memory a one-hour track takes while it streams to its end, and
// listing a folder of a thousand tracks. The music is the default game song, written by
// libsndfile.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/track/detail/track_decoder.h"
#include "engine/audio/track/track_library.h"
#include "game/assets/songs/song_catalogue.h"
#include "support/temp_data_dir.h"

namespace {

using namespace engine;
using game::SongCatalogue;

struct Format {
  const char* extension;
  int format;
};
constexpr std::array<Format, 5> kFormats = {{
    {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
    {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
    {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
}};

std::vector<float> DefaultSong(double seconds, int rate) {
  auto clip = SongCatalogue::ClipFor("default");
  auto frames = static_cast<int>(seconds * rate);
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  // The game's clip is made at 48 kHz; other rates take its samples as theirs (a pitch change).
  clip->OpenStream()->Read(samples.data(), frames);
  return samples;
}

// Writes `samples` `repeats` times over; false when libsndfile cannot write the format.
bool WriteTrack(const std::string& path, int format, int rate, const std::vector<float>& samples,
                int repeats = 1) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 2;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  sf_set_string(file, SF_STR_ARTIST, "Quibbo");
  sf_set_string(file, SF_STR_TITLE, "Groove");
  for (int i = 0; i < repeats; ++i) {
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
  }
  sf_close(file);
  return true;
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

void BM_DecodeOneSecond(benchmark::State& state) {
  const Format& format = kFormats[static_cast<std::size_t>(state.range(0))];
  int rate = static_cast<int>(state.range(1));
  // Opus keeps only its own rates: 24 kHz stands for "another rate" there.
  if (rate != 48000 && format.format == (SF_FORMAT_OGG | SF_FORMAT_OPUS)) rate = 24000;
  bench_support::TempDataDir folder;
  std::string path = folder.path() + "/song" + format.extension;
  WriteTrack(path, format.format, rate, DefaultSong(8.0, rate));
  std::string error;
  auto decoder = TrackDecoder::Open(path, 48000, error);
  if (!decoder) return state.SkipWithError(error.c_str());
  std::vector<float> out(2 * 48000);
  for (auto _ : state) {
    decoder->Decode(out.data(), 48000);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::string(format.extension + 1) + " at " + std::to_string(rate) + " Hz");
}
BENCHMARK(BM_DecodeOneSecond)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {44100, 48000}})
    ->Unit(benchmark::kMillisecond);

// The whole hour read as the headless mixer reads it, a frame's worth at a time.
void BM_StreamOneHourTrack(benchmark::State& state) {
  bench_support::TempDataDir folder;
  std::vector<float> minute = DefaultSong(60.0, 44100);
  WriteTrack(folder.path() + "/hour.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, minute, 60);
  LibraryOptions options;
  options.folder = folder.path();
  options.waitForDecoder = true;
  TrackLibrary library(options);
  auto clip = library.tracks().at(0).clip;
  long before = ResidentKilobytes();
  long peak = before;
  for (auto _ : state) {
    auto stream = clip->OpenStream();
    std::vector<float> frame(2 * 800);
    for (std::int64_t done = 0; done < clip->samples(); done += 800) {
      stream->Read(frame.data(), 800);
      if (done % (48000 * 60) < 800) peak = std::max(peak, ResidentKilobytes());
    }
  }
  state.counters["seconds"] = clip->length();
  state.counters["rss_growth_kb"] = static_cast<double>(peak - before);
}
BENCHMARK(BM_StreamOneHourTrack)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ListThousandTracks(benchmark::State& state) {
  bench_support::TempDataDir folder;
  std::vector<float> song = DefaultSong(2.0, 44100);
  for (int i = 0; i < 1000; ++i) {
    const Format& format = kFormats[static_cast<std::size_t>(i % 5 == 3 ? 0 : i % 5)];
    char name[32];
    std::snprintf(name, sizeof name, "/track%04d", i);
    WriteTrack(folder.path() + name + format.extension, format.format, 44100, song);
  }
  LibraryOptions options;
  options.folder = folder.path();
  std::size_t listed = 0;
  for (auto _ : state) listed = TrackLibrary(options).tracks().size();
  state.counters["tracks"] = static_cast<double>(listed);
}
BENCHMARK(BM_ListThousandTracks)->Unit(benchmark::kMillisecond);

}  // namespace
