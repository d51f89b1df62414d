#pragma once
// The songs the catalogue offers: name, title, stars and the streamed clip of each. Clips are
// made once per process, at first use; songs stream, so none is rendered ahead.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/song.h"
#include "engine/core/static_value.h"

namespace game {

class SongCatalogue {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  struct Entry {
    const char* name;
    const char* title;
    int stars;
    engine::Song (*compose)();
  };
  static constexpr int kSampleRate = 48000;

  // "default" first, then the songs to discover.
  static std::span<const Entry> Entries();
  static const Entry* Find(std::string_view name);
  // The looping clip named after the song; none for an unknown name.
  static Clip ClipFor(std::string_view name);

 private:
  static engine::StaticValue<std::map<std::string, Clip, std::less<>>> clips_;
};

}  // namespace game
