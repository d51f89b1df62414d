#pragma once
// The folder that holds the player's files (saved settings, screenshots, the local leaderboard):
// the --data-dir value when given, else $QUIBBO_DATA_DIR, else the per-user folder for "quibbo"
// ($XDG_DATA_HOME/quibbo, else ~/.local/share/quibbo, as SDL's per-user path).
// One game at a time saves there: the folder is locked for as long as this object lives.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataDirectory {
 public:
  // Creates the folder when missing and locks it. None, with one line on stderr that names the
  // folder and why, when it cannot be made, is not a writable folder or another game holds it:
  // the game then plays on without saving. An empty `commandLineDir` means the option was not
  // given.
  static std::optional<DataDirectory> Resolve(std::string_view commandLineDir);

  DataDirectory(DataDirectory&& other) noexcept;
  DataDirectory& operator=(DataDirectory&&) = delete;
  DataDirectory(const DataDirectory&) = delete;
  ~DataDirectory();

  const std::string& path() const { return path_; }
  std::string Join(std::string_view name) const;

  // The file whose lock keeps a second game from saving in the same folder.
  static constexpr std::string_view kLockFile = "lock";

 private:
  DataDirectory(std::string path, int lock) : path_(std::move(path)), lock_(lock) {}

  std::string path_;
  int lock_;
};

}  // namespace engine
