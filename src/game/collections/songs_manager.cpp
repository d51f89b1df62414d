#include "game/collections/songs_manager.h"

#include <algorithm>

#include "engine/core/persistent_instance.h"
#include "engine/core/scene.h"
#include "engine/platform/settings_store.h"
#include "game/audio/sound_manager.h"
#include "game/flow/saved_keys.h"

namespace game {

engine::StaticValue<engine::Ref<SongsManager>> SongsManager::registered_{nullptr};

SongsManager* SongsManager::instance() {
  return engine::PersistentInstance(registered_);
}

// A duplicate goes before reading anything.
void SongsManager::OnCreate() {
  if (!engine::RegisterPersistent(registered_, *this)) return;
  const auto& store = scene().Service<engine::SettingsStore>();
  selectedSong = store.GetString(SavedKeys::kSelectedSong, SavedKeys::kSelectionDefault);
  for (SongDTO& song : songs) {
    if (!song.unlocked) {
      song.unlocked = store.GetInt(SavedKeys::SongUnlock(song.name), 0) == SavedKeys::kUnlocked;
    }
    song.freq = song.unlocked ? 0 : (4 - song.stars) * 0.1f;
  }
}

const SongsManager::SongDTO* SongsManager::FindSong(int i) const {
  return i >= 0 && i < static_cast<int>(songs.size()) ? &songs[i] : nullptr;
}

int SongsManager::FindIndex(std::string_view name) const {
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (songs[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SongsManager::GetSelectedIndex() const {
  int index = FindIndex(selectedSong);
  return index < 0 ? 0 : index;
}

const SongsManager::SongDTO& SongsManager::GetSelectedSong() const {
  static const SongDTO kBlank;
  const SongDTO* song = FindSong(GetSelectedIndex());
  return song ? *song : kBlank;
}

void SongsManager::SetSelectedIndex(int i) {
  const SongDTO* song = FindSong(i);
  if (!song || !song->unlocked) return;
  selectedSong = song->name;
  auto& store = scene().Service<engine::SettingsStore>();
  store.SetString(SavedKeys::kSelectedSong, selectedSong);
  store.Flush();
}

bool SongsManager::IsNewbie() const {
  return std::count_if(songs.begin(), songs.end(), [](const SongDTO& r) { return r.unlocked; }) ==
         1;
}

bool SongsManager::IsComplete() const {
  return std::all_of(songs.begin(), songs.end(), [](const SongDTO& r) { return r.unlocked; });
}

// A walk past the last record (rounding) settles on the last one.
void SongsManager::DiscoverSong() {
  if (songs.empty()) return;
  float total = 0;
  for (const SongDTO& r : songs) total += r.freq;
  float r = scene().random().Range(0.0f, total);
  std::size_t index = songs.size() - 1;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (r <= songs[i].freq) {
      index = i;
      break;
    }
    r -= songs[i].freq;
  }
  SongDTO& chosen = songs[index];
  chosen.unlocked = true;
  chosen.freq = 0;
  scene().Service<engine::SettingsStore>().SetInt(SavedKeys::SongUnlock(chosen.name),
                                                  SavedKeys::kUnlocked);
  SetSelectedIndex(static_cast<int>(index));
  if (SoundManager* sound = SoundManager::instance()) sound->PlayMusic(chosen.audio);
}

}  // namespace game
