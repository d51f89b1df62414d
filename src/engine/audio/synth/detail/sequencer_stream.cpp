/*
 * Renders a sequencer's loop as interleaved stereo, cutting each Read at note onsets and at the
 * loop's end so that voices start on their exact frame. position_ stays inside the loop and next_
 * is the first note at or after it; Seek sets both and fetches the voices already ringing. The
 * sequencer is held by plain pointer and must outlive the stream.
 */
#include "engine/audio/synth/detail/sequencer_stream.h"

#include <algorithm>

#include "engine/audio/synth/sequencer.h"

namespace engine {

SequencerStream::SequencerStream(const Sequencer& sequencer) : sequencer_(&sequencer) {
  voices_.reserve(64);
  Seek(0);
}

void SequencerStream::Restart(const Sequencer& sequencer) {
  sequencer_ = &sequencer;
  Seek(0);
}

void SequencerStream::Seek(std::int64_t frame) {
  std::int64_t loop = sequencer_->loopFrames();
  // The second modulo brings negative frames into range: -1 in a loop of 1000 becomes 999.
  position_ = ((frame % loop) + loop) % loop;
  const auto& notes = sequencer_->notes();
  auto first = std::lower_bound(notes.begin(), notes.end(), position_,
                                [](const SequencedNote& n, std::int64_t f) { return n.onset < f; });
  next_ = static_cast<std::size_t>(first - notes.begin());
  sequencer_->RingingAt(position_, voices_);
}

void SequencerStream::StartDueNotes() {
  const auto& notes = sequencer_->notes();
  // Equality is enough because Read never steps over an onset; several notes may share one.
  while (next_ < notes.size() && notes[next_].onset == position_) {
    voices_.emplace_back(notes[next_].instrument, notes[next_].params, sequencer_->sampleRate());
    ++next_;
  }
}

void SequencerStream::MixVoices(float* out, int frames) {
  for (Voice& voice : voices_) voice.Mix(out, frames);
}

void SequencerStream::Read(float* interleaved, int frames) {
  std::fill(interleaved, interleaved + 2 * static_cast<std::size_t>(frames), 0.0f);
  const auto& notes = sequencer_->notes();
  std::int64_t loop = sequencer_->loopFrames();
  for (int done = 0; done < frames;) {
    StartDueNotes();
    std::int64_t until = next_ < notes.size() ? notes[next_].onset : loop;
    // At least 1, since notes due now have been started. At 900 in a loop of 1000 with the next
    // onset at 950, a 256-frame read mixes 50, 50, then 156 after the wrap.
    auto n = static_cast<int>(std::min<std::int64_t>(frames - done, until - position_));
    MixVoices(interleaved + 2 * done, n);
    std::erase_if(voices_, [](const Voice& v) { return v.finished(); });
    position_ += n;
    done += n;
    if (position_ == loop) {
      // Voices are kept across the wrap, so tails ring on into the next pass.
      position_ = 0;
      next_ = 0;
    }
  }
}

}  // namespace engine
