/*
 * Feeds synthetic clips with a known content to a BeatDetection and checks its band layout, its
 * histories and the flags it raises. The fixture puts a looping music source and the detector on
 * one object and runs the audio engine as a hook of the scene, so each frame moves the sound and
 * the detection on together. The flags are static values shared by all detectors, with 1 for down
 * and 2 for raised, while the last beat is a bit mask held by the detector.
 */
#include "game/audio/beat_detection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "support/scene_fixture.h"

namespace {

using engine::AudioClip;
using game::BeatDetection;

constexpr int kRate = 48000;

// Stereo clip of `seconds`, sample i of each channel given by `wave(i)`.
template <class Wave>
std::shared_ptr<const AudioClip> MakeClip(double seconds, Wave wave) {
  auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> samples(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i + 1] = wave(i);
  return AudioClip::FromSamples("test", 2, kRate, std::move(samples));
}

// A 60 Hz thump of 40 ms every half second, from the clip's start.
std::shared_ptr<const AudioClip> PulseTrain() {
  // Four seconds hold exactly eight pulses, so the rhythm stays even when the clip loops. A pulse
  // fills 1920 of every 24000 frames.
  return MakeClip(4.0, [](std::size_t i) {
    double t = std::fmod(static_cast<double>(i) / kRate, 0.5);
    return t < 0.04 ? static_cast<float>(0.8 * std::sin(2 * M_PI * 60 * t)) : 0.0f;
  });
}

// The audio engine is a member here and dies before the base class's scene, so the destructor
// destroys the objects first, while their engine still exists.
class BeatDetectionTest : public testing_support::SceneFixture {
 protected:
  explicit BeatDetectionTest(int rate = kRate) : audio(Options(rate)) {
    scene.AddService(audio);
    scene.AddHook(audio);
  }
  ~BeatDetectionTest() override { scene.DestroyAll(); }

  // Static, because it runs while the audio member is still being constructed from its result.
  static engine::AudioOptions Options(int rate) {
    engine::AudioOptions options;
    options.sampleRate = rate;
    return options;
  }

  // The "SoundManager" object with its looping music source and a detector on it.
  void BuildDetector(std::shared_ptr<const AudioClip> clip,
                     BeatDetection::beatmode mode = BeatDetection::beatmode::Frequency) {
    // The builder sets the two pointers, so the source can only be set up after Build returns.
    // With a null clip the source gets no clip and is not started, which suits tests that only
    // look at the detector's set-up.
    Build([&](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("SoundManager");
      music = &object.AddComponent<engine::AudioSource>();
      detector = &object.AddComponent<BeatDetection>();
      detector->beatMode = mode;
    });
    music->setLoop(true);
    if (clip) {
      music->setClip(std::move(clip));
      music->Play();
    }
  }

  engine::AudioEngine audio;
  engine::AudioSource* music = nullptr;
  BeatDetection* detector = nullptr;
};

struct RateCase {
  int rate;
  int octaves;
  int bands;
};

class BeatDetectionSetUp : public BeatDetectionTest,
                           public ::testing::WithParamInterface<RateCase> {
 protected:
  // GetParam is static, so it can be called here although the parameter interface is a later base
  // that is not constructed yet.
  BeatDetectionSetUp() : BeatDetectionTest(GetParam().rate) {}
};

// The expected bands are three per octave: 9 * 3 = 27, 8 * 3 = 24, 7 * 3 = 21.
TEST_P(BeatDetectionSetUp, OctavesAndBandsFollowTheOutputRate) {
  BuildDetector(nullptr);
  Frames(1);
  EXPECT_EQ(detector->octaves(), GetParam().octaves);
  EXPECT_EQ(detector->totalBfLen(), GetParam().bands);
}

INSTANTIATE_TEST_SUITE_P(Rates, BeatDetectionSetUp,
                         ::testing::Values(RateCase{48000, 9, 27}, RateCase{44100, 9, 27},
                                           RateCase{32000, 9, 27}, RateCase{22050, 8, 24},
                                           RateCase{16000, 8, 24}, RateCase{11025, 7, 21}));

TEST_F(BeatDetectionTest, BinMappingReadsBandsAtHalfTheirNominalFrequency) {
  BuildDetector(nullptr);
  Frames(1);
  struct Edge {
    float low, high;
    int lowBin, highBin;
  };
  // The bins follow frequency / 46.875 rounded down, at an output rate of 48000: 750 gives 16 and
  // 1000 gives 21.33, so 21. The top edge of 24000 would give 512 but is held at 511.
  for (Edge e : {Edge{0, 31.25f, 0, 0}, Edge{31.25f, 62.5f, 0, 1}, Edge{62.5f, 93.75f, 1, 2},
                 Edge{187.5f, 250, 4, 5}, Edge{750, 1000, 16, 21}, Edge{5000, 6000, 106, 128},
                 Edge{12000, 16000, 256, 341}, Edge{20000, 24000, 426, 511}}) {
    EXPECT_EQ(detector->freqToIndex(e.low), e.lowBin) << e.low;
    EXPECT_EQ(detector->freqToIndex(e.high), e.highBin) << e.high;
  }
  std::vector<float> spectrum(1024, 0.0f);
  // Both end bins count: (16 + ... + 21) / 6 = 18.5, whereas leaving out bin 21 would give 18.
  for (int k = 16; k <= 21; ++k) spectrum[k] = static_cast<float>(k);
  EXPECT_FLOAT_EQ(detector->calcAvg(750, 1000, spectrum), 18.5f);
}

TEST_F(BeatDetectionTest, NothingIsDetectedInTheFirstTwentiethOfASecond) {
  BuildDetector(PulseTrain(), BeatDetection::beatmode::Both);
  bool detected = false;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    if (scene.clock().time() < 0.05) {
      EXPECT_EQ(detector->lastBeat(), 0) << frame;
    }
    detected = detected || detector->lastBeat() != 0;
  }
  // The first pulse starts with the clip, so there is sound during the quiet stretch. This check
  // shows that the detector does work and was not merely idle.
  EXPECT_TRUE(detected);
}

