#pragma once
// Listens to the music source on its own object and raises the class-level kick, snare, hi-hat
// and energy flags for a twentieth of a second, so spike balls throb and particles jump.
#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/static_value.h"
#include "engine/core/vec2.h"

namespace game {

class BeatDetection : public engine::Component {
 public:
  enum class beatmode { Energy = 0, Frequency = 1, Both = 2 };
  enum beatType { None = 0, kick = 1, snare = 2, hithat = 4, energy = 8 };

  static constexpr int MAX_FRQSEC = 50;
  static constexpr int LINEAR_OCTAVE_DIVISIONS = 3;
  static constexpr int HISTORY_LENGTH = 43;
  static constexpr int MAX_HISTORY = 500;
  static constexpr float MIN_BEAT_SEPARATION = 0.05f;

  // 1 idle, 2 raised.
  static engine::StaticValue<int> THEKICK;
  static engine::StaticValue<int> THESNARE;
  static engine::StaticValue<int> THEHIT;
  static engine::StaticValue<int> THEENERGY;
  static engine::StaticValue<engine::Vec2> MOVE_DIR;

  beatmode beatMode = beatmode::Energy;
  int numSamples = 1024;
  int minFrequency = 60;

  int isBeat();
  bool isBeatEnergy();
  void isBeatFrequency();
  int isKick() const;
  int isSnare() const;
  int isHat() const;
  bool isRange(int low, int high, int threshold) const;
  float calcAvg(float lowFreq, float hiFreq, const std::vector<float>& spectrum) const;
  int freqToIndex(float freq) const;
  void setUpFrequency();

  // Members, though they touch only class-level flags, so their frames live in the scene's blocks.
  engine::Routine Kick();
  engine::Routine Snare();
  engine::Routine Hit();
  engine::Routine Energy();

  // Set-up: the source, the buffers, the sample rate and the band layout.
  void OnStart() override;
  void OnFrame() override;

  // The bit set of the last analysed frame.
  int lastBeat() const { return lastBeat_; }
  int octaves() const { return octaves_; }
  int totalBfLen() const { return totalBfLen_; }
  int numHistory() const { return numHistory_; }
  int circularHistory() const { return circularHistory_; }
  float averages(int band) const { return averages_[band]; }
  bool detectados(int band) const { return detectados_[band]; }

 private:
  float now() const;
  float BandFactor(int band) const;
  float BandFloor(int band) const;
  void AdvanceHistory();

  engine::AudioSource* audio_ = nullptr;
  int lastBeat_ = None;
  std::vector<float> spectrum0_, spectrum1_, frames0_, frames1_;
  float sampleRate_ = 0;
  int sampleRange_ = 0;
  int historyLength_ = HISTORY_LENGTH;
  int numHistory_ = 0;
  int circularHistory_ = 0;
  std::vector<float> energyHistory_ = std::vector<float>(MAX_HISTORY);
  std::vector<float> mediasHistory_ = std::vector<float>(MAX_HISTORY);
  int octaves_ = 0;
  int avgPerOctave_ = LINEAR_OCTAVE_DIVISIONS;
  int totalBfLen_ = 0;
  std::array<float, MAX_FRQSEC> averages_{};
  std::vector<std::array<float, MAX_HISTORY>> freqHistory_ =
      std::vector<std::array<float, MAX_HISTORY>>(MAX_FRQSEC);
  std::array<bool, MAX_FRQSEC> detectados_{};
  float tIni_ = 0;
  std::array<float, MAX_FRQSEC> tIniF_{};
};

}  // namespace game
