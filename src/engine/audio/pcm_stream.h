#pragma once
// A stream over a clip's PCM buffer.
#include <cstdint>
#include <vector>

#include "engine/audio/clip_stream.h"

namespace engine {

class PcmStream : public ClipStream {
 public:
  // `data` must outlive the stream (the clip that owns it is held by the source reading it).
  PcmStream(const std::vector<float>& data, int channels);

  void Seek(std::int64_t frame) override;
  void Read(float* interleaved, int frames) override;

 private:
  const std::vector<float>& data_;
  int channels_;
  std::int64_t frames_;
  std::int64_t position_ = 0;
};

}  // namespace engine
