#pragma once
// What a track's header and tags say: enough to list it and to size its clip, read without
// decoding any audio.
#include <sndfile.h>

#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct TrackHeader {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;
  std::string artist;
  std::string title;

  // From an open file; empty (channels 0) with the reason in `error` when it is no usable track.
  static TrackHeader Read(SNDFILE* file, const SF_INFO& info, std::string& error);
  // From a whole file held in memory (the fuzzer's way in).
  static TrackHeader FromBytes(std::span<const std::uint8_t> bytes, std::string& error);

  bool usable() const { return channels > 0; }
  // The track's length in frames at `outputRate`.
  std::int64_t FramesAt(int outputRate) const;
};

}  // namespace engine
