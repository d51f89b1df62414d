#pragma once
// The player's own tracks in a music folder: listed from their headers and tags only (nothing is
// decoded until one plays), in file-name order. A file that is no playable track is left out with
// one line on stderr; the rest of the folder still comes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct LibraryOptions {
  std::string folder;
  int outputRate = 48000;
  // Headless mixes wait for the decoders, so their runs stay the same.
  bool waitForDecoder = false;
  // A folder the player named: its absence is worth a line, the default folder's is not.
  bool folderNamed = false;
};

class TrackLibrary {
 public:
  struct Track {
    std::string fileName;
    std::string title;  // "artist - title" from the tags, else the file name without extension
    std::shared_ptr<const AudioClip> clip;
  };

  TrackLibrary() = default;
  explicit TrackLibrary(const LibraryOptions& options);

  const std::vector<Track>& tracks() const { return tracks_; }
  // Names ending in .ogg, .oga, .opus, .flac, .wav or .mp3, in any case.
  static bool HasTrackExtension(std::string_view fileName);

 private:
  void Add(const LibraryOptions& options, const std::string& fileName);

  std::vector<Track> tracks_;
};

}  // namespace engine
