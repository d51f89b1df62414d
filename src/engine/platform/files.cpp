/*
 * Path helpers and a bounded whole-file read over POSIX calls. ReadWholeFile opens the path,
 * examines the open descriptor, and leaves a regular file of acceptable size to ReadOpened, which
 * gathers it in chunks. Failed system calls come back as a status and a message in FileRead, with
 * a missing file kept apart from an unreadable one.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

FileRead Unreadable(std::string error) {
  FileRead read;
  read.status = FileRead::Status::kUnreadable;
  read.error = std::move(error);
  return read;
}

std::string TooLarge(std::size_t limit) {
  return "larger than the " + std::to_string(limit) + " bytes it may hold";
}

// Reads up to one byte past `limit`, enough to tell a file that is too long.
FileRead ReadOpened(int fd, std::size_t limit) {
  FileRead read;
  read.status = FileRead::Status::kRead;
  char buffer[1 << 16];
  // With a limit of 10, a 10-byte file leaves room to ask for 1 more byte, gets 0 and is accepted;
  // an 11-byte file fills all 11, ends the loop and is refused.
  while (read.bytes.size() <= limit) {
    std::size_t want = std::min(sizeof buffer, limit + 1 - read.bytes.size());
    ssize_t n = ::read(fd, buffer, want);
    // A signal came before any byte was read, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(std::strerror(errno));
    if (n == 0) return read;
    read.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return Unreadable(TooLarge(limit));
}

}  // namespace

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // This overload reports through `error` instead of throwing; a path that cannot be examined
  // counts as absent.
  return std::filesystem::exists(path, error);
}

bool RemoveFile(const std::string& path, std::string& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  error = errno == EISDIR ? "a folder is in the way" : std::strerror(errno);
  return false;
}

FileRead ReadWholeFile(const std::string& path, std::size_t limit) {
  // Not blocking: opening a FIFO would otherwise wait for a writer that never comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A default FileRead already has the status kMissing.
    if (errno == ENOENT) return FileRead{};
    return Unreadable(std::strerror(errno));
  }
  struct stat info {};
  FileRead read;
  // Asking the descriptor, not the path, means the file checked is the file read, even if the path
  // is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    // The message is made before close, which may change errno.
    read = Unreadable(std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    read = Unreadable(S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
  } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    read = Unreadable(TooLarge(limit));
  } else {
    // The size above was only a snapshot: the file may still grow, so ReadOpened enforces the
    // limit again.
    read = ReadOpened(fd, limit);
  }
  ::close(fd);
  return read;
}

}  // namespace engine
