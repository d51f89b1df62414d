#pragma once
// A player's track opened for reading: only a regular, non-empty file of a sane size, so a FIFO,
// a device behind a symlink or a folder with a track's name is refused before anything reads it.
#include <cstdint>
#include <string>

namespace engine {

class TrackFile {
 public:
  // A file larger than this is refused: over three hours of CD-quality WAV.
  static constexpr std::int64_t kMaxBytes = std::int64_t{2} << 30;

  // Closed, with the reason in `error`, when the path is not a readable track file.
  static TrackFile Open(const std::string& path, std::string& error);

  TrackFile() = default;
  TrackFile(TrackFile&& other) noexcept;
  TrackFile& operator=(TrackFile&& other) noexcept;
  TrackFile(const TrackFile&) = delete;
  TrackFile& operator=(const TrackFile&) = delete;
  ~TrackFile();

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  std::int64_t size() const { return size_; }
  // The file's size now: smaller than size() when it was cut short since it was opened.
  std::int64_t CurrentSize() const;

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
};

}  // namespace engine
