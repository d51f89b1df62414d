#pragma once
// The per-player key-value store behind saved progress: 32-bit integers and texts by exact key.
// Writes stay in memory until Flush makes them durable; a damaged file is moved aside and the
// game goes on with defaults. Keys of either type, known or not, are kept and written back.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/settings_format.h"

namespace engine {

class SettingsStore {
 public:
  // Reads the file at `path`; a missing file is an empty store.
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
  void Load();
  void Set(std::string_view key, SettingValue value);

  std::string path_;
  SettingsMap values_;
  bool dirty_ = false;
};

}  // namespace engine
