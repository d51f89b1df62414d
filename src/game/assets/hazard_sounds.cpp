/*
 * Sets up a synthesiser instrument for each sound and renders one note with it, given as a
 * frequency and a length. The render sits in a lambda handed to the cache under a key, so it costs
 * nothing until the sound is asked for. Each key must differ from the others, as it stands for one
 * clip.
 */
#include "game/assets/hazard_sounds.h"

#include "engine/audio/synth/render_effect.h"
#include "game/assets/sounds/sound_effects.h"

namespace game {

HazardSounds::Clip HazardSounds::Shoot() {
  return SoundEffects::Cached("hazard-shoot", [](const std::string&) {
    engine::Instrument zap;
    zap.waveform = engine::Waveform::Square;
    zap.envelope = {0.002f, 0.08f, 0, 0.02f};
    // The sweep starts at 3 times the note, 2640 for 880, and falls to it.
    zap.sweepFrom = 3;
    zap.sweepTime = 0.08f;
    zap.gain = 0.25f;
    return engine::RenderEffect("shoot", zap, {880, 0.08f}, kSampleRate);
  });
}

HazardSounds::Clip HazardSounds::Warp() {
  return SoundEffects::Cached("hazard-warp", [](const std::string&) {
    engine::Instrument whoosh;
    whoosh.waveform = engine::Waveform::Saw;
    whoosh.noise = 0.3f;
    whoosh.envelope = {0.05f, 0.3f, 0, 0.1f};
    // A start below 1 rises instead, from 165 up to 660.
    whoosh.sweepFrom = 0.25f;
    whoosh.sweepTime = 0.3f;
    whoosh.gain = 0.3f;
    return engine::RenderEffect("warp", whoosh, {660, 0.3f}, kSampleRate);
  });
}

HazardSounds::Clip HazardSounds::Pick() {
  return SoundEffects::Cached("hazard-pick", [](const std::string&) {
    engine::Instrument chime;
    chime.waveform = engine::Waveform::Triangle;
    chime.envelope = {0.005f, 0.25f, 0.2f, 0.2f};
    chime.sweepFrom = 0.5f;
    chime.sweepTime = 0.05f;
    chime.gain = 0.4f;
    return engine::RenderEffect("pick", chime, {1320, 0.2f}, kSampleRate);
  });
}

}  // namespace game
