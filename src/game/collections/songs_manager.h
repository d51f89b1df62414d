#pragma once
// The music tracks: an ordered catalogue with the unlocked records and the selection remembered
// across launches. Persistent, so it reads its saved keys once per launch.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class SongsManager : public engine::Component {
 public:
  struct SongDTO {
    std::string name;
    std::string title;
    int stars = 1;
    std::shared_ptr<const engine::AudioClip> audio;
    bool unlocked = false;
    float freq = 0;
    // One of the player's own tracks: always open, never discovered, outside the collection.
    bool playerTrack = false;
  };

  static SongsManager* instance();

  std::vector<SongDTO> songs;
  std::string selectedSong;

  const SongDTO* FindSong(int i) const;
  int FindIndex(std::string_view name) const;
  int GetSelectedIndex() const;
  // An empty catalogue answers a blank record.
  const SongDTO& GetSelectedSong() const;
  void SetSelectedIndex(int i);
  // Exactly one record is unlocked (the player's own tracks are not counted, here or below).
  bool IsNewbie() const;
  // Every record is unlocked (also for an empty catalogue).
  bool IsComplete() const;
  // Unlocks one record drawn by rarity, selects it and announces it.
  void DiscoverSong();

  void OnCreate() override;

 private:
  static constexpr std::size_t kNameRoom = 32;
  // A saved selection naming no record (a player's track since removed) plays the default song.
  void ReportMissingSelection() const;
  static engine::StaticValue<engine::Ref<SongsManager>> registered_;
  std::vector<float> weights_;
  std::string unlock_key_;
};

}  // namespace game
