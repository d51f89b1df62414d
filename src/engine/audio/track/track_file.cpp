/*
 * Opens a path, checks what was opened and keeps the descriptor in a move-only owner that closes
 * it. The checks use fstat on the descriptor, not the path, so they describe the very file that is
 * kept even if the path changes meanwhile.
 */
#include "engine/audio/track/track_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

TrackFile TrackFile::Open(const std::string& path, std::string& error) {
  TrackFile file;
  // Non-blocking, so opening a FIFO never waits for a writer; reads of a regular file ignore it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    error = "it is a folder";
  } else if (!S_ISREG(info.st_mode)) {
    error = "it is not a regular file";
  } else if (info.st_size == 0) {
    error = "it is empty";
  } else if (info.st_size > kMaxBytes) {
    error = "it is larger than 2 GiB";
  } else {
    // Ownership passes to `file` only here; each refusal above falls through to the close below
    // and returns an object whose fd_ is still -1.
    file.fd_ = fd;
    file.size_ = info.st_size;
    return file;
  }
  ::close(fd);
  return file;
}

// The source is left with -1, so its destructor does not close the descriptor a second time.
TrackFile::TrackFile(TrackFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

TrackFile& TrackFile::operator=(TrackFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
  }
  return *this;
}

TrackFile::~TrackFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Answers 0 when the file is closed or fstat fails, so a failure looks like a file cut down to
// nothing.
std::int64_t TrackFile::CurrentSize() const {
  struct stat info {};
  return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

}  // namespace engine
