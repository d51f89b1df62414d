/*
 * Runs a song through a real scene, audio engine and detector, collects the times at which the
 * kick and snare flags go up, and matches them with the onsets the sequencer reports. All times
 * are seconds of sound, so the song's rate and the output rate may differ.
 */
#include "beat_score.h"

#include <cmath>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/detail/null_audio_device.h"
#include "engine/audio/synth/sequencer.h"
#include "engine/core/scene.h"
#include "engine/core/static_value.h"

namespace beat_test {

namespace {

using engine::DrumKind;

constexpr int kSongRate = 48000;
constexpr float kFrame = 1.0f / 60.0f;

// Signed seconds from the nearest of `times` to `t`, around the loop.
double Offset(double t, const std::vector<double>& times, double loop) {
  double best = loop;
  for (double x : times) {
    double d = std::remainder(t - x, loop);
    if (std::fabs(d) < std::fabs(best)) best = d;
  }
  return best;
}

bool Near(double t, const std::vector<double>& times, double loop) {
  return std::fabs(Offset(t, times, loop)) <= kTolerance;
}

DrumScore Score(const std::vector<double>& onsets, const std::vector<double>& raises,
                double seconds, double loop) {
  DrumScore score;
  for (double onset : onsets) {
    // Hits whose window runs past the stretch cannot be judged.
    if (onset > seconds - kTolerance) continue;
    ++score.onsets;
    if (Near(onset, raises, loop)) ++score.hit;
  }
  score.raises = static_cast<int>(raises.size());
  // Raises are matched with every onset, including those skipped above, so a raise near the end of
  // the stretch is not counted as far for that reason.
  for (double raise : raises) {
    score.offsets.push_back(Offset(raise, onsets, loop));
    if (std::fabs(score.offsets.back()) > kTolerance) ++score.far;
  }
  return score;
}

}  // namespace

BeatScore ScoreSong(const engine::Song& song, int outputRate, double seconds,
                    game::BeatDetection::beatmode mode) {
  // The flags are static and outlive a scene. They must be down at the start to agree with
  // kickBefore and snareBefore, and are reset again at the end for whatever runs next.
  engine::StaticValueRegistry::ResetAll();
  engine::Sequencer sequencer(song, kSongRate);
  double loop = static_cast<double>(sequencer.loopFrames()) / kSongRate;
  std::vector<double> kicks, snares, kickRaises, snareRaises;
  for (const engine::Onset& onset : sequencer.Onsets()) {
    if (onset.kind == DrumKind::Kick) kicks.push_back(onset.time);
    if (onset.kind == DrumKind::Snare) snares.push_back(onset.time);
  }

  engine::AudioOptions options;
  options.sampleRate = outputRate;
  engine::AudioEngine audio(options);
  engine::Scene scene;
  scene.AddService(audio);
  scene.AddHook(audio);
  engine::AudioSource* music = nullptr;
  game::BeatDetection* detector = nullptr;
  scene.SetBuilder([&](engine::Scene& s) {
    engine::GameObject& object = s.CreateObject("SoundManager");
    music = &object.AddComponent<engine::AudioSource>();
    detector = &object.AddComponent<game::BeatDetection>();
    detector->beatMode = mode;
  });
  scene.Load();
  music->setLoop(true);
  music->setClip(engine::Sequencer::MakeClip("song", song, kSongRate));
  music->Play();

  // The reference cast throws if the engine runs on another device; the loop below takes its time
  // from this one's mixed frames.
  const auto& device = dynamic_cast<const engine::NullAudioDevice&>(audio.device());
  int kickBefore = 1;  // the flags as the previous frame left them
  int snareBefore = 1;
  for (double heard = 0; heard < seconds;) {
    scene.input().BeginFrame();
    scene.RunFrame(kFrame);
    // A raise is a detection that finds its flag down; one while it is still up only extends it.
    int beats = detector->lastBeat();
    if ((beats & game::BeatDetection::kick) && kickBefore == 1) kickRaises.push_back(heard);
    if ((beats & game::BeatDetection::snare) && snareBefore == 1) snareRaises.push_back(heard);
    kickBefore = game::BeatDetection::THEKICK;
    snareBefore = game::BeatDetection::THESNARE;
    // The detector of the next frame hears everything mixed up to now.
    heard = static_cast<double>(device.framesMixed()) / outputRate;
  }
  scene.DestroyAll();
  engine::StaticValueRegistry::ResetAll();
  return {Score(kicks, kickRaises, seconds, loop), Score(snares, snareRaises, seconds, loop)};
}

}  // namespace beat_test
