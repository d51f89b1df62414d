#pragma once
// A named sound: channel count, sample rate and samples, held as a PCM buffer or streamed from a
// generator. Shared and immutable, since many sources play the same clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip_generator.h"
#include "engine/audio/clip_stream.h"

namespace engine {

class AudioClip {
 public:
  // `samples` are interleaved; their count must be a multiple of `channels` (1 or 2).
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int channels,
                                                      int sampleRate, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> Streamed(std::string name, int channels, int sampleRate,
                                                   std::int64_t frames,
                                                   std::shared_ptr<const ClipGenerator> generator);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sample_rate_; }
  std::int64_t samples() const { return frames_; }  // frames per channel
  double length() const { return static_cast<double>(frames_) / sample_rate_; }
  bool isStreamed() const { return generator_ != nullptr; }
  const std::vector<float>& data() const { return data_; }

  std::unique_ptr<ClipStream> OpenStream() const;
  // A streamed clip's generator points a stream it can reuse at this clip's start: true when done.
  bool ReopenStream(ClipStream& stream) const { return generator_ && generator_->Reopen(stream); }

 private:
  AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames);

  std::string name_;
  int channels_;
  int sample_rate_;
  std::int64_t frames_;
  std::vector<float> data_;
  std::shared_ptr<const ClipGenerator> generator_;
};

}  // namespace engine
