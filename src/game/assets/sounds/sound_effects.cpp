/*
 * Describes each game sound as an instrument and a few timed notes, and renders it through a
 * shared cache. A factory passes its name and a lambda to the cache, and the lambda runs only on a
 * miss: it shapes a tone, places notes in a recipe and renders them. The choice between the two
 * render calls sets how loud the sound is against the music.
 */
#include "game/assets/sounds/sound_effects.h"

#include <array>

#include "game/assets/sounds/effect_recipe.h"

namespace game {

using engine::FilterMode;
using engine::Instrument;
using engine::Waveform;

// One entry per effect name, shared by all factories. An entry is never replaced or removed here.
engine::StaticValue<std::map<std::string, SoundEffects::Clip>> SoundEffects::clips_{{}};

namespace {

// Base sound that the effects start from. Callers override single fields afterwards, such as noise
// or the release time.
Instrument Tone(Waveform waveform, float decay, float sustain, float cutoff) {
  Instrument tone;
  tone.waveform = waveform;
  tone.envelope = {0.003f, decay, sustain, 0.04f};
  tone.filter = {FilterMode::LowPass, cutoff, 0.707f};
  return tone;
}

// Takes the instrument by value, so the caller's own tone stays unswept. The sweep belongs to the
// instrument, so every note played with it gets the same one.
Instrument Swept(Instrument tone, float from, float seconds) {
  tone.sweepFrom = from;
  tone.sweepTime = seconds;
  return tone;
}

// Notes of one instrument in a row, `spacing` seconds apart.
EffectRecipe Run(const Instrument& tone, std::initializer_list<float> frequencies, float spacing,
                 float gate) {
  // Delays add up from zero: three notes with spacing 0.07 start at 0, 0.07 and 0.14 s. A gate
  // longer than the spacing makes neighbours overlap. The recipe is returned unrendered, so a
  // caller can still add notes.
  EffectRecipe recipe;
  float delay = 0.0f;
  for (float frequency : frequencies) {
    recipe.Add({tone, frequency, gate, delay});
    delay += spacing;
  }
  return recipe;
}

}  // namespace

// The name alone identifies a clip: a second call with the same name returns the first clip even
// if `make` differs. Anything that changes the sound must therefore be part of the name.
SoundEffects::Clip SoundEffects::Cached(const std::string& name,
                                        const std::function<Clip(const std::string&)>& make) {
  auto& clips = clips_.get();
  auto found = clips.find(name);
  if (found != clips.end()) return found->second;
  return clips.emplace(name, make(name)).first->second;
}

SoundEffects::Clip SoundEffects::Hop() {
  return Cached("hop", [](const std::string& name) {
    Instrument tone = Swept(Tone(Waveform::Square, 0.06f, 0.2f, 2500.0f), 0.5f, 0.07f);
    // The braces fill EffectNote in order: instrument, frequency, gate, delay, velocity. Leaving
    // out the last two gives no delay and full velocity.
    return EffectRecipe().Add({tone, 620.0f, 0.05f}).RenderForPlay(name);
  });
}

SoundEffects::Clip SoundEffects::Split() {
  return Cached("split", [](const std::string& name) {
    Instrument tone = Swept(Tone(Waveform::Sine, 0.07f, 0.0f, 6000.0f), 1.6f, 0.04f);
    return Run(tone, {700.0f, 1050.0f}, 0.06f, 0.04f).RenderForPlay(name);
  });
}

SoundEffects::Clip SoundEffects::Collect() {
  return Cached("collect", [](const std::string& name) {
    Instrument tone = Swept(Tone(Waveform::Triangle, 0.05f, 0.0f, 8000.0f), 0.8f, 0.02f);
    return EffectRecipe().Add({tone, 1480.0f, 0.03f}).RenderForPlay(name);
  });
}

SoundEffects::Clip SoundEffects::CrossGoal(int variant) {
  static constexpr std::array<std::array<float, 3>, 3> kChords = {
      {{1046.5f, 1318.5f, 1568.0f}, {1174.7f, 1480.0f, 1760.0f}, {1318.5f, 1661.2f, 1975.5f}}};
  // Negative variants become 0 and large ones wrap, so 4 plays variant 1. This happens before the
  // name is built, which keeps the cache to three goal clips.
  int v = variant < 0 ? 0 : variant % 3;
  return Cached("cross_goal_" + std::to_string(v), [v](const std::string& name) {
    Instrument tone = Tone(Waveform::Triangle, 0.12f, 0.3f, 7000.0f);
    // The rows are major triads, each a whole tone above the last. Notes start 45 ms apart and are
    // held for 60 ms, so they overlap by 15 ms.
    const auto& c = kChords[static_cast<std::size_t>(v)];
    return Run(tone, {c[0], c[1], c[2]}, 0.045f, 0.06f).RenderForPlay(name);
  });
}

SoundEffects::Clip SoundEffects::Death() {
  return Cached("death", [](const std::string& name) {
    Instrument tone = Swept(Tone(Waveform::Saw, 0.35f, 0.0f, 1800.0f), 5.0f, 0.3f);
    // Noise is mixed into the tone here, before the recipe copies the instrument into its note.
    tone.noise = 0.25f;
    return EffectRecipe().Add({tone, 80.0f, 0.3f}).RenderForPlay(name);
  });
}

SoundEffects::Clip SoundEffects::ShieldDown() {
  return Cached("shield_down", [](const std::string& name) {
    Instrument tone = Swept(Tone(Waveform::Square, 0.12f, 0.3f, 2200.0f), 1.5f, 0.1f);
    return Run(tone, {880.0f, 660.0f, 440.0f}, 0.07f, 0.05f).RenderForPlay(name);
  });
}

SoundEffects::Clip SoundEffects::LaserShot() {
  return Cached("laser_shot", [](const std::string& name) {
    Instrument tone = Swept(Tone(Waveform::Square, 0.12f, 0.0f, 5000.0f), 4.0f, 0.1f);
    return EffectRecipe().Add({tone, 320.0f, 0.08f}).Render(name);
  });
}

SoundEffects::Clip SoundEffects::Warp() {
  return Cached("warp", [](const std::string& name) {
    Instrument low = Swept(Tone(Waveform::Sine, 0.3f, 0.4f, 4000.0f), 0.2f, 0.3f);
    Instrument high = Swept(Tone(Waveform::Triangle, 0.3f, 0.3f, 6000.0f), 0.25f, 0.3f);
    return EffectRecipe()
        .Add({low, 900.0f, 0.25f})
        .Add({high, 1800.0f, 0.25f, 0.03f, 0.5f})
        .Render(name);
  });
}

SoundEffects::Clip SoundEffects::PickUp() {
  return Cached("pick_up", [](const std::string& name) {
    Instrument tone = Tone(Waveform::Square, 0.08f, 0.3f, 3500.0f);
    return Run(tone, {784.0f, 1046.5f, 1318.5f, 1568.0f}, 0.05f, 0.04f).Render(name);
  });
}

SoundEffects::Clip SoundEffects::Click() {
  return Cached("click", [](const std::string& name) {
    Instrument tone = Tone(Waveform::Sine, 0.018f, 0.0f, 9000.0f);
    tone.noise = 0.3f;
    // The 40 ms release from Tone would outlast this 10 ms note and blur it.
    tone.envelope.release = 0.005f;
    return EffectRecipe().Add({tone, 1900.0f, 0.01f}).Render(name);
  });
}

SoundEffects::Clip SoundEffects::Buy() {
  return Cached("buy", [](const std::string& name) {
    Instrument tone = Tone(Waveform::Square, 0.2f, 0.4f, 4500.0f);
    return EffectRecipe().Add({tone, 987.8f, 0.06f}).Add({tone, 1318.5f, 0.2f, 0.07f}).Render(name);
  });
}

SoundEffects::Clip SoundEffects::NewBest() {
  return Cached("new_best", [](const std::string& name) {
    Instrument tone = Tone(Waveform::Triangle, 0.2f, 0.6f, 5000.0f);
    tone.envelope.release = 0.2f;
    return Run(tone, {523.3f, 659.3f, 784.0f, 1046.5f}, 0.1f, 0.12f)
        .Add({tone, 1318.5f, 0.35f, 0.4f})
        .Render(name);
  });
}

SoundEffects::Clip SoundEffects::Tick() {
  return Cached("tick", [](const std::string& name) {
    Instrument tone = Tone(Waveform::Triangle, 0.012f, 0.0f, 10000.0f);
    // With a 6 ms gate and this release the whole sound lasts about 10 ms.
    tone.envelope.release = 0.004f;
    return EffectRecipe().Add({tone, 3000.0f, 0.006f}).Render(name);
  });
}

SoundEffects::Clip SoundEffects::Continue() {
  return Cached("continue", [](const std::string& name) {
    Instrument tone = Tone(Waveform::Triangle, 0.15f, 0.5f, 4000.0f);
    tone.envelope.release = 0.15f;
    // The first note is held for 150 ms but the second starts at 120 ms, so the two join without a
    // gap.
    return Run(tone, {880.0f, 1318.5f}, 0.12f, 0.15f).RenderForPlay(name);
  });
}

}  // namespace game
