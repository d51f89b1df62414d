#pragma once
// Decodes a player's track as an endless loop of stereo frames at the output rate: libsndfile
// reads the file, libsamplerate converts its rate when it differs. The resampler runs through the
// loop's seam, so a looping track wraps without a click. A read error or a file cut short ends
// the track for good.
#include <samplerate.h>
#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/track/detail/track_file.h"
#include "engine/audio/track/detail/track_header.h"

namespace engine {

class TrackDecoder {
 public:
  // Null, with the reason in `error`, when the file cannot be opened as a track.
  static std::unique_ptr<TrackDecoder> Open(const std::string& path, int outputRate,
                                            std::string& error);
  TrackDecoder(const TrackDecoder&) = delete;
  TrackDecoder& operator=(const TrackDecoder&) = delete;
  ~TrackDecoder();

  const TrackHeader& header() const { return header_; }
  // The track's length in output frames.
  std::int64_t outputFrames() const;

  // Writes up to `frames` interleaved stereo frames; fewer only once the track has ended.
  int Decode(float* stereo, int frames);
  // Goes to output frame `frame` of the loop.
  void Seek(std::int64_t frame);
  bool ended() const { return ended_; }
  // Why the track ended, when it ended.
  const std::string& error() const { return error_; }

 private:
  static constexpr int kBlockFrames = 1024;
  TrackDecoder(TrackFile file, SNDFILE* sound, TrackHeader header, int outputRate);
  bool resampling() const { return header_.sampleRate != output_rate_; }
  // Reads the next block of the file as stereo into in_, starting the file again at its end.
  void ReadBlock();
  void End(std::string reason);

  TrackFile file_;
  SNDFILE* sound_;
  TrackHeader header_;
  int output_rate_;
  SRC_STATE* resampler_ = nullptr;
  std::vector<float> raw_;
  std::vector<float> in_;  // stereo frames read but not yet through the resampler
  int in_first_ = 0;
  int in_frames_ = 0;
  std::int64_t pass_frames_ = 0;  // frames read since the file last started
  bool ended_ = false;
  std::string error_;
};

}  // namespace engine
