#pragma once
// A player's track streamed while it plays: a thread of its own decodes into a ring a few hundred
// milliseconds ahead of the mixer, so memory stays flat however long the track, and the mixer
// never touches the disk. A window's mix never waits: a decoder that falls behind is heard as a
// gap. A headless mix waits for it, so headless runs stay the same from run to run.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/clip_stream.h"
#include "engine/audio/track/detail/sample_ring.h"
#include "engine/audio/track/detail/track_decoder.h"

namespace engine {

class TrackStream : public ClipStream {
 public:
  // Stereo frames kept decoded ahead of the mixer: 340 ms at 48 kHz.
  static constexpr int kAheadFrames = 16384;

  TrackStream(std::unique_ptr<TrackDecoder> decoder, std::string name, bool waitForDecoder);
  ~TrackStream() override;

  void Seek(std::int64_t frame) override;
  void Read(float* interleaved, int frames) override;
  // The decoder stopped for good (reported on stderr); what is left in the ring still plays.
  bool ended() const { return ended_.load(std::memory_order_acquire); }

 private:
  void Start();
  void Halt();
  void DecodeLoop();

  std::unique_ptr<TrackDecoder> decoder_;
  std::string name_;
  bool wait_for_decoder_;
  SampleRing ring_{2 * kAheadFrames};
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  bool fresh_ = true;  // nothing read since the start
  std::thread thread_;
};

}  // namespace engine
