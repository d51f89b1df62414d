#pragma once
// A stream over a clip's PCM buffer. A small value: a source keeps one and points it at each
// PCM clip it plays, so playing an effect allocates nothing.
#include <cstdint>
#include <span>

#include "engine/audio/clip_stream.h"

namespace engine {

class PcmStream : public ClipStream {
 public:
  PcmStream() = default;
  // `data` must outlive the stream (the clip that owns it is held by the source reading it).
  PcmStream(std::span<const float> data, int channels);

  void Seek(std::int64_t frame) override;
  void Read(float* interleaved, int frames) override;

 private:
  std::span<const float> data_;
  int channels_ = 1;
  std::int64_t frames_ = 0;
  std::int64_t position_ = 0;
};

}  // namespace engine
