#pragma once
// The folder that holds the player's files (saved settings, screenshots, the local leaderboard):
// the --data-dir value when given, else $QUIBBO_DATA_DIR, else SDL's per-user folder for "quibbo".
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class DataDirectory {
 public:
  // Creates the folder when missing; none (with one line on stderr) when that fails.
  // An empty `commandLineDir` means the option was not given.
  static std::optional<DataDirectory> Resolve(std::string_view commandLineDir);

  const std::string& path() const { return path_; }
  std::string Join(std::string_view name) const;

 private:
  explicit DataDirectory(std::string path) : path_(std::move(path)) {}

  std::string path_;
};

}  // namespace engine
