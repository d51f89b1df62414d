// The offscreen picture of two seeded runs at the title, in play and at game over, against the
// committed fingerprints in picture_hashes.txt. To regenerate them after a change meant to alter
// the pictures: scripts/rehash.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "app/bot/button_locator.h"
#include "app/drivers/headless_driver.h"
#include "engine/core/static_value.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_system.h"
#include "game/scene/game_scene.h"
#include "support/content_hash.h"
#include "support/hash_book.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ContentHash;
using testing_support::HashBook;

constexpr int kPictureWait = 3600;

struct SeededRun {
  const char* name;
  std::uint64_t seed;
  // Frames between taps in play, kept up until the run ends.
  int tapEvery;
  // Frames after the first tap of play at which the picture of play is taken.
  int playAt;
};

void PrintTo(const SeededRun& run, std::ostream* out) {
  *out << run.name;
}

// Every run starts from a fresh process's class-level values and leaves them fresh.
struct FreshStatics {
  FreshStatics() { engine::StaticValueRegistry::ResetAll(); }
  ~FreshStatics() { engine::StaticValueRegistry::ResetAll(); }
};

class PictureHashTest : public ::testing::TestWithParam<SeededRun> {
 protected:
  PictureHashTest() : runtime_(Options(GetParam().seed, data_.path())) {
    runtime_.scene().SetBuilder(&game::GameScene::Build);
    runtime_.scene().Load();
  }

  static engine::RuntimeOptions Options(std::uint64_t seed, const std::string& dataDir) {
    engine::RuntimeOptions options;
    options.seed = seed;
    options.dataDir = dataDir;
    options.mute = true;
    return options;
  }

  void Frame(std::optional<app::Tap> tap = std::nullopt) {
    runtime_.scene().input().BeginFrame();
    if (tap) app::HeadlessDriver::Feed(*tap, runtime_.scene().input());
    runtime_.scene().RunFrame(app::HeadlessDriver::kFrameDelta);
    ++frame_;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Steps until the named button can be pressed; none when it never could.
  std::optional<std::pair<int, int>> WaitFor(const char* button) {
    app::ButtonLocator buttons(runtime_.scene(), runtime_.scene().Service<engine::UiSystem>());
    for (int i = 0; i < kPictureWait; ++i) {
      if (auto at = buttons.Find(button)) return at;
      Frame();
    }
    return std::nullopt;
  }
  // Draws the next frame as a screenshot would and books or checks its fingerprint.
  void Picture(const std::string& moment) {
    runtime_.renderer().setDrawEveryFrame(true);
    Frame();
    runtime_.renderer().setDrawEveryFrame(false);
    engine::PixelBuffer pixels = runtime_.renderer().ReadPixels();
    ContentHash hash;
    hash.Add(pixels.width());
    hash.Add(pixels.height());
    hash.Add(pixels.data(), static_cast<std::size_t>(pixels.pitch()) * pixels.height());
    book_.Check(std::string(GetParam().name) + " " + moment + " frame " + std::to_string(frame_),
                hash.value());
  }

  FreshStatics fresh_;
  TempFolder data_;
  engine::Runtime runtime_;
  HashBook book_{std::string(QUIBBO_SOURCE_DIR) + "/tests/app/picture_hashes.txt"};
  long frame_ = 0;
};

TEST_P(PictureHashTest, TitlePlayAndGameOverDrawTheBookedPictures) {
  const SeededRun& run = GetParam();
  auto play = WaitFor("btnPortadaPlay");
  ASSERT_TRUE(play) << "the title shows no play button";
  Frames(60);
  Picture("title");
  Frame(app::Tap{play});
  Frames(60);
  app::ButtonLocator buttons(runtime_.scene(), runtime_.scene().Service<engine::UiSystem>());
  for (int played = 0; !buttons.Find("btn-go-retry"); ++played) {
    ASSERT_LT(played, kPictureWait) << "the run never ended";
    if (played == run.playAt) Picture("play");
    Frame(played % run.tapEvery == 0 ? std::optional<app::Tap>(app::Tap{}) : std::nullopt);
  }
  Frames(60);
  Picture("game over");
}

INSTANTIATE_TEST_SUITE_P(Seeds, PictureHashTest,
                         ::testing::Values(SeededRun{"seed1", 1, 36, 400},
                                           SeededRun{"seed2", 2, 30, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
