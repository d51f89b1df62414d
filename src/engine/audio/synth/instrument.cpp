/*
 * Builds the drum voices as plain Instrument values, with fields not set here keeping the struct's
 * defaults. Each envelope has zero sustain and release, so a note held for attack + decay has
 * faded out when its gate ends.
 */
#include "engine/audio/synth/instrument.h"

namespace engine {

Instrument Instrument::Kick() {
  Instrument kick;
  kick.waveform = Waveform::Sine;
  kick.envelope = {0.001f, 0.32f, 0.0f, 0.0f};
  // For a 50 Hz note the pitch falls from 175 Hz.
  kick.sweepFrom = 3.5f;
  kick.sweepTime = 0.05f;
  kick.gain = 1.0f;
  return kick;
}

Instrument Instrument::Snare() {
  Instrument snare;
  snare.waveform = Waveform::Triangle;
  snare.noise = 0.75f;
  snare.envelope = {0.001f, 0.18f, 0.0f, 0.0f};
  snare.sweepFrom = 1.6f;
  snare.sweepTime = 0.03f;
  snare.filter = {FilterMode::HighPass, 180.0f, 0.707f};
  snare.gain = 0.6f;
  return snare;
}

Instrument Instrument::ClosedHiHat() {
  Instrument hat;
  hat.waveform = Waveform::Noise;
  hat.envelope = {0.001f, 0.045f, 0.0f, 0.0f};
  hat.filter = {FilterMode::HighPass, 7000.0f, 0.707f};
  hat.gain = 0.35f;
  return hat;
}

Instrument Instrument::Drum(DrumKind kind) {
  switch (kind) {
    case DrumKind::Kick:
      return Kick();
    case DrumKind::Snare:
      return Snare();
    case DrumKind::HiHat:
      break;
  }
  // The hi-hat also stands in for a value outside the enum.
  return ClosedHiHat();
}

}  // namespace engine
