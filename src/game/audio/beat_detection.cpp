/*
 * Reads both channels of the playing song and turns sudden rises into a bit set of beats. OnStart
 * sizes the buffers and lays out the frequency bands, which has to happen before the first
 * analysis. OnFrame then calls isBeat, which compares the overall loudness, the band levels or
 * both with their recent history, and starts a routine for each bit found. Those routines raise a
 * class-level flag, wait and lower it again.
 */
#include "game/audio/beat_detection.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/audio_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace game {

engine::StaticValue<int> BeatDetection::THEKICK{1};
engine::StaticValue<int> BeatDetection::THESNARE{1};
engine::StaticValue<int> BeatDetection::THEHIT{1};
engine::StaticValue<int> BeatDetection::THEENERGY{1};
engine::StaticValue<engine::Vec2> BeatDetection::MOVE_DIR{engine::Vec2{}};

namespace {
constexpr int kDefaultSampleRate = 48000;
}

float BeatDetection::now() const {
  return static_cast<float>(scene().clock().time());
}

void BeatDetection::OnStart() {
  audio_ = gameObject().GetComponent<engine::AudioSource>();
  // The level follows the song itself, so it keeps dancing when the player mutes the music.
  if (audio_) audio_->KeepSignal();
  for (auto* buffer : {&spectrum0_, &spectrum1_, &frames0_, &frames1_}) {
    buffer->assign(static_cast<std::size_t>(numSamples), 0.0f);
  }
  auto* engine = scene().TryService<engine::AudioEngine>();
  sampleRate_ = static_cast<float>(engine ? engine->outputSampleRate() : kDefaultSampleRate);
  historyLength_ = HISTORY_LENGTH;
  sampleRange_ = numSamples;
  numHistory_ = 0;
  circularHistory_ = 0;
  setUpFrequency();
  // Starting the timers at the present moment holds back beats for the first MIN_BEAT_SEPARATION
  // seconds.
  tIni_ = now();
  tIniF_.fill(tIni_);
}

// Counts octaves by halving a quarter of the sample rate until it is no longer above minFrequency.
// At 48000 Hz with a minimum of 60, 12000 takes eight halvings to reach 46.875, giving 9 octaves
// and 27 bands. The band arrays hold 50 entries, so at three bands an octave no more than 16
// octaves fit.
void BeatDetection::setUpFrequency() {
  octaves_ = 1;
  float x = sampleRate_ * 0.25f;
  while (x > static_cast<float>(minFrequency)) {
    x *= 0.5f;
    ++octaves_;
  }
  avgPerOctave_ = LINEAR_OCTAVE_DIVISIONS;
  totalBfLen_ = avgPerOctave_ * octaves_;
  for (int band = 0; band < totalBfLen_; ++band) {
    std::fill_n(freqHistory_[band].begin(), HISTORY_LENGTH, 0.0f);
  }
}

void BeatDetection::OnFrame() {
  int beats = isBeat();
  lastBeat_ = beats;
  if (beats & kick) StartRoutine(Kick());
  if (beats & snare) StartRoutine(Snare());
  if (beats & hithat) StartRoutine(Hit());
  if (beats & energy) StartRoutine(Energy());
}

int BeatDetection::isBeat() {
  if (!audio_ || !audio_->clip()) return None;
  audio_->GetSignalSpectrumData(spectrum0_, 0);
  audio_->GetSignalSpectrumData(spectrum1_, 1);
  audio_->GetSignalData(frames0_, 0);
  audio_->GetSignalData(frames1_, 1);
  switch (beatMode) {
    case beatmode::Energy:
      return isBeatEnergy() ? energy : None;
    case beatmode::Frequency:
      isBeatFrequency();
      return isKick() | isSnare() | isHat();
    case beatmode::Both: {
      // The energy result is stored first so that both detectors run on each analysed frame in
      // this mode, beat or not.
      bool energyBeat = isBeatEnergy();
      isBeatFrequency();
      return isKick() | isSnare() | isHat() | (energyBeat ? energy : None);
    }
  }
  return None;
}

void BeatDetection::AdvanceHistory() {
  numHistory_ = std::min(numHistory_ + 1, historyLength_);
  circularHistory_ = (circularHistory_ + 1) % historyLength_;
}

bool BeatDetection::isBeatEnergy() {
  float s = 0;
  for (int i = 0; i < sampleRange_; ++i) s += frames0_[i] * frames0_[i] + frames1_[i] * frames1_[i];
  float level = 100.0f * std::sqrt(s / static_cast<float>(sampleRange_));
  float m = 0;
  float v = 0;
  float a = 0;
  if (numHistory_ > 0) {
    for (int i = 0; i < numHistory_; ++i) m += energyHistory_[i];
    m /= static_cast<float>(numHistory_);
    for (int i = 0; i < numHistory_; ++i) v += (energyHistory_[i] - m) * (energyHistory_[i] - m);
    v /= static_cast<float>(numHistory_);
    int positive = 0;
    for (int i = 0; i < numHistory_; ++i) {
      if (mediasHistory_[i] > 0) {
        a += mediasHistory_[i];
        ++positive;
      }
    }
    if (positive > 0) a /= static_cast<float>(positive);
  }
  // A steady history asks for a bigger jump than a restless one: variance 0 gives a factor of
  // about 1.51, variance 200 about 1.0. After a constant level of 10, a level of 20 leaves an
  // excess of about 4.9.
  float c = -0.0025714f * v + 1.5142857f;
  float excess = std::max(level - c * m, 0.0f);
  bool beat = level > 2 && excess > a && now() - tIni_ >= MIN_BEAT_SEPARATION;
  if (beat) tIni_ = now();
  energyHistory_[circularHistory_] = level;
  mediasHistory_[circularHistory_] = excess;
  AdvanceHistory();
  return beat;
}

