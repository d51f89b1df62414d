/*
 * Holds settings in memory, loaded once from a file and written back on request. The setters touch
 * the map and mark it dirty only when a value differs; Flush then serializes the whole map and
 * replaces the file. New keys take map nodes prepared at construction, and Flush reuses one
 * buffer, so short keys and texts can be stored without new allocations.
 */
#include "engine/platform/settings_store.h"

#include <cstdio>
#include <utility>

#include "engine/platform/atomic_file.h"
#include "engine/platform/detail/damaged_file.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view kWhat = "saved settings";

}  // namespace

SettingsStore::SettingsStore(std::string path) : target_(std::move(path)) {
  // Load has to come first: MakeSpareEntries sizes the output buffer by the number of values
  // loaded.
  Load();
  MakeSpareEntries();
}

void SettingsStore::Load() {
  if (target_.path.empty()) return;
  FileRead read = ReadWholeFile(target_.path, kSaveFileLimit);
  if (read.status == FileRead::Status::kMissing) return;
  if (read.status == FileRead::Status::kUnreadable) {
    // Moved aside because the next Flush writes to this path. values_ stays empty, so every getter
    // returns its fallback.
    DamagedFile::MoveAside(target_.path, kWhat, "unreadable: " + read.error);
    return;
  }
  auto parsed = ParseSettings(read.bytes);
  if (!parsed) {
    DamagedFile::MoveAside(target_.path, kWhat, "not a complete settings file");
    return;
  }
  values_ = std::move(*parsed);
}

void SettingsStore::MakeSpareEntries() {
  SettingsMap maker;
  for (int i = 0; i < kSpareEntries; ++i) {
    // A map makes its nodes only by inserting, so each one is inserted and extracted again. That
    // leaves `maker` empty, and the same empty key works on the next round.
    auto node = maker.extract(maker.emplace(std::string(), std::string()).first);
    node.key().reserve(kRoom);
    std::get<std::string>(node.mapped()).reserve(kRoom);
    spares_.push_back(std::move(node));
  }
  // Every entry a full file could hold, each key and text with its room.
  bytes_.reserve(2 * kRoom * (values_.size() + kSpareEntries));
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  // An entry that holds text counts as absent here, though HasKey still reports it.
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  // The variant comparison includes the type: the text "5" differs from the number 5 and is
  // replaced.
  if (it != values_.end() && it->second == SettingValue(value)) return;
  // Assigning a number destroys the string a spare entry came with, along with its reserved room.
  Entry(key) = value;
  dirty_ = true;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  const auto* old = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  if (old && *old == value) return;
  SettingValue& entry = Entry(key);
  if (auto* text = std::get_if<std::string>(&entry)) {
    // Assigning in place reuses the string's room; an entry that held a number needs a new string
    // instead.
    text->assign(value);
  } else {
    entry = std::string(value);
  }
  dirty_ = true;
}

// Finds the entry for `key` or adds one. A new entry holds only a placeholder, 0 or empty text,
// which the caller must overwrite at once.
SettingValue& SettingsStore::Entry(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) return it->second;
  if (spares_.empty()) return values_.emplace(std::string(key), 0).first->second;
  auto node = std::move(spares_.back());
  spares_.pop_back();
  // The key is set while the node is outside the map, since it orders the entries and is const
  // once inside.
  node.key().assign(key);
  // Inserting the node relinks it without moving its strings, so their reserved room survives.
  return values_.insert(std::move(node)).position->second;
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

bool SettingsStore::Flush() {
  // Without a path there is nowhere to write, and that counts as success.
  if (!dirty_ || target_.path.empty()) return true;
  SerializeSettings(values_, bytes_);
  std::string error;
  if (!AtomicFile::Write(target_, bytes_, error)) {
    std::fprintf(stderr, "quibbo: could not save settings: %s\n", error.c_str());
    // dirty_ stays set, so the next Flush tries again.
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
