#pragma once
// The synthesiser's proof: a two-bar groove with bass and lead, and a jump effect.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/song.h"

namespace audio_test {

engine::Song ExampleSong();
std::shared_ptr<const engine::AudioClip> ExampleJumpEffect(int sampleRate);

}  // namespace audio_test
