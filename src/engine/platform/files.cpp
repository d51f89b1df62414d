#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

FileRead Unreadable(int error) {
  FileRead read;
  read.status = FileRead::Status::kUnreadable;
  read.error = std::strerror(error);
  return read;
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
  return std::filesystem::exists(path, error);
}

bool DeleteFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

FileRead ReadWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileRead{};
    return Unreadable(errno);
  }
  FileRead read;
  read.status = FileRead::Status::kRead;
  char buffer[1 << 16];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      return Unreadable(error);
    }
    if (n == 0) break;
    read.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return read;
}

}  // namespace engine
