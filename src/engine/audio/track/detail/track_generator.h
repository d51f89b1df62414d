#pragma once
// Makes the streams of one player's track: each opens the file afresh and decodes it on its own
// thread. A file gone or spoilt since it was listed plays as silence, with one line on stderr.
#include <memory>
#include <string>

#include "engine/audio/clip_generator.h"

namespace engine {

class TrackGenerator : public ClipGenerator {
 public:
  TrackGenerator(std::string path, std::string name, int outputRate, bool waitForDecoder);

  std::unique_ptr<ClipStream> OpenStream() const override;
  // Every play opens its own file and thread.
  bool Reopen(ClipStream& /*stream*/) const override { return false; }

 private:
  std::string path_;
  std::string name_;
  int output_rate_;
  bool wait_for_decoder_;
};

}  // namespace engine
