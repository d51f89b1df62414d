#include "engine/platform/settings_store.h"

#include <cstdio>
#include <utility>

#include "engine/platform/atomic_file.h"
#include "engine/platform/damaged_file.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view kWhat = "saved settings";

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  Load();
}

void SettingsStore::Load() {
  FileRead read = ReadWholeFile(path_);
  if (read.status == FileRead::Status::kMissing) return;
  if (read.status == FileRead::Status::kUnreadable) {
    DamagedFile::MoveAside(path_, kWhat, "unreadable: " + read.error);
    return;
  }
  auto parsed = ParseSettings(read.bytes);
  if (!parsed) {
    DamagedFile::MoveAside(path_, kWhat, "not a complete settings file");
    return;
  }
  values_ = std::move(*parsed);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

bool SettingsStore::Flush() {
  if (!dirty_) return true;
  std::string error;
  if (!AtomicFile::Write(path_, SerializeSettings(values_), error)) {
    std::fprintf(stderr, "quibbo: could not save settings: %s\n", error.c_str());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
