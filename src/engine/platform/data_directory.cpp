/*
 * Turns the first folder named by the option or the environment into a locked DataDirectory, or
 * into one line on stderr and no object. ChooseFolder only picks a name; Unusable then creates and
 * checks the folder, and Lock comes last because its file needs the folder to exist. A choice that
 * fails is not replaced by the next one in line. The open descriptor carries the lock from Lock to
 * the destructor.
 */
#include "engine/platform/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view kNotSaving = "; playing on without saving";

// A folder, or why there is none.
struct Choice {
  std::string folder;
  std::string problem;
};

bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// Variables that are empty or relative are ignored, as the XDG rules say: an empty
// XDG_DATA_HOME must not put the folder at the root.
Choice PerUserFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (Absolute(xdg)) return {JoinPath(xdg, "quibbo"), ""};
  const char* home = std::getenv("HOME");
  if (Absolute(home)) return {JoinPath(home, ".local/share/quibbo"), ""};
  return {"",
          "no per-user data folder: neither XDG_DATA_HOME nor HOME is an absolute path; "
          "pass --data-dir"};
}

Choice ChooseFolder(std::string_view commandLineDir) {
  if (!commandLineDir.empty()) return {std::string(commandLineDir), ""};
  const char* env = std::getenv("QUIBBO_DATA_DIR");
  if (env != nullptr && *env != '\0') return {env, ""};
  return PerUserFolder();
}

// Why `folder` cannot hold saves, or empty when it can.
std::string Unusable(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  // Making files in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

// The locked lock file, or -1 with `problem` set.
int Lock(const std::string& folder, std::string& problem) {
  std::string path = JoinPath(folder, DataDirectory::kLockFile);
  // O_NOFOLLOW makes the open fail when the lock name is a symbolic link. O_CLOEXEC matters
  // because a flock is shared by inherited descriptors: a program started by the game could
  // otherwise hold the folder after the game has ended.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = path + ": " + std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = path + " is not a regular file";
  } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    return fd;
  } else {
    // errno is read before close, which may overwrite it.
    problem = errno == EWOULDBLOCK ? "another quibbo is using it" : std::strerror(errno);
  }
  ::close(fd);
  return -1;
}

void Report(const std::string& folder, const std::string& problem) {
  std::fprintf(stderr, "quibbo: cannot use data folder %s: %s%.*s\n", folder.c_str(),
               problem.c_str(), static_cast<int>(kNotSaving.size()), kNotSaving.data());
}

}  // namespace

std::optional<DataDirectory> DataDirectory::Resolve(std::string_view commandLineDir) {
  Choice choice = ChooseFolder(commandLineDir);
  if (choice.folder.empty()) {
    std::fprintf(stderr, "quibbo: %s%.*s\n", choice.problem.c_str(),
                 static_cast<int>(kNotSaving.size()), kNotSaving.data());
    return std::nullopt;
  }
  // Trailing slashes go, but a lone one stays: "/saves//" becomes "/saves", while "/" is still the
  // root.
  std::string folder = std::move(choice.folder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::string problem = Unusable(folder);
  int lock = problem.empty() ? Lock(folder, problem) : -1;
  if (lock < 0) {
    Report(folder, problem);
    return std::nullopt;
  }
  return DataDirectory(std::move(folder), lock);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock
// the new object now holds.
DataDirectory::DataDirectory(DataDirectory&& other) noexcept
    : path_(std::move(other.path_)), lock_(std::exchange(other.lock_, -1)) {}

DataDirectory::~DataDirectory() {
  if (lock_ >= 0) ::close(lock_);
}

std::string DataDirectory::Join(std::string_view name) const {
  return JoinPath(path_, name);
}

}  // namespace engine
