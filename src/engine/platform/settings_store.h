#pragma once
// The per-player key-value store behind saved progress: 32-bit integers and texts by exact key.
// Writes stay in memory until Flush makes them durable; a damaged file is moved aside and the
// game goes on with defaults. Keys of either type, known or not, are kept and written back.
// Setting a value and flushing ask nothing of the heap in play: the store keeps spare entries
// for new keys, writes texts over kept ones and builds the file in a kept buffer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "engine/platform/detail/settings_format.h"

namespace engine {

class SettingsStore {
 public:
  // Reads the file at `path`; a missing file is an empty store. An empty `path` keeps
  // everything in memory: there is no data folder to save in (already reported).
  explicit SettingsStore(std::string path);

  // A value of the other type under `key` reads as absent.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;

  // False (and one line on stderr) when the file could not be replaced; the values stay in
  // memory and the next flush tries again.
  bool Flush();

 private:
  // Room for the keys a profile gains in play, each key and text up to kRoom characters long.
  static constexpr int kSpareEntries = 32;
  static constexpr std::size_t kRoom = 32;
  void Load();
  void MakeSpareEntries();
  // The value under `key`, a spare entry (an empty text with room) put in place when it is new.
  SettingValue& Entry(std::string_view key);

  AtomicFile::Target target_;
  SettingsMap values_;
  std::vector<SettingsMap::node_type> spares_;
  std::string bytes_;
  bool dirty_ = false;
};

}  // namespace engine
