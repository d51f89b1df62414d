/*
 * Decodes tracks from disk through the streams their clips open and checks the sound, looping,
 * restarting and what happens when the file changes underneath. The fixture writes one file, lets
 * a TrackLibrary find it and hands back its clip. Tests then read the stream directly or play the
 * clip through a Mixer, comparing with TrackMaker::Render or with silence.
 */
#include "engine/audio/track/detail/track_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/sound_source.h"
#include "engine/audio/track/track_library.h"
#include "support/temp_folder.h"
#include "support/track_maker.h"
#include "test_signals.h"

namespace {

using engine::TrackLibrary;
using testing_support::TrackMaker;

constexpr int kWavPcm16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Loudness over all samples of both channels, summed in double so long buffers lose little
// precision. The input must not be empty, as the mean would divide by zero.
double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Keeps the folder alive for the whole test, because streams read the file long after Track has
// returned. The library is local to Track, so the clip has to work without it.
class TrackStreamTest : public ::testing::Test {
 protected:
  // The one track of the folder, after writing it as `name`.
  std::shared_ptr<const engine::AudioClip> Track(const std::string& name, int format,
                                                 double seconds, int rate) {
    // EXPECT is used here because the fatal ASSERT macros only compile in functions that return
    // void.
    EXPECT_EQ(TrackMaker::Write(folder.Join(name), format, seconds, rate), "");
    engine::LibraryOptions options;
    options.folder = folder.path();
    options.waitForDecoder = true;
    TrackLibrary library(options);
    // Exactly one track is expected, so a test that calls Track again must empty the folder first.
    EXPECT_EQ(library.tracks().size(), 1u);
    return library.tracks().empty() ? nullptr : library.tracks()[0].clip;
  }

  TempFolder folder;
};

TEST_F(TrackStreamTest, AWavAtTheOutputRateDecodesToTheSynthesisedSamples) {
  auto clip = Track("kicks.wav", kWavPcm16, 1.0, 48000);
  ASSERT_EQ(clip->samples(), 48000);
  std::vector<float> decoded(2 * 48000);
  clip->OpenStream()->Read(decoded.data(), 48000);
  std::vector<float> made = TrackMaker::Render(1.0, 48000);
  // The tolerance is two steps of 16-bit audio, 2 / 32768, enough for rounding to PCM and back.
  for (std::size_t i = 0; i < made.size(); ++i) ASSERT_NEAR(decoded[i], made[i], 1.0 / 16384) << i;
}

// Each format, at another rate and at the output rate, played by a looping source through the mixer
// for longer than the track: as loud as the synthesised original all along.
TEST_F(TrackStreamTest, EveryFormatPlaysThroughTheMixerAndLoops) {
  std::vector<float> made = TrackMaker::Render(1.0, 48000);
  for (const auto& format : TrackMaker::Formats()) {
    // Opus keeps only its own rates; 24 kHz converts as 44.1 kHz does.
    int other = std::string(format.extension) == ".opus" ? 24000 : 44100;
    for (int rate : {other, 48000}) {
      SCOPED_TRACE(std::string(format.extension) + " at " + std::to_string(rate));
      // Clears the file of the previous rate or format, which would otherwise make the library
      // list more than one track.
      std::filesystem::remove_all(folder.path());
      std::filesystem::create_directory(folder.path());
      auto clip = Track(std::string("kicks") + format.extension, format.format, 1.0, rate);
      ASSERT_TRUE(clip);
      engine::Mixer mixer(48000);
      engine::SoundSource source;
      mixer.Add(source);
      source.setLoop(true);
      source.setClip(clip);
      source.Play();
      // Three passes of 24000 frames make 72000, against a track of 48000, so the last pass is
      // heard only if the source looped. Loudness is compared instead of samples because lossy
      // formats don't return the exact values.
      for (int pass = 0; pass < 3; ++pass) {
        std::vector<float> heard = audio_test::MixFrames(mixer, 24000);
        EXPECT_NEAR(Rms(heard), Rms(made), 0.25 * Rms(made)) << pass;
      }
      EXPECT_TRUE(source.isPlaying());
    }
  }
}

TEST_F(TrackStreamTest, AFileCutShortWhilePlayingEndsTheTrackWithOneLine) {
  auto clip = Track("kicks.wav", kWavPcm16, 2.0, 48000);
  auto stream = clip->OpenStream();
  std::vector<float> out(2 * 4800);
  // Gets the stream going while the file is still whole, so the cut hits a track that is already
  // playing.
  stream->Read(out.data(), 4800);
  testing::internal::CaptureStderr();
  std::filesystem::resize_file(folder.Join("kicks.wav"), 2000);
  // Far past the file's end: the read must come back, in silence once the ring is spent.
  for (int i = 0; i < 30; ++i) stream->Read(out.data(), 4800);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(dynamic_cast<engine::TrackStream&>(*stream).ended());
  EXPECT_EQ(Rms(out), 0.0);
  EXPECT_NE(errors.find("cut short"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
}

TEST_F(TrackStreamTest, AFileRemovedWhilePlayingPlaysOnAndAFileGoneBeforeIsSilent) {
  auto clip = Track("kicks.wav", kWavPcm16, 1.0, 48000);
  auto playing = clip->OpenStream();
  // On POSIX systems a removed file stays readable through handles that are already open, and the
  // playing stream relies on this.
  std::filesystem::remove(folder.Join("kicks.wav"));
  std::vector<float> out(2 * 48000);
  // Each pass reads the track's full length, so passes two and three need the stream to go back to
  // the start of a file that no longer has a name.
  for (int pass = 0; pass < 3; ++pass) {
    playing->Read(out.data(), 48000);
    EXPECT_GT(Rms(out), 0.01) << pass;
  }
  testing::internal::CaptureStderr();
  // Opening fails with a message but still returns a stream, so the caller can read from it as
  // usual and gets silence.
  auto gone = clip->OpenStream();
  std::string errors = testing::internal::GetCapturedStderr();
  gone->Read(out.data(), 48000);
  EXPECT_EQ(Rms(out), 0.0);
  EXPECT_NE(errors.find("cannot play the track kicks.wav"), std::string::npos) << errors;
}

// The 44.1 kHz file is converted to 48 kHz, and the match is exact, so Seek(0) must also clear
// whatever decoding and rate conversion carried over from the first read. 30000 of 48000 frames
// puts the restart in the middle of the track.
TEST_F(TrackStreamTest, StartingAgainPlaysTheSameSamplesFromTheStart) {
  auto clip = Track("kicks.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1.0, 44100);
  auto stream = clip->OpenStream();
  std::vector<float> first(2 * 30000), again(2 * 30000);
  stream->Read(first.data(), 30000);
  stream->Seek(0);
  stream->Read(again.data(), 30000);
  EXPECT_EQ(first, again);
}

}  // namespace
