#include "engine/platform/music_folder.h"

#include <cstdlib>

#include "engine/platform/files.h"

namespace engine {

namespace {
constexpr std::string_view kMusicKey = "XDG_MUSIC_DIR=";
// A user-dirs file is a dozen short lines.
constexpr std::size_t kUserDirsLimit = std::size_t{64} << 10;
}  // namespace

// Lines look like XDG_MUSIC_DIR="$HOME/Music": a path relative to $HOME or absolute.
std::string MusicFolder::FromUserDirs(std::string_view text, const std::string& home) {
  std::string found;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    line.remove_prefix(first);
    if (!line.starts_with(kMusicKey)) continue;
    line.remove_prefix(kMusicKey.size());
    if (line.size() < 2 || line.front() != '"') continue;
    auto close = line.find('"', 1);
    if (close == std::string_view::npos) continue;
    std::string_view value = line.substr(1, close - 1);
    if (value == "$HOME" || value.starts_with("$HOME/")) {
      found = home + std::string(value.substr(5));
    } else if (value.starts_with("/")) {
      found = std::string(value);
    }
  }
  return found;
}

std::string MusicFolder::Default() {
  // Empty or relative values are passed over, as the desktop's own tools do.
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return {};
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string configDir = config && config[0] == '/' ? config : JoinPath(home, ".config");
  FileRead dirs = ReadWholeFile(JoinPath(configDir, "user-dirs.dirs"), kUserDirsLimit);
  std::string music = dirs.status == FileRead::Status::kRead ? FromUserDirs(dirs.bytes, home) : "";
  // The desktop's own fallback for a music folder it was never told of.
  if (music.empty() || music == home || music == std::string(home) + "/") {
    music = JoinPath(home, "Music");
  }
  return JoinPath(music, kSubfolder);
}

}  // namespace engine
