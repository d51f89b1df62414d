#pragma once
// Where a player keeps tracks for the game: "Quibbo" inside the desktop's music folder, which the
// XDG user-dirs file names (read here, no program is run), else ~/Music.
#include <string>
#include <string_view>

namespace engine {

class MusicFolder {
 public:
  static constexpr std::string_view kSubfolder = "Quibbo";

  // The default folder from the environment; empty when there is no (absolute) home folder.
  static std::string Default();
  // The music folder a user-dirs file's text names, with $HOME expanded; empty when it names none.
  static std::string FromUserDirs(std::string_view text, const std::string& home);
};

}  // namespace engine
