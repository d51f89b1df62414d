#pragma once
// Samples made on demand (the synthesiser) instead of held in memory, so songs are never rendered
// ahead of time.
#include <memory>

#include "engine/audio/clip_stream.h"

namespace engine {

class ClipGenerator {
 public:
  virtual ~ClipGenerator() = default;
  // A fresh stream at frame 0; any position must render the same samples however it is reached.
  virtual std::unique_ptr<ClipStream> OpenStream() const = 0;
  // Points a stream that a generator of this kind opened (for any clip) at frame 0 of this one,
  // so a source moving on to another song reuses its stream; false when it is of another kind.
  virtual bool Reopen(ClipStream& stream) const = 0;
};

}  // namespace engine
