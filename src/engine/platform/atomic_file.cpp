#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#ifdef __EMSCRIPTEN__
#include "engine/platform/browser.h"
#endif

namespace engine {
namespace {

constexpr int kTempNameTries = 64;

bool Fail(std::string& error, std::string_view step, const std::string& path) {
  error = std::string(step) + " " + path + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteSynced(int fd, std::string_view bytes, const std::string& name, std::string& error) {
  if (WriteAll(fd, bytes) && ::fsync(fd) == 0) return true;
  return Fail(error, "cannot write", name);
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A name no earlier write used: the random suffix keeps two writers apart.
std::string FreshTempName(const std::string& path) {
  static thread_local std::mt19937_64 names{std::random_device{}()};
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(names()));
  return AtomicFile::TempPrefix(path) + suffix;
}

// Gives `fd`, an unnamed temp file, a fresh name beside `path`; linkat never replaces or
// follows what is already at the name.
bool LinkUnnamed(int fd, const std::string& path, std::string& temp) {
  std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int i = 0; i < kTempNameTries; ++i) {
    temp = FreshTempName(path);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// A fresh named temp file: O_EXCL refuses any name already there, a dangling link included.
int CreateNamed(const std::string& path, std::string& temp) {
  for (int i = 0; i < kTempNameTries; ++i) {
    temp = FreshTempName(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool SyncFolder(const std::string& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open folder", folder);
  bool ok = ::fsync(fd) == 0;
  if (!ok) Fail(error, "cannot sync folder", folder);
  ::close(fd);
  return ok;
}

// Renames the written temp file over the target and makes that durable.
bool Publish(const AtomicFile::Target& target, const std::string& temp, std::string& error) {
  if (std::rename(temp.c_str(), target.path.c_str()) != 0) {
    Fail(error, "cannot rename over", target.path);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is only durable once the folder entry itself reaches the disk.
  if (!SyncFolder(target.folder, error)) return false;
#ifdef __EMSCRIPTEN__
  // A page's files live in memory until the browser's lasting store has a copy.
  Browser::KeepSavedFiles();
#endif
  return true;
}

// A rename would replace a device or FIFO too (/dev/null given as a screenshot, for root): only
// a file, a link or nothing may be at the path.
bool Replaceable(const AtomicFile::Target& target, std::string& error) {
  if (target.path.empty()) {
    error = "cannot write a file without a name";
    return false;
  }
  struct stat info {};
  if (::lstat(target.path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) ||
      S_ISDIR(info.st_mode)) {
    return true;
  }
  error = "cannot replace " + target.path + ": not a regular file";
  return false;
}

bool NoUnnamedTempFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

AtomicFile::Target::Target(std::string path)
    : path(std::move(path)), folder(FolderOf(this->path)) {}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
  return Write(Target(path), bytes, error);
}

// An unnamed temp file vanishes with a writer killed before it is linked, so kills leave nothing.
bool AtomicFile::Write(const Target& target, std::string_view bytes, std::string& error) {
  if (!Replaceable(target, error)) return false;
  int fd = ::open(target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0 && NoUnnamedTempFiles(errno)) return WriteThroughNamedTemp(target, bytes, error);
  if (fd < 0) return Fail(error, "cannot create a temp file in", target.folder);
  std::string temp;
  bool written = WriteSynced(fd, bytes, "a temp file for " + target.path, error);
  bool linked = written && LinkUnnamed(fd, target.path, temp);
  if (::close(fd) != 0 && linked) {
    Fail(error, "cannot close", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (!written) return false;
  // Without /proc the unnamed file cannot be named: write it again the named way.
  if (!linked) return WriteThroughNamedTemp(target, bytes, error);
  return Publish(target, temp, error);
}

bool AtomicFile::WriteThroughNamedTemp(const Target& target, std::string_view bytes,
                                       std::string& error) {
  if (!Replaceable(target, error)) return false;
  std::string temp;
  int fd = CreateNamed(target.path, temp);
  if (fd < 0) return Fail(error, "cannot create", temp);
  bool ok = WriteSynced(fd, bytes, temp, error);
  if (::close(fd) != 0 && ok) ok = Fail(error, "cannot close", temp);
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  return Publish(target, temp, error);
}

std::string AtomicFile::TempPrefix(const std::string& path) {
  return path + ".tmp-";
}

}  // namespace engine
