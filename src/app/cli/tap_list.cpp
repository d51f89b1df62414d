/*
 * Reads and writes replays as text. Load checks that the file is whole and hands its bytes to
 * Parse, which cuts each line into words and lets one LineReader fill the shared Replay, stopping
 * at the first bad line. Save writes what ToText produces. ToText and LineReader have to agree on
 * the line format, since a saved replay is read back through Parse.
 */
#include "app/cli/tap_list.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "engine/platform/files.h"

namespace app {

namespace {

constexpr long kMaxPixel = 16384;

template <class T>
bool ParseTapNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParsePixel(const std::string& text, int& out) {
  return ParseTapNumber(text, out) && out >= 0 && out <= kMaxPixel;
}

// A comment may follow data on the same line: "120 # jump" gives just "120". Splitting on
// whitespace also drops the carriage return that a Windows line ending leaves behind.
std::vector<std::string> Words(std::string line) {
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Puts single spaces between the words, so an error message shows the line without its comment and
// extra blanks.
std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Reads one line into the replay; empty on success, else the reason.
class LineReader {
 public:
  explicit LineReader(Replay& replay) : replay_(replay) {}

  std::string Read(const std::vector<std::string>& words) {
    // words must not be empty; Parse skips blank and comment lines before calling. Headers are
    // accepted anywhere in the file, and a misspelt one falls through to TapLine and is reported
    // as a bad frame number.
    const std::string& head = words[0];
    if (head == "seed") return Seed(words);
    if (head == "frames") return Frames(words);
    if (head == "size") return Size(words);
    return TapLine(words);
  }

 private:
  static std::string Once(bool given, const std::string& head) {
    // A second header is refused even if it repeats the same value, unlike a repeated tap line.
    return given ? "'" + head + "' is given twice" : "";
  }

  std::string Seed(const std::vector<std::string>& words) {
    std::uint64_t seed = 0;
    if (words.size() != 2 || !ParseTapNumber(words[1], seed)) {
      return "'" + Join(words) + "' is not 'seed N' with N a whole number";
    }
    if (auto twice = Once(replay_.seed.has_value(), "seed"); !twice.empty()) return twice;
    replay_.seed = seed;
    return "";
  }

  std::string Frames(const std::vector<std::string>& words) {
    long frames = 0;
    if (words.size() != 2 || !ParseTapNumber(words[1], frames) || frames <= 0) {
      return "'" + Join(words) + "' is not 'frames N' with N a positive number";
    }
    if (auto twice = Once(replay_.frames.has_value(), "frames"); !twice.empty()) return twice;
    replay_.frames = frames;
    return "";
  }

  std::string Size(const std::vector<std::string>& words) {
    int width = 0;
    int height = 0;
    // npos stands for both a wrong word count and a missing 'x', so the substr calls below run
    // only when words[1] exists.
    auto x = words.size() == 2 ? words[1].find('x') : std::string::npos;
    if (x == std::string::npos || !ParsePixel(words[1].substr(0, x), width) ||
        !ParsePixel(words[1].substr(x + 1), height) || width < 16 || height < 16) {
      return "'" + Join(words) + "' is not 'size WIDTHxHEIGHT'";
    }
    if (auto twice = Once(replay_.size.has_value(), "size"); !twice.empty()) return twice;
    replay_.size = std::make_pair(width, height);
    return "";
  }

  std::string TapLine(const std::vector<std::string>& words) {
    long frame = 0;
    if (!ParseTapNumber(words[0], frame) || frame < 0) {
      return "'" + Join(words) + "' is not a frame number (a whole number from 0 up)";
    }
    Tap tap;
    if (words.size() == 4 && words[1] == "click") {
      int x = 0;
      int y = 0;
      if (!ParsePixel(words[2], x) || !ParsePixel(words[3], y)) {
        return "'" + Join(words) + "' needs pixel positions from 0 to 16384";
      }
      tap.click = std::make_pair(x, y);
    } else if (words.size() != 1) {
      return "'" + Join(words) + "' is neither 'FRAME' nor 'FRAME click X Y'";
    }
    // emplace keeps the tap already there, so the same line twice is accepted. "120" followed by
    // "120 click 5 5" is an error, as a frame holds one tap.
    auto [at, fresh] = replay_.taps.emplace(frame, tap);
    if (!fresh && at->second != tap) {
      return "frame " + words[0] + " already has a different tap";
    }
    return "";
  }

  Replay& replay_;
};

}  // namespace

TapListResult TapList::Parse(const std::string& text) {
  Replay replay;
  LineReader reader(replay);
  std::istringstream in(text);
  std::string line;
  // The loop header counts every line, so skipped blank and comment lines still keep the reported
  // numbers in step with the file.
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (std::string error = reader.Read(words); !error.empty()) {
      return {std::nullopt, "line " + std::to_string(number) + ": " + error};
    }
  }
  return {replay, ""};
}

TapListResult TapList::Load(const std::string& path) {
  engine::FileRead read = engine::ReadWholeFile(path, kFileLimit);
  std::string problem;
  if (read.status == engine::FileRead::Status::kMissing) {
    problem = "No such file or directory";
  } else if (read.status == engine::FileRead::Status::kUnreadable) {
    problem = read.error;
  } else if (read.bytes.empty()) {
    problem = "empty";
  } else if (read.bytes.back() != '\n') {
    // Every line the recorder writes ends with one: anything else was cut short.
    problem = "ends in the middle of a line";
  }
  if (!problem.empty())
    return {std::nullopt, "cannot read the tap file '" + path + "': " + problem};
  TapListResult result = Parse(read.bytes);
  if (!result.replay) result.error = path + ": " + result.error;
  return result;
}

// Each line ends in a newline, which Load insists on, and the opening comment keeps the text from
// being empty even for an empty replay. The map yields the taps in frame order, each as a line
// such as "120 click 480 320".
std::string TapList::ToText(const Replay& replay) {
  std::ostringstream out;
  out << "# quibbo replay: header lines, then one tap per line\n";
  if (replay.seed) out << "seed " << *replay.seed << "\n";
  if (replay.frames) out << "frames " << *replay.frames << "\n";
  if (replay.size) out << "size " << replay.size->first << "x" << replay.size->second << "\n";
  for (const auto& [frame, tap] : replay.taps) {
    out << frame;
    if (tap.click) out << " click " << tap.click->first << " " << tap.click->second;
    out << "\n";
  }
  return out.str();
}

std::string TapList::Save(const Replay& replay, const std::string& path) {
  std::string error;
  if (engine::AtomicFile::Write(path, ToText(replay), error)) return "";
  return "cannot write the tap file '" + path + "': " + error;
}

}  // namespace app
