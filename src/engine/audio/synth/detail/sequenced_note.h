#pragma once
// One note of a song's loop, placed in frames.
#include <cstdint>

#include "engine/audio/synth/instrument.h"
#include "engine/audio/synth/voice.h"

namespace engine {

struct SequencedNote {
  std::int64_t onset = 0;   // frame in the loop
  std::int64_t length = 0;  // frames it sounds, release included
  Instrument instrument;
  NoteParams params;
};

}  // namespace engine
