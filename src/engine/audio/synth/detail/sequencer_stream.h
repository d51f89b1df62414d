#pragma once
// Plays a sequencer's loop: starts each note's voice at its onset and sums the ringing voices.
#include <cstdint>
#include <vector>

#include "engine/audio/clip_stream.h"
#include "engine/audio/synth/voice.h"

namespace engine {

class Sequencer;

class SequencerStream : public ClipStream {
 public:
  explicit SequencerStream(const Sequencer& sequencer);

  // Plays `sequencer` from frame 0 instead, keeping the room made for voices.
  void Restart(const Sequencer& sequencer);

  // Restarts, part-way, every note that sounds at `frame` (its tail from the loop's end too).
  void Seek(std::int64_t frame) override;
  void Read(float* interleaved, int frames) override;

 private:
  void StartDueNotes();
  void MixVoices(float* out, int frames);

  const Sequencer* sequencer_;
  std::int64_t position_ = 0;
  std::size_t next_ = 0;  // first note not started in this pass of the loop
  std::vector<Voice> voices_;
};

}  // namespace engine
