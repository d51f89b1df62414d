/*
 * Loads the track catalogue's saved state, answers which song is selected and opens new songs
 * through a weighted draw. The selection is held by name and turned into an index on request, so
 * it does not depend on the order of the records. OnCreate must run first, since it fills the
 * unlocked flags and the weights that the draw uses. A discovery goes through SetSelectedIndex,
 * then starts the music and tells the interface.
 */
#include "game/collections/songs_manager.h"

#include <cstdio>

#include "engine/core/persistent_instance.h"
#include "engine/core/scene.h"
#include "engine/platform/settings_store.h"
#include "game/audio/sound_manager.h"
#include "game/collections/discovery_walk.h"
#include "game/flow/saved_keys.h"
#include "game/ui/gui_manager.h"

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
    // A player's track is not looked up in the store, so its unlocked flag stays as the catalogue
    // set it.
    if (!song.unlocked && !song.playerTrack) {
      song.unlocked = store.GetInt(SavedKeys::SongUnlock(song.name), 0) == SavedKeys::kUnlocked;
    }
    // Fewer stars weigh more: a locked song with 1 star gets 0.3, one with 3 stars gets 0.1.
    song.freq = song.unlocked ? 0 : (4 - song.stars) * 0.1f;
  }
  // Room for a discovery in play, which then builds nothing on the heap.
  weights_.reserve(songs.size());
  unlock_key_.reserve(SavedKeys::kSongUnlockPrefix.size() + kNameRoom);
  ReportMissingSelection();
}

void SongsManager::ReportMissingSelection() const {
  // The empty check also protects songs.front() below. The stored name is left as it is;
  // GetSelectedIndex does the falling back.
  if (songs.empty() || FindIndex(selectedSong) >= 0) return;
  std::fprintf(stderr, "quibbo: the selected song %s is not there any more; playing %s.\n",
               selectedSong.c_str(), songs.front().name.c_str());
}

const SongsManager::SongDTO* SongsManager::FindSong(int i) const {
  return i >= 0 && i < static_cast<int>(songs.size()) ? &songs[i] : nullptr;
}

int SongsManager::FindIndex(std::string_view name) const {
  for (std::size_t i = 0; i < songs.size(); ++i) {
    // The first match wins, so a later record with the same name cannot be reached by name.
    if (songs[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SongsManager::GetSelectedIndex() const {
  int index = FindIndex(selectedSong);
  // An empty catalogue gives 0 as well, so the index still has to go through FindSong.
  return index < 0 ? 0 : index;
}

const SongsManager::SongDTO& SongsManager::GetSelectedSong() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const SongDTO kBlank;
  const SongDTO* song = FindSong(GetSelectedIndex());
  return song ? *song : kBlank;
}

void SongsManager::SetSelectedIndex(int i) {
  const SongDTO* song = FindSong(i);
  // Out-of-range and locked choices are ignored, leaving both the selection and the store
  // untouched.
  if (!song || !song->unlocked) return;
  selectedSong = song->name;
  auto& store = scene().Service<engine::SettingsStore>();
  store.SetString(SavedKeys::kSelectedSong, selectedSong);
  store.Flush();
}

bool SongsManager::IsNewbie() const {
  int unlocked = 0;
  for (const SongDTO& record : songs) unlocked += record.unlocked && !record.playerTrack ? 1 : 0;
  return unlocked == 1;
}

bool SongsManager::IsComplete() const {
  for (const SongDTO& record : songs) {
    if (!record.unlocked && !record.playerTrack) return false;
  }
  return true;
}

void SongsManager::DiscoverSong() {
  // Clearing keeps the capacity reserved in OnCreate.
  weights_.clear();
  // Only the collection's own records: a walk past its end settles on its last one.
  for (const SongDTO& record : songs) {
    if (!record.playerTrack) weights_.push_back(record.freq);
  }
  // With no weights the walk would return -1, which is no valid index.
  if (weights_.empty()) return;
  int index = DiscoveryWalk::Draw(weights_, scene().random());
  SongDTO& chosen = songs[static_cast<std::size_t>(index)];
  // Must come before SetSelectedIndex, which refuses a locked song. The flush in there also
  // follows the unlock written below.
  chosen.unlocked = true;
  chosen.freq = 0;
  scene().Service<engine::SettingsStore>().SetInt(SavedKeys::SongUnlock(chosen.name, unlock_key_),
                                                  SavedKeys::kUnlocked);
  SetSelectedIndex(index);
  if (SoundManager* sound = SoundManager::instance()) sound->PlayMusic(chosen.audio);
  if (GuiManager* gui = GuiManager::instance()) gui->UnlockSong(index, chosen);
}

}  // namespace game
