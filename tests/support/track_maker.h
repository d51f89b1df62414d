#pragma once
// Players' tracks for tests, made by the game's own synthesiser and written with libsndfile: a
// kick on every beat at 120 beats a minute (two a second) over a quiet pad.
#include <sndfile.h>

#include <string>
#include <vector>

namespace testing_support {

struct TrackFormat {
  const char* extension;  // with its dot
  int format;             // libsndfile's major and minor format
};

class TrackMaker {
 public:
  static constexpr double kKicksPerSecond = 2.0;

  // The five formats players bring: WAV, FLAC, OGG Vorbis, Opus and MP3.
  static const std::vector<TrackFormat>& Formats();

  // Interleaved stereo samples of `seconds` of the kick track at `rate`.
  static std::vector<float> Render(double seconds, int rate);
  // Writes the kick track; empty tags are left out. Returns libsndfile's complaint, or "".
  static std::string Write(const std::string& path, int format, double seconds, int rate,
                           const std::string& artist = "", const std::string& title = "");
};

}  // namespace testing_support
