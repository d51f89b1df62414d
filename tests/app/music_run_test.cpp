// The game run headless with a player's music folder: --song picks a track or a built-in song,
// the summary names the song and counts the kick flag's rises, and a track's run is the same
// every time.
#include <gtest/gtest.h>

#include "quibbo_run.h"
#include "support/track_maker.h"

namespace {

using testing_support::FreshFolder;
using testing_support::QuibboRun;
using testing_support::TrackMaker;

std::vector<std::string> Headless(const std::string& music, std::vector<std::string> args) {
  std::vector<std::string> all = {"--headless", "--autoplay",        "--seconds", "20",
                                  "--data-dir", FreshFolder("data"), "--music",   music};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

TEST(MusicRunTest, TheSongNamedPlaysAndTheLevelCountsItsKicks) {
  std::string music = FreshFolder("music");
  ASSERT_EQ(TrackMaker::Write(music + "/kicks.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 4.0, 44100),
            "");
  for (std::string song : {"kicks.flac", "default"}) {
    SCOPED_TRACE(song);
    QuibboRun first = QuibboRun::Start(Headless(music, {"--song", song}));
    QuibboRun second = QuibboRun::Start(Headless(music, {"--song", song, "--mute"}));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto facts = first.RunFacts();
    EXPECT_EQ(facts["song"], "\"" + song + "\"");
    EXPECT_GT(std::stoi(facts["kicks"]), 10) << first.out;
    EXPECT_EQ(facts, second.RunFacts());
  }
}

TEST(MusicRunTest, AnUnknownSongIsABadArgument) {
  QuibboRun run = QuibboRun::Start(Headless(FreshFolder("music"), {"--song", "nothing.ogg"}));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("no song named 'nothing.ogg'"), std::string::npos) << run.err;
}

}  // namespace
