/*
 * Opens a decoder for each new play and hands it to a stream that takes it over. If the track
 * cannot be opened, the reason goes to stderr and an empty stereo stream is returned, so the
 * caller gets a stream either way.
 */
#include "engine/audio/track/detail/track_generator.h"

#include <cstdio>

#include "engine/audio/detail/pcm_stream.h"
#include "engine/audio/track/detail/track_decoder.h"
#include "engine/audio/track/detail/track_stream.h"

namespace engine {

TrackGenerator::TrackGenerator(std::string path, std::string name, int outputRate,
                               bool waitForDecoder)
    : path_(std::move(path)),
      name_(std::move(name)),
      output_rate_(outputRate),
      wait_for_decoder_(waitForDecoder) {}

std::unique_ptr<ClipStream> TrackGenerator::OpenStream() const {
  std::string error;
  auto decoder = TrackDecoder::Open(path_, output_rate_, error);
  if (!decoder) {
    std::fprintf(stderr, "quibbo: cannot play the track %s: %s.\n", name_.c_str(), error.c_str());
    return std::make_unique<PcmStream>(std::span<const float>(), 2);
  }
  return std::make_unique<TrackStream>(std::move(decoder), name_, wait_for_decoder_);
}

}  // namespace engine
