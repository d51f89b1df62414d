#pragma once
// A cursor over one clip's samples: each source that plays a clip reads through its own stream.
#include <cstdint>

namespace engine {

class ClipStream {
 public:
  virtual ~ClipStream() = default;
  // Moves the cursor to `frame`, taken modulo the clip's length.
  virtual void Seek(std::int64_t frame) = 0;
  // Writes `frames` interleaved frames from the cursor and advances it; past the clip's end the
  // stream wraps to the start, as one period of a seamless loop.
  virtual void Read(float* interleaved, int frames) = 0;
};

}  // namespace engine
