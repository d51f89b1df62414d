/*
 * Checks a game services client that keeps scores and unlocked achievements in files in a folder
 * and answers through callbacks. A launch builds the client over that folder, then calls
 * Configure, Activate and Authenticate in that order; reports are accepted only after a successful
 * sign-in. Launching again over the same folder shows what was saved, and the damage tests
 * overwrite one file between two launches.
 */
#include "engine/platform/game_services_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/detail/achievements_format.h"
#include "engine/platform/detail/leaderboard_format.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr const char* kBoard = "board";

class GameServicesClientTest : public ::testing::Test {
 protected:
  // A fresh launch over the folder, signed in unless offline.
  GameServicesClient& Launch(bool offline = false) {
    // emplace destroys the earlier client before building the next, as closing and restarting the
    // game would. The clock reads the fixture's now on each call, so a test can move time without
    // a new launch.
    client.emplace(GameServicesSetup{folder.path(), offline, [this] { return now; }});
    client->Configure(ClientConfiguration{.debugLog = false});
    client->Activate();
    client->Authenticate([](bool) {});
    return *client;
  }
  // The callback writes to a local, so it has to run before ReportScore returns; an empty result
  // means that it did not.
  std::optional<bool> Report(std::int64_t score) {
    std::optional<bool> result;
    client->ReportScore(score, kBoard, [&](bool ok) { result = ok; });
    return result;
  }
  std::vector<std::int64_t> Scores() const {
    std::vector<std::int64_t> scores;
    for (const ScoreEntry& e : client->Scores(kBoard)) scores.push_back(e.score);
    return scores;
  }

  TempFolder folder;
  std::int64_t now = 1714521600;
  std::optional<GameServicesClient> client;
};

// One way of starting up, and whether both the sign-in and a later score report should succeed.
struct SignInCase {
  bool activate;
  bool offline;
  bool success;
};

class SignInTest : public GameServicesClientTest,
                   public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTest, TheCallbackAlwaysArrives) {
  const SignInCase& c = GetParam();
  // The clock is left empty here, and a score must be accepted all the same.
  GameServicesClient services(GameServicesSetup{folder.path(), c.offline, {}});
  services.Configure(ClientConfiguration{.debugLog = false});
  if (c.activate) services.Activate();
  std::optional<bool> result;
  services.Authenticate([&](bool ok) { result = ok; });
  // The result stays empty if no callback comes, so this fails on silence as well as on a wrong
  // answer.
  EXPECT_EQ(result, c.success);
  std::optional<bool> report;
  services.ReportScore(3, kBoard, [&](bool ok) { report = ok; });
  EXPECT_EQ(report, c.success);
}

INSTANTIATE_TEST_SUITE_P(Modes, SignInTest,
                         ::testing::Values(SignInCase{true, false, true},
                                           SignInCase{true, true, false},
                                           SignInCase{false, false, false}));

TEST_F(GameServicesClientTest, KeepsTheBestHundredScoresBestFirstAcrossLaunches) {
  Launch();
  EXPECT_EQ(Report(0), true);
  EXPECT_EQ(Report(-1), false);
  // With the 0 from above this makes 101 scores, so 0 drops out. The second 50 then pushes out 1,
  // leaving 100 down to 2 with 50 twice.
  for (int score = 1; score <= 100; ++score) Report(score);
  // A later date is what tells the two scores of 50 apart.
  now += 60;
  Report(50);  // ties go after the earlier one
  ASSERT_EQ(client->Scores(kBoard).size(), 100u);
  Launch();
  std::vector<std::int64_t> scores = Scores();
  EXPECT_EQ(scores.front(), 100);
  EXPECT_EQ(scores.back(), 2);
  EXPECT_EQ(std::count(scores.begin(), scores.end(), 50), 2);
  // begin and end come from separate calls and the iterator is used afterwards, so this relies on
  // Scores returning a reference to one list.
  auto second = std::find_if(client->Scores(kBoard).begin(), client->Scores(kBoard).end(),
                             [](const ScoreEntry& e) { return e.score == 50; });
  EXPECT_EQ((second + 1)->date, now);
}