float BeatDetection::BandFactor(int band) const {
  if (band <= 6) return 2;
  return band <= 19 ? 3 : 4;
}

// Without a floor, a silent history would let the faintest sound pass, since a positive level
// exceeds a multiple of zero.
float BeatDetection::BandFloor(int band) const {
  return band <= 6 ? 0.003f : 0.001f;
}

void BeatDetection::isBeatFrequency() {
  float nyquist = sampleRate_ * 0.5f;
  for (int i = 0; i < octaves_; ++i) {
    // The lowest octave runs from 0, and each later one ends at twice the frequency where it
    // begins. With 9 octaves at 48000 Hz the first covers 0 to 93.75 Hz and the second 93.75 to
    // 187.5, each cut into three equal steps.
    float lo = i == 0 ? 0.0f : nyquist / std::exp2(static_cast<float>(octaves_ - i));
    float hi = nyquist / std::exp2(static_cast<float>(octaves_ - i - 1));
    float step = (hi - lo) / static_cast<float>(avgPerOctave_);
    float f = lo;
    for (int k = 0; k < avgPerOctave_; ++k) {
      averages_[i * avgPerOctave_ + k] =
          std::max(calcAvg(f, f + step, spectrum0_), calcAvg(f, f + step, spectrum1_));
      f += step;
    }
  }
  float t = now();
  // Band 0 gets an average but is not tested, so its detectados_ entry stays false; isKick
  // likewise starts at band 1.
  for (int j = 1; j < totalBfLen_; ++j) {
    float m = 0;
    for (int slot = 0; slot < numHistory_; ++slot) m += freqHistory_[j][slot];
    if (numHistory_ > 0) m /= static_cast<float>(numHistory_);
    if (t - tIniF_[j] < MIN_BEAT_SEPARATION) {
      detectados_[j] = false;
    } else {
      detectados_[j] = averages_[j] > BandFactor(j) * m && averages_[j] > BandFloor(j);
      if (detectados_[j]) tIniF_[j] = t;
    }
    freqHistory_[j][circularHistory_] = averages_[j];
    AdvanceHistory();
  }
}

// Maps a frequency to a bin in the lower half of the spectrum, clamped at both ends. With 1024
// samples at 48000 Hz a bin is 46.875 Hz wide, so 93.75 Hz falls in bin 2 and 24000 Hz in bin 511.
int BeatDetection::freqToIndex(float freq) const {
  float range = static_cast<float>(sampleRange_);
  float halfBin = sampleRate_ / range * 0.5f;
  if (freq < halfBin) return 0;
  if (freq > sampleRate_ * 0.5f - halfBin) return sampleRange_ / 2 - 1;
  return static_cast<int>(freq / sampleRate_ * range);
}

float BeatDetection::calcAvg(float lowFreq, float hiFreq,
                             const std::vector<float>& spectrum) const {
  int low = freqToIndex(lowFreq);
  int high = freqToIndex(hiFreq);
  float sum = 0;
  for (int k = low; k <= high; ++k) sum += spectrum[k];
  return sum / static_cast<float>(high - low + 1);
}

bool BeatDetection::isRange(int low, int high, int threshold) const {
  int count = 0;
  for (int band = low; band <= high; ++band) {
    if (detectados_[band]) ++count;
  }
  return count >= threshold;
}

int BeatDetection::isKick() const {
  return isRange(1, std::min(totalBfLen_, 6), 2) ? kick : None;
}

int BeatDetection::isSnare() const {
  // With 27 bands this looks at bands 8 to 22 and needs 4 of them, from 14 / 3 in whole numbers.
  int low = std::min(totalBfLen_, 8);
  int high = totalBfLen_ - 5;
  return isRange(low, high, (high - low) / 3) ? snare : None;
}

int BeatDetection::isHat() const {
  return isRange(std::max(totalBfLen_ - 6, 0), totalBfLen_ - 1, 1) ? hithat : None;
}

engine::Routine BeatDetection::Kick() {
  THEKICK = 2;
  co_await engine::WaitSeconds{MIN_BEAT_SEPARATION};
  THEKICK = 1;
}

engine::Routine BeatDetection::Snare() {
  THESNARE = 2;
  co_await engine::WaitSeconds{MIN_BEAT_SEPARATION};
  THESNARE = 1;
  MOVE_DIR = engine::Vec2{};
}

engine::Routine BeatDetection::Hit() {
  THEHIT = 2;
  co_await engine::WaitSeconds{MIN_BEAT_SEPARATION};
  THEHIT = 1;
}

engine::Routine BeatDetection::Energy() {
  THEENERGY = 2;
  co_await engine::WaitSeconds{MIN_BEAT_SEPARATION};
  THEENERGY = 1;
}

}  // namespace game