TEST_F(BeatDetectionTest, BandZeroIsNeverCounted) {
  // A step of direct current: all its energy sits in bin 0.
  BuildDetector(MakeClip(2.0, [](std::size_t i) { return i > kRate ? 0.5f : 0.0f; }));
  bool bandOneDetected = false;
  for (int frame = 0; frame < 100; ++frame) {
    Frames(1);
    EXPECT_FALSE(detector->detectados(0));
    bandOneDetected = bandOneDetected || detector->detectados(1);
  }
  // The energy did reach band 0, so its missing detections come from it being skipped and not from
  // a lack of signal.
  EXPECT_GT(detector->averages(0), 0.01f);
  EXPECT_TRUE(bandOneDetected);
}

TEST_F(BeatDetectionTest, SilenceNeverDetects) {
  BuildDetector(MakeClip(1.0, [](std::size_t) { return 0.0f; }), BeatDetection::beatmode::Both);
  // Runs about two seconds over a one-second clip, so the loop point is covered as well.
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    ASSERT_EQ(detector->lastBeat(), 0) << frame;
  }
  EXPECT_EQ(BeatDetection::THEKICK, 1);
  EXPECT_EQ(BeatDetection::THEENERGY, 1);
}

TEST_F(BeatDetectionTest, NoClipLeavesHistoriesAndFlagsAlone) {
  BuildDetector(nullptr, BeatDetection::beatmode::Both);
  Frames(30);
  EXPECT_EQ(detector->lastBeat(), 0);
  EXPECT_EQ(detector->numHistory(), 0);
  EXPECT_EQ(detector->circularHistory(), 0);
}

TEST_F(BeatDetectionTest, SharedHistoryAdvancesOncePerBandAndOncePerEnergyRun) {
  BuildDetector(PulseTrain(), BeatDetection::beatmode::Both);
  Frames(1);
  EXPECT_EQ(detector->numHistory(), 27);  // 26 bands from band 1, then the energy run first
  EXPECT_EQ(detector->circularHistory(), 27);
  Frames(1);
  // Two frames make 54 entries, but the history holds 43: the count stops there while the write
  // position wraps to 11.
  EXPECT_EQ(detector->numHistory(), 43);
  EXPECT_EQ(detector->circularHistory(), 54 % 43);
}

TEST_F(BeatDetectionTest, TwoKicksInsideTheSeparationSetTheFlagBackEarly) {
  BuildDetector(nullptr);
  Frames(1);
  detector->StartRoutine(detector->Kick());
  // The routine runs up to its first wait inside StartRoutine, so the flag is up before any frame
  // has passed.
  EXPECT_EQ(BeatDetection::THEKICK, 2);
  Frames(2);
  detector->StartRoutine(detector->Kick());
  Frames(1);  // the first wait ends while the second is still running
  EXPECT_EQ(BeatDetection::THEKICK, 1);
  detector->StartRoutine(detector->Snare());
  BeatDetection::MOVE_DIR = engine::Vec2{3, 4};
  Frames(3);
  EXPECT_EQ(BeatDetection::THEKICK, 1);
  EXPECT_EQ(BeatDetection::THESNARE, 1);
  // The routines that end during these frames also put the move direction back to zero.
  EXPECT_EQ(BeatDetection::MOVE_DIR.get(), engine::Vec2{});
}

TEST_F(BeatDetectionTest, EnergyModeFollowsAPulseTrainAndRaisesOnlyTheEnergyFlag) {
  BuildDetector(PulseTrain(), BeatDetection::beatmode::Energy);
  std::vector<double> beats;
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    EXPECT_EQ(BeatDetection::THEKICK, 1);
    // Other bits may be set in the mask, so the energy bit is tested alone.
    if (detector->lastBeat() & BeatDetection::energy) {
      EXPECT_EQ(BeatDetection::THEENERGY, 2);
      beats.push_back(scene.clock().time());
    }
  }
  // 240 frames cover about four seconds and eight pulses; one may be missed. The remainder below
  // accepts only beats after a pulse: one at 0.49 s would fail.
  ASSERT_GE(beats.size(), 7u);
  // One beat per pulse, each within a few frames of its pulse.
  for (double t : beats) EXPECT_LT(std::fmod(t, 0.5), 0.1) << t;
}

}  // namespace
