#pragma once
// Turns a song into a looping streamed clip. The loop is periodic: notes still ringing at the
// end sound over its start, so any position renders the same however it is reached.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_generator.h"
#include "engine/audio/synth/detail/sequenced_note.h"
#include "engine/audio/synth/song.h"

namespace engine {

struct Onset {
  double time = 0.0;  // seconds from the loop's start
  DrumKind kind = DrumKind::Kick;
};

class Sequencer : public ClipGenerator {
 public:
  Sequencer(const Song& song, int sampleRate);

  // A stereo streamed clip of one loop of `song`; set the source to loop for the song to repeat.
  static std::shared_ptr<const AudioClip> MakeClip(std::string name, const Song& song,
                                                   int sampleRate);

  int sampleRate() const { return sample_rate_; }
  std::int64_t loopFrames() const { return loop_frames_; }
  // Every drum hit of one loop, in time order.
  const std::vector<Onset>& Onsets() const { return onsets_; }
  // Every note of one loop, in onset order.
  const std::vector<SequencedNote>& notes() const { return notes_; }

  std::unique_ptr<ClipStream> OpenStream() const override;
  bool Reopen(ClipStream& stream) const override;

  // The voices of the notes still sounding at `frame` (0 <= frame < loop) that began before it,
  // the previous pass's tails too, each moved on to that frame; the notes starting at `frame`
  // are not among them.
  void RingingAt(std::int64_t frame, std::vector<Voice>& voices) const;

 private:
  void Ring(std::int64_t frame, std::vector<Voice>& voices) const;
  std::int64_t StepFrame(const Song& song, int step) const;
  void AddDrums(const Song& song);
  void AddMelodies(const Song& song);
  void Add(std::int64_t onset, float gate, const Instrument& instrument, NoteParams params);

  int sample_rate_;
  std::int64_t loop_frames_;
  std::vector<SequencedNote> notes_;
  std::vector<Onset> onsets_;
  // Every play starts here: moving the long tails on is done once, at the first play rather
  // than at each start, and not for the songs of the catalogue that are never played.
  mutable std::once_flag ringing_at_start_made_;
  mutable std::vector<Voice> ringing_at_start_;
};

}  // namespace engine
