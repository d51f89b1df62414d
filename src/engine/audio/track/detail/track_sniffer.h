#pragma once
// A first look at a file's bytes before the decoding library parses it: only the containers a
// player brings (WAV, FLAC, Ogg, MP3) go on, and a WAV's chunks must lie inside the file, since
// the library spins for ever on some broken chunk sizes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class TrackSniffer {
 public:
  // Copies up to `count` bytes from `offset` into `out`; returns how many it copied.
  using ReadAt =
      std::function<std::size_t(std::int64_t offset, std::uint8_t* out, std::size_t count)>;

  // Empty when the bytes may go to the decoder, else why not.
  static std::string Check(const ReadAt& read, std::int64_t size);

 private:
  static std::string CheckWave(const ReadAt& read, std::int64_t size);
  // The sub-chunks of a LIST chunk's body, from `first` to `end`.
  static bool ListFits(const ReadAt& read, std::int64_t first, std::int64_t end);
};

}  // namespace engine
