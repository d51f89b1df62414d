/*
 * Holds the song catalogue to its limits: distinct names and tempos, length, star rating, shared
 * clips and level. The last test then plays each song to the beat detector through ScoreSong,
 * which ties the composed drums to what the detector can pick up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "beat_score.h"
#include "engine/audio/synth/sequencer.h"
#include "game/assets/songs/song_catalogue.h"

namespace {

using game::SongCatalogue;

TEST(SongCatalogue, OffersEightDistinctLoopsWithTheDefaultFirst) {
  auto entries = SongCatalogue::Entries();
  // An ASSERT, because the next line reads the first entry.
  ASSERT_GE(entries.size(), 8u);
  EXPECT_STREQ(entries[0].name, "default");
  std::set<std::string> names;
  std::set<float> tempos;
  for (const auto& entry : entries) {
    engine::Song song = entry.compose();
    names.insert(entry.name);
    tempos.insert(song.tempo);
    EXPECT_GE(song.seconds(), 60.0) << entry.name;
    EXPECT_GE(song.tempo, 90.0f) << entry.name;
    EXPECT_LE(song.tempo, 150.0f) << entry.name;
    EXPECT_GE(entry.stars, 1) << entry.name;
    EXPECT_LE(entry.stars, 3) << entry.name;
  }
  EXPECT_EQ(names.size(), entries.size());
  // Sets drop duplicates, so equal sizes mean that no two songs share a tempo.
  EXPECT_EQ(tempos.size(), entries.size());
}

TEST(SongCatalogue, ClipsAreNamedAfterTheSongAndMadeOnce) {
  auto clip = SongCatalogue::ClipFor("night_drive");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "night_drive");
  EXPECT_TRUE(clip->isStreamed());
  EXPECT_EQ(clip->channels(), 2);
  // Compares pointers: a second request must return the very same clip.
  EXPECT_EQ(SongCatalogue::ClipFor("night_drive"), clip);
  EXPECT_EQ(SongCatalogue::ClipFor("no such song"), nullptr);
}

// Every song leaves the mixer's headroom for effects on top of it.
TEST(SongCatalogue, SongsPeakWellUnderFullScale) {
  for (const auto& entry : SongCatalogue::Entries()) {
    auto clip = SongCatalogue::ClipFor(entry.name);
    auto stream = clip->OpenStream();
    // Room for 4800 stereo frames; samples() counts frames, hence the factor of 2 in the mean
    // below.
    std::vector<float> block(2 * 4800);
    float peak = 0;
    double energy = 0;
    for (std::int64_t done = 0; done < clip->samples(); done += 4800) {
      stream->Read(block.data(), 4800);
      for (float s : block) {
        peak = std::max(peak, std::fabs(s));
        energy += static_cast<double>(s) * s;
      }
    }
    double rms = std::sqrt(energy / (2.0 * static_cast<double>(clip->samples())));
    EXPECT_LT(peak, 0.68f) << entry.name;
    // A lower bound too, since a nearly silent song would pass the peak check.
    EXPECT_GT(rms, 0.05) << entry.name;
  }
}

// The detector, exactly as the game runs it, against each song's own drum hits over 15 s.
TEST(SongBeats, KicksAndSnaresRaiseTheirFlagsOnTime) {
  for (const auto& entry : SongCatalogue::Entries()) {
    // Every song lasts at least 60 s, so 15 s stays within the first pass of the loop.
    beat_test::BeatScore score = beat_test::ScoreSong(entry.compose(), 48000, 15.0);
    EXPECT_GE(score.kick.onsets, 10) << entry.name;
    // A detector that never raises has a far share of 0 and would pass that check; the hit share
    // is what catches it.
    EXPECT_GE(score.kick.hitShare(), 0.8) << entry.name;
    EXPECT_LE(score.kick.farShare(), 0.2) << entry.name;
    EXPECT_GE(score.snare.onsets, 8) << entry.name;
    EXPECT_GE(score.snare.hitShare(), 0.8) << entry.name;
    EXPECT_LE(score.snare.farShare(), 0.2) << entry.name;
  }
}

}  // namespace
