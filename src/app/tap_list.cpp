/*
 * Reads tap frames from text into a sorted set, stopping at the first bad line with an error that
 * names it.
 */
#include "app/tap_list.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace app {

TapListResult TapList::Parse(const std::string& text) {
  std::set<long> frames;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto first = line.find_first_not_of(" \t\r");
    // Blank and comment-only lines are skipped but still counted, so error messages match the
    // file's numbering.
    if (first == std::string::npos) continue;
    auto last = line.find_last_not_of(" \t\r");
    std::string token = line.substr(first, last - first + 1);
    long frame = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), frame);
    // The whole token must be a number: "12x" stops early, and a value too large for long sets ec.
    if (ec != std::errc() || end != token.data() + token.size() || frame < 0) {
      return {std::nullopt, "line " + std::to_string(number) + ": '" + token +
                                "' is not a frame number (a whole number from 0 up)"};
    }
    // A frame listed twice is kept once, and the lines may come in any order.
    frames.insert(frame);
  }
  return {frames, ""};
}

TapListResult TapList::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, "cannot read the tap file '" + path + "'"};
  std::ostringstream text;
  text << file.rdbuf();
  TapListResult result = Parse(text.str());
  if (!result.frames) result.error = path + ": " + result.error;
  return result;
}

}  // namespace app
