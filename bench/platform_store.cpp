// Saved-settings costs with 1,000 keys: a durable flush (temp file, fsync, rename, folder
// fsync), and the encode and decode it rests on.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/detail/settings_format.h"
#include "engine/platform/settings_store.h"
#include "support/temp_data_dir.h"

namespace {

// Times saving, encoding and decoding over the same 1,000 entries, a quarter of them strings and
// the rest integers. Fill puts them into a store for the flush benchmark, while FilledMap builds
// the same keys and values as a plain map for the other two. Preparation happens before each timed
// loop, so only the named step is measured.
constexpr int kKeys = 1000;

void Fill(engine::SettingsStore& store) {
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "ul-skin-item-" + std::to_string(i);
    if (i % 4 == 0) {
      store.SetString(key, "selected name " + std::to_string(i));
    } else {
      store.SetInt(key, i);
    }
  }
}

engine::SettingsMap FilledMap() {
  engine::SettingsMap map;
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "ul-skin-item-" + std::to_string(i);
    if (i % 4 == 0) {
      map[key] = "selected name " + std::to_string(i);
    } else {
      map[key] = i;
    }
  }
  return map;
}

void BM_Flush1000Keys(benchmark::State& state) {
  bench_support::TempDataDir folder;
  engine::SettingsStore store(folder.path() + "/settings.dat");
  Fill(store);
  int round = 0;
  for (auto _ : state) {
    // A new value goes in each round, so every timed Flush follows a change to the stored
    // settings.
    store.SetInt("best", ++round);
    benchmark::DoNotOptimize(store.Flush());
  }
}
BENCHMARK(BM_Flush1000Keys)->Unit(benchmark::kMicrosecond);

void BM_Serialize1000Keys(benchmark::State& state) {
  engine::SettingsMap map = FilledMap();
  for (auto _ : state) benchmark::DoNotOptimize(engine::SerializeSettings(map));
}
BENCHMARK(BM_Serialize1000Keys)->Unit(benchmark::kMicrosecond);

void BM_Parse1000Keys(benchmark::State& state) {
  // Encoded once outside the loop; the iterations below decode the same bytes again and again.
  std::string bytes = engine::SerializeSettings(FilledMap());
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseSettings(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Parse1000Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
