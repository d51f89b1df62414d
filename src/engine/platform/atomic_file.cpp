#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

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

bool WriteSynced(const std::string& path, std::string_view bytes, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create", path);
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) Fail(error, "cannot write", path);
  if (::close(fd) != 0 && ok) ok = Fail(error, "cannot close", path);
  return ok;
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

bool SyncFolder(const std::string& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open folder", folder);
  bool ok = ::fsync(fd) == 0;
  if (!ok) Fail(error, "cannot sync folder", folder);
  ::close(fd);
  return ok;
}

}  // namespace

AtomicFile::Target::Target(std::string path)
    : path(std::move(path)), temp(TempPath(this->path)), folder(FolderOf(this->path)) {}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
  return Write(Target(path), bytes, error);
}

bool AtomicFile::Write(const Target& target, std::string_view bytes, std::string& error) {
  if (!WriteSynced(target.temp, bytes, error)) {
    ::unlink(target.temp.c_str());
    return false;
  }
  if (std::rename(target.temp.c_str(), target.path.c_str()) != 0) {
    Fail(error, "cannot rename over", target.path);
    ::unlink(target.temp.c_str());
    return false;
  }
  // The rename is only durable once the folder entry itself reaches the disk.
  return SyncFolder(target.folder, error);
}

std::string AtomicFile::TempPath(const std::string& path) {
  return path + ".tmp";
}

}  // namespace engine
