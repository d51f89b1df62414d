#pragma once
// A player's track opened for reading: only a regular, non-empty file of a sane size, so a FIFO,
// a device behind a symlink or a folder with a track's name is refused before anything reads it.
#include <sndfile.h>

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
  // Hands the file to libsndfile once its first bytes look like a track of a format players
  // bring; null, with the reason in `error`, otherwise. The file stays open for the caller.
  SNDFILE* OpenSound(SF_INFO& info, std::string& error) const;
  // libsndfile's opening of a container players bring; anything else is closed and refused.
  static SNDFILE* Accept(SNDFILE* sound, const SF_INFO& info, std::string& error);

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
};

}  // namespace engine
