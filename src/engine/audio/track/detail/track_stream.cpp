/*
 * Keeps a ring of samples filled from a decoder thread while Read empties it on the caller's side.
 * Start and Halt bracket that thread, and Seek works between them because the decoder must not be
 * moved while DecodeLoop uses it. The two sides share the ring and the atomic flags stop_ and
 * ended_. Ring counts are in samples, two to a stereo frame, while Decode and Read count frames.
 */
#include "engine/audio/track/detail/track_stream.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
constexpr int kDecodeFrames = 1024;
}

TrackStream::TrackStream(std::unique_ptr<TrackDecoder> decoder, std::string name,
                         bool waitForDecoder)
    : decoder_(std::move(decoder)), name_(std::move(name)), wait_for_decoder_(waitForDecoder) {
  Start();
}

TrackStream::~TrackStream() {
  Halt();
}

void TrackStream::Start() {
  stop_.store(false, std::memory_order_release);
  thread_ = std::thread([this] { DecodeLoop(); });
}

void TrackStream::Halt() {
  // Set before the wake, so a thread waiting for space finds the flag when it looks again. The
  // joinable test lets Halt run twice, as when the destructor follows a Seek that did not restart
  // the thread.
  stop_.store(true, std::memory_order_release);
  ring_.WakeAll();
  if (thread_.joinable()) thread_.join();
}

void TrackStream::DecodeLoop() {
  std::vector<float> block(2 * kDecodeFrames);
  while (!stop_.load(std::memory_order_acquire)) {
    int made = decoder_->Decode(block.data(), kDecodeFrames);
    // The ring may take only part of a block: if 1500 of 2048 samples fit, the other 548 are
    // offered again once there is space.
    for (int written = 0; written < 2 * made && !stop_.load(std::memory_order_acquire);) {
      written += ring_.Write(block.data() + written, 2 * made - written);
      if (written < 2 * made) ring_.WaitForSpace(stop_);
    }
    if (decoder_->ended()) {
      std::fprintf(stderr, "quibbo: the track %s stopped: %s.\n", name_.c_str(),
                   decoder_->error().c_str());
      ended_.store(true, std::memory_order_release);
      ring_.WakeAll();
      return;
    }
  }
}

// Only a source starting again moves the stream; a fresh stream is already at its start.
void TrackStream::Seek(std::int64_t frame) {
  if (fresh_ && frame == 0) return;
  // With the thread joined, nothing refills the ring while the samples from the old position are
  // thrown away.
  Halt();
  std::vector<float> drain(2 * kDecodeFrames);
  while (ring_.Read(drain.data(), static_cast<int>(drain.size())) > 0) {
  }
  if (ended()) return;
  decoder_->Seek(frame);
  fresh_ = frame == 0;
  Start();
}

void TrackStream::Read(float* interleaved, int frames) {
  fresh_ = false;
  int wanted = 2 * frames;
  int got = 0;
  while (got < wanted) {
    // In pieces the ring can hold, for a headless read longer than the ring.
    int piece = std::min(wanted - got, kAheadFrames);
    if (wait_for_decoder_) ring_.WaitForData(piece, ended_);
    int n = ring_.Read(interleaved + got, piece);
    got += n;
    if (n < piece) break;
  }
  // Whatever the ring could not supply becomes silence: with 600 of 1024 samples read, the last
  // 424 are zeroed.
  std::fill(interleaved + got, interleaved + wanted, 0.0f);
}

}  // namespace engine