TEST_F(GameServicesClientTest, UnlocksAtFullProgressOnceAndRemembersIt) {
  Launch();
  std::vector<bool> results;
  auto note = [&](bool ok) { results.push_back(ok); };
  // Half progress is accepted but unlocks nothing, so a1 must be absent after the next launch.
  client->ReportProgress("a1", 50, note);
  client->ReportProgress("a2", 100, note);
  // The repeat comes 99 seconds later, and the saved date must still be that of the first unlock.
  now += 99;
  client->ReportProgress("a2", 100, note);
  client->ReportProgress("a3", -1, note);
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, false}));
  Launch();
  EXPECT_EQ(client->unlocked(), (UnlockedAchievements{{"a2", now - 99}}));
}

TEST_F(GameServicesClientTest, TheLeaderboardRequestIsTakenOnce) {
  Launch();
  client->ShowLeaderboard(kBoard);
  EXPECT_EQ(client->TakeLeaderboardRequest(), std::optional<std::string>(kBoard));
  EXPECT_EQ(client->TakeLeaderboardRequest(), std::nullopt);
}

// One damaged file: the test's name, the file to overwrite and the bytes put into it.
struct DamageCase {
  const char* name;
  const char* file;
  std::string bytes;
};

class DamagedFileTest : public GameServicesClientTest,
                        public ::testing::WithParamInterface<DamageCase> {};

// The other file and the settings beside it are untouched; the damaged one is kept aside.
TEST_P(DamagedFileTest, IsMovedAsideWithOneLineAndTheRestKept) {
  const DamageCase& c = GetParam();
  Launch();
  // Both files get good contents first, so the one left alone has something to lose.
  Report(42);
  client->ReportProgress("a1", 100, [](bool) {});
  TempFolder::Write(folder.Join(c.file), c.bytes);
  // Capturing starts right before the second launch, so the one line counted comes from loading
  // the damaged file.
  testing::internal::CaptureStderr();
  Launch();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(c.file), std::string::npos) << err;
  EXPECT_EQ(TempFolder::Read(folder.Join(std::string(c.file) + ".damaged-1")), c.bytes);
  // Exactly one of the two lists may be empty: a damaged leaderboard loses the 42 but keeps a1,
  // and damaged achievements do the reverse.
  bool boardDamaged = std::string(c.file) == "leaderboard";
  EXPECT_EQ(Scores().empty(), boardDamaged);
  EXPECT_EQ(client->unlocked().empty(), !boardDamaged);
}

// Several cases are written by the real serializers, so their layout is what the client expects
// and it is the values that must be refused, such as a negative score or a 1 listed ahead of a 2.
std::vector<DamageCase> DamageCases() {
  std::string good = SerializeLeaderboards({{kBoard, {{9, 5}}}});
  // 101 entries are one more than the hundred a board keeps.
  std::vector<ScoreEntry> tooMany(101, ScoreEntry{1, 1});
  return {
      {"garbage", "leaderboard", "\x01\x02 not a file"},
      {"truncated", "leaderboard", good.substr(0, good.size() - 3)},
      {"negative", "leaderboard", SerializeLeaderboards({{kBoard, {{-5, 1}}}})},
      {"unsorted", "leaderboard", SerializeLeaderboards({{kBoard, {{1, 1}, {2, 1}}}})},
      {"tooMany", "leaderboard", SerializeLeaderboards({{kBoard, tooMany}})},
      {"farFuture", "leaderboard", SerializeLeaderboards({{kBoard, {{1, 999999999999}}}})},
      {"emptyId", "achievements", SerializeAchievements({{"", 1}})},
      {"badDate", "achievements", SerializeAchievements({{"a", -1}})},
      {"altered", "achievements", "quibbo-achievements 1\n1:a 1\ncrc32 00000000\n"},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
