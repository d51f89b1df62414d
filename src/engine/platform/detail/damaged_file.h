#pragma once
// Moves a file that cannot be read aside (to "<path>.damaged-<n>", never over an earlier one)
// so that the player's data is kept for inspection, and says so in one line on stderr.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DamagedFile {
 public:
  // `what` names the file for the reader ("saved settings"); `reason` says what is wrong.
  // Returns where the file went, or none when it could not be moved.
  static std::optional<std::string> MoveAside(const std::string& path, std::string_view what,
                                              std::string_view reason);
};

}  // namespace engine
