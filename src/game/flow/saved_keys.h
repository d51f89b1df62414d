#pragma once
// Every key of the saved progress in one place; they are the saved-data format, so never rename.
#include <string>
#include <string_view>

namespace game {

class SavedKeys {
 public:
  static constexpr std::string_view kBest = "best";
  static constexpr std::string_view kCoins = "coins";
  static constexpr std::string_view kLives = "lives";
  static constexpr std::string_view kSelectedSkin = "selectedSkin";
  static constexpr std::string_view kSelectedSong = "selectedSong";
  static constexpr std::string_view kSelectionDefault = "default";
  static constexpr std::string_view kSkinUnlockPrefix = "ul-skin-";
  static constexpr std::string_view kSongUnlockPrefix = "ul-song-";
  // Only this exact value marks an item unlocked.
  static constexpr int kUnlocked = 1;

  static std::string SkinUnlock(std::string_view skinName) {
    return std::string(kSkinUnlockPrefix).append(skinName);
  }
  static std::string SongUnlock(std::string_view songName) {
    return std::string(kSongUnlockPrefix).append(songName);
  }
  // The same keys written over a kept buffer, so an unlock in play builds no new string.
  static std::string_view SkinUnlock(std::string_view skinName, std::string& key) {
    return key.assign(kSkinUnlockPrefix).append(skinName);
  }
  static std::string_view SongUnlock(std::string_view songName, std::string& key) {
    return key.assign(kSongUnlockPrefix).append(songName);
  }
};

}  // namespace game
