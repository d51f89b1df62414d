#pragma once
// The replay file: the taps of a run, one per line, with optional header lines that pin the run
// down ("seed 4", "frames 7200", "size 960x640"); '#' starts a comment. A tap line is a frame
// number (a tap key, which never presses an interface button) or "FRAME click X Y" (a pointer
// press and release at output pixel X, Y, which can press buttons).
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace app {

struct Tap {
  // No point: a tap key. A point: a click there, in whole output pixels.
  std::optional<std::pair<int, int>> click;

  bool operator==(const Tap&) const = default;
};

struct Replay {
  std::optional<std::uint64_t> seed;
  std::optional<long> frames;
  std::optional<std::pair<int, int>> size;
  // At most one tap per frame.
  std::map<long, Tap> taps;

  bool operator==(const Replay&) const = default;
};

struct TapListResult {
  std::optional<Replay> replay;
  std::string error;
};

class TapList {
 public:
  // The most a replay file may hold: an hour with a click on every frame is about 6 MB.
  static constexpr std::size_t kFileLimit = std::size_t{64} << 20;

  static TapListResult Parse(const std::string& text);
  // Refuses what the recorder cannot have written whole: no regular file, a file past the
  // limit, an empty one, or one that ends in the middle of a line.
  static TapListResult Load(const std::string& path);
  static std::string ToText(const Replay& replay);
  // Replaces the file whole, as a save is replaced; empty on success, else the reason.
  static std::string Save(const Replay& replay, const std::string& path);
};

}  // namespace app
