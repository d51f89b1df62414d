/*
 * Turns a song into a list of notes sorted by onset frame within one loop, plus the times of its
 * drum hits. The constructor does all the placing; afterwards the streams it opens walk the list,
 * and ask RingingAt which voices already sound where they start. MakeClip wraps a sequencer in a
 * streamed clip that shares its ownership.
 */
#include "engine/audio/synth/sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/synth/detail/sequencer_stream.h"

namespace engine {

namespace {

// Constant-power-ish pan: centre plays both channels at full level.
void Pan(float pan, float volume, NoteParams& params) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Panning only lowers the far side: pan 0.5 at volume 0.8 gives 0.4 left and 0.8 right.
  params.left = volume * std::min(1.0f, 1.0f - pan);
  params.right = volume * std::min(1.0f, 1.0f + pan);
}

}  // namespace

Sequencer::Sequencer(const Song& song, int sampleRate)
    : sample_rate_(sampleRate),
      loop_frames_(static_cast<std::int64_t>(std::llround(song.seconds() * sampleRate))) {
  if (song.steps() <= 0 || song.tempo <= 0.0f || loop_frames_ <= 0) {
    throw std::invalid_argument("Sequencer: a song needs a tempo and at least one step");
  }
  AddDrums(song);
  AddMelodies(song);
  // Streams and Ring search this list by onset, so it must be sorted. Notes with equal onsets stay
  // in the order they were added, drums first.
  std::stable_sort(notes_.begin(), notes_.end(),
                   [](const auto& a, const auto& b) { return a.onset < b.onset; });
  // Seeds follow the sorted order, so the same song gets the same noise each time it is built.
  for (std::size_t i = 0; i < notes_.size(); ++i) notes_[i].params.seed = i + 1;
  std::stable_sort(onsets_.begin(), onsets_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

std::shared_ptr<const AudioClip> Sequencer::MakeClip(std::string name, const Song& song,
                                                     int sampleRate) {
  auto sequencer = std::make_shared<Sequencer>(song, sampleRate);
  // Read before the call below, whose arguments may be evaluated in any order, including after the
  // pointer has been moved away.
  auto frames = sequencer->loopFrames();
  return AudioClip::Streamed(std::move(name), 2, sampleRate, frames, std::move(sequencer));
}

// The stream keeps a pointer to this sequencer, which must stay alive as long as the stream is
// read.
std::unique_ptr<ClipStream> Sequencer::OpenStream() const {
  return std::make_unique<SequencerStream>(*this);
}

// Returns false and leaves the stream untouched when it is of another type.
bool Sequencer::Reopen(ClipStream& stream) const {
  auto* ours = dynamic_cast<SequencerStream*>(&stream);
  if (ours) ours->Restart(*this);
  return ours != nullptr;
}

void Sequencer::RingingAt(std::int64_t frame, std::vector<Voice>& voices) const {
  if (frame == 0) {
    // Streams start and restart at frame 0, so that list is built once and copied. Concurrent
    // first callers wait here until it is complete.
    std::call_once(ringing_at_start_made_, [this] { Ring(0, ringing_at_start_); });
    voices = ringing_at_start_;
    return;
  }
  Ring(frame, voices);
}

// In note order from the first note at or after `frame`, as a continuous play would have
// started them.
void Sequencer::Ring(std::int64_t frame, std::vector<Voice>& voices) const {
  voices.clear();
  std::vector<std::int64_t> into;
  auto first = std::lower_bound(notes_.begin(), notes_.end(), frame,
                                [](const SequencedNote& n, std::int64_t f) { return n.onset < f; });
  auto next = static_cast<std::size_t>(first - notes_.begin());
  for (std::size_t k = 0; k < notes_.size(); ++k) {
    const SequencedNote& note = notes_[(next + k) % notes_.size()];
    // Frames since the note last started, across the loop's end if need be: at frame 100 of a
    // 1000-frame loop, a note at 900 began 200 frames ago.
    std::int64_t since = ((frame - note.onset) % loop_frames_ + loop_frames_) % loop_frames_;
    // A note starting exactly at `frame` is left to the stream's StartDueNotes; adding it here
    // would play it twice.
    if (since == 0 || since >= note.length) continue;
    voices.emplace_back(note.instrument, note.params, sample_rate_);
    into.push_back(since);
  }
  for (std::size_t i = 0; i < voices.size(); ++i) voices[i].Skip(into[i]);
}

std::int64_t Sequencer::StepFrame(const Song& song, int step) const {
  // Swing delays odd steps by a fraction of a step: step 3 with swing 0.5 and steps of 0.125 s
  // falls at 0.4375 s, frame 21000 at 48000 Hz.
  double seconds = (step + (step % 2 == 1 ? song.swing : 0.0f)) * song.stepSeconds();
  // A late last step could round to the loop's end, where the stream wraps before starting it.
  return std::min(loop_frames_ - 1,
                  static_cast<std::int64_t>(std::llround(seconds * sample_rate_)));
}

void Sequencer::AddDrums(const Song& song) {
  for (const DrumTrack& track : song.drums) {
    if (track.pattern.empty()) continue;
    const Envelope& envelope = track.instrument.envelope;
    for (int step = 0; step < song.steps(); ++step) {
      // Short patterns repeat: four characters over 16 steps play four times. 'X' is an accent,
      // 'x' a softer hit, and other characters are rests.
      char c = track.pattern[step % track.pattern.size()];
      if (c != 'x' && c != 'X') continue;
      NoteParams params;
      params.frequency = track.kind == DrumKind::Kick ? 50.0f : 185.0f;
      params.velocity = c == 'X' ? 1.0f : 0.7f;
      Pan(track.pan, track.volume, params);
      std::int64_t onset = StepFrame(song, step);
      Add(onset, envelope.attack + envelope.decay, track.instrument, params);
      // Taken from the rounded frame, so the reported time matches where the sound starts. Only
      // drums are recorded.
      onsets_.push_back({static_cast<double>(onset) / sample_rate_, track.kind});
    }
  }
}

void Sequencer::AddMelodies(const Song& song) {
  for (const MelodicTrack& track : song.tracks) {
    for (const Note& note : track.notes) {
      NoteParams params;
      params.frequency = MidiFrequency(note.midi);
      params.velocity = note.velocity;
      Pan(track.pan, track.volume, params);
      auto gate = static_cast<float>(note.length * song.stepSeconds());
      // Steps past the end wrap round: step 18 of a 16-step song plays at step 2.
      Add(StepFrame(song, note.step % song.steps()), gate, track.instrument, params);
    }
  }
}

void Sequencer::Add(std::int64_t onset, float gate, const Instrument& instrument,
                    NoteParams params) {
  // Must be set before the voice below is built from `params`, as that voice supplies the length.
  params.gate = gate;
  SequencedNote note{onset, 0, instrument, params};
  // A note never outlasts the loop, so at most one copy of it sounds at any position.
  note.length = std::min(Voice(instrument, params, sample_rate_).length(), loop_frames_);
  notes_.push_back(note);
}

}  // namespace engine
