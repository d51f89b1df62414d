/*
 * Builds the song and the jump effect that the audio tests share, from constants in code, so no
 * sound files are needed. The sample rate is the effect's only input.
 */
#include "example_song.h"

#include "engine/audio/synth/render_effect.h"

namespace audio_test {

using namespace engine;

Song ExampleSong() {
  Song song;
  song.tempo = 124.0f;
  song.bars = 2;
  song.swing = 0.2f;
  // Each character is one step, sixteen to a bar, and the pattern repeats for the second bar: the
  // kick falls on steps 0, 4, 8, 12 and 15, then 16 to 31 likewise.
  song.drums.push_back({DrumKind::Kick, "X...x...X...x..x", Instrument::Kick(), 1.0f, 0.0f});
  song.drums.push_back({DrumKind::Snare, "....X.......X...", Instrument::Snare(), 0.8f, 0.1f});
  song.drums.push_back(
      {DrumKind::HiHat, "x.xxx.x.x.xxx.xX", Instrument::ClosedHiHat(), 1.0f, -0.3f});

  MelodicTrack bass;
  bass.instrument.waveform = Waveform::Saw;
  bass.instrument.envelope = {0.01f, 0.1f, 0.6f, 0.05f};
  bass.instrument.filter = {FilterMode::LowPass, 600.0f, 1.2f};
  bass.volume = 0.35f;
  for (int step : {2, 6, 10, 14, 18, 22, 26, 30})
    bass.notes.push_back({step, 2, 45 + step / 16 * 5});
  song.tracks.push_back(bass);

  MelodicTrack lead;
  lead.instrument.waveform = Waveform::Square;
  lead.instrument.envelope = {0.005f, 0.08f, 0.4f, 0.12f};
  lead.instrument.filter = {FilterMode::LowPass, 3000.0f, 0.8f};
  lead.volume = 0.15f;
  lead.pan = 0.25f;
  int melody[] = {69, 72, 76, 74, 72, 69, 67, 64};
  for (int i = 0; i < 8; ++i) lead.notes.push_back({i * 4, 3, melody[i], i % 2 ? 0.7f : 1.0f});
  song.tracks.push_back(lead);
  return song;
}

std::shared_ptr<const AudioClip> ExampleJumpEffect(int sampleRate) {
  Instrument jump;
  jump.waveform = Waveform::Square;
  jump.envelope = {0.002f, 0.08f, 0.3f, 0.06f};
  jump.sweepFrom = 0.5f;
  jump.sweepTime = 0.1f;
  jump.filter = {FilterMode::LowPass, 4000.0f, 0.707f};
  jump.gain = 0.5f;
  NoteParams note;
  note.frequency = 880.0f;
  note.gate = 0.1f;
  return RenderEffect("jump", jump, note, sampleRate);
}

}  // namespace audio_test
