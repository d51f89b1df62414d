/*
 * Opens a path, admits only a regular file within the size limits, and lets libsndfile read it
 * once its bytes pass the sniffer. The checks use fstat on the open descriptor, so they describe
 * the very file that is read later, even if the path changes meanwhile. One TrackFile owns the
 * descriptor at a time, and it must outlive any sound opened from it.
 */
#include "engine/audio/track/detail/track_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/audio/track/detail/track_sniffer.h"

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
    file.fd_ = fd;
    file.size_ = info.st_size;
    return file;
  }
  ::close(fd);
  return file;
}

// The source is left at -1, so its destructor closes nothing.
TrackFile::TrackFile(TrackFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

TrackFile& TrackFile::operator=(TrackFile&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed first, or it would leak.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
  }
  return *this;
}

TrackFile::~TrackFile() {
  if (fd_ >= 0) ::close(fd_);
}

SNDFILE* TrackFile::OpenSound(SF_INFO& info, std::string& error) const {
  int fd = fd_;
  auto read = [fd](std::int64_t offset, std::uint8_t* out, std::size_t count) {
    // pread leaves the file offset alone, so libsndfile still starts at the first byte. Errors
    // count as no bytes read.
    ssize_t got = ::pread(fd, out, count, offset);
    return got > 0 ? static_cast<std::size_t>(got) : std::size_t{0};
  };
  error = TrackSniffer::Check(read, size_);
  if (!error.empty()) return nullptr;
  info = SF_INFO{};
  // SF_FALSE keeps the descriptor ours: sf_close will not close it.
  SNDFILE* sound = sf_open_fd(fd_, SFM_READ, &info, SF_FALSE);
  if (!sound) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  return Accept(sound, info, error);
}

SNDFILE* TrackFile::Accept(SNDFILE* sound, const SF_INFO& info, std::string& error) {
  // The mask removes the encoding and byte-order bits, leaving the container; Opus arrives inside
  // OGG.
  switch (info.format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_FLAC:
    case SF_FORMAT_OGG:
    case SF_FORMAT_MPEG:
      return sound;
    default:
      sf_close(sound);
      error = "it is not an OGG, Opus, FLAC, WAV or MP3 file";
      return nullptr;
  }
}

std::int64_t TrackFile::CurrentSize() const {
  struct stat info {};
  // A failed fstat gives 0, which the decoder takes for a file cut short.
  return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

}  // namespace engine
