#pragma once
// A sound effect: one note of an instrument rendered once into a PCM clip (effects are short,
// so they are ready before they are first played).
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/instrument.h"
#include "engine/audio/synth/voice.h"

namespace engine {

std::shared_ptr<const AudioClip> RenderEffect(std::string name, const Instrument& instrument,
                                              const NoteParams& note, int sampleRate);

}  // namespace engine
