// The road of one run through the whole game scene, headless: launch, title, play, the first
// tap, a live run with its chunks, particles, splits, goal lines, hazards and pick-ups, the game
// over a second after the last ball, share, the pickers, retry, pause and replay. Buttons are
// pressed where they are drawn, through the event router; taps go through the input layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "app/bot/autoplay.h"
#include "app/bot/button_locator.h"
#include "engine/core/frame_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/static_value.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/share_bridge.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/hazards/cross.h"
#include "game/hazards/laser_turret.h"
#include "game/hazards/spikle.h"
#include "game/pickups/powerup_generator.h"
#include "game/pickups/powerup_pick_effect.h"
#include "game/scene/game_scene.h"
#include "game/services/facebook_manager.h"
#include "game/services/game_center_manager.h"
#include "game/ui/canvas_pos_transition.h"
#include "game/ui/gui_manager.h"
#include "game/world/background_chunk.h"
#include "game/world/block_chunk.h"
#include "support/temp_folder.h"

namespace {

using game::GameManager;
using game::GuiManager;
using game::HeroManager;

constexpr float kDelta = 1.0f / 60;
// Frames for a screen to slide in and settle before its buttons are pressed.
constexpr int kSettle = 40;
// The bot plays runs until the road's live steps have all been seen, up to this many frames.
constexpr int kPlayBudget = 60 * 60 * 8;

// What the live part of the road has shown so far, over every run played.
struct Seen {
  int chunks = 0;
  bool strips = false;
  bool collected = false;
  bool split = false;
  bool scored = false;
  bool hazards = false;
  bool pickup = false;
  bool banner = false;
  bool all() const {
    return chunks >= 2 && strips && collected && split && scored && hazards && pickup && banner;
  }
};

// Sees the screens between the start steps and the frame steps, and counts the title's showings.
class ScreenWatch : public engine::FrameHook {
 public:
  void OnInput(float) override {
    preloadBeforeTitle |= GuiManager::isPreloadShow && !GuiManager::isPortadaShow && titles == 0;
  }
  void OnFrameEnd(float) override {
    if (GuiManager::isPortadaShow && !title_) ++titles;
    title_ = GuiManager::isPortadaShow;
  }

  bool preloadBeforeTitle = false;
  int titles = 0;

 private:
  bool title_ = false;
};

class RoadOfOneRunTest : public ::testing::Test {
 protected:
  RoadOfOneRunTest() {
    engine::StaticValueRegistry::ResetAll();
    engine::RuntimeOptions options;
    options.dataDir = data_.path();
    options.mute = true;
    options.seed = 3;
    runtime_.emplace(options);
    scene().SetBuilder(game::GameScene::Build);
    scene().Load();
    scene().AddHook(watch_);
    locator_.emplace(scene(), scene().Service<engine::UiSystem>());
    bot_.emplace(scene());
  }
  ~RoadOfOneRunTest() override {
    bot_.reset();
    locator_.reset();
    scene().RemoveHook(watch_);
    runtime_.reset();
    engine::StaticValueRegistry::ResetAll();
  }

  engine::Scene& scene() { return runtime_->scene(); }
  double now() { return scene().clock().time(); }

  void Frame(bool tap = false) {
    engine::Input& input = scene().input();
    input.BeginFrame();
    if (tap) {
      input.KeyPress(engine::Key::Space);
      input.KeyRelease(engine::Key::Space);
    }
    scene().RunFrame(kDelta);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Clicks the button where it is drawn; false when nothing pressable is there.
  bool Press(const std::string& name) {
    auto at = locator_->Find(name);
    if (!at) return false;
    engine::Vec2 pixel{static_cast<float>(at->first), static_cast<float>(at->second)};
    engine::Input& input = scene().input();
    input.BeginFrame();
    input.PointerPress(pixel);
    input.PointerRelease(pixel);
    scene().RunFrame(kDelta);
    return true;
  }

  // The run is armed: music on, title gone, one ball held still, waiting for the first tap.
  void ExpectArmed() {
    GameManager* run = GameManager::instance();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->flagEnabled);
    EXPECT_FALSE(run->flagReady);
    EXPECT_FALSE(run->running());
    EXPECT_FALSE(GuiManager::isPortadaShow);
    EXPECT_FALSE(GuiManager::isGameOverShow);
    EXPECT_TRUE(game::SoundManager::instance()->musicSource->isPlaying());
    EXPECT_EQ(run->score, 0);
    ExpectOneBallHeldStill();
  }

  void ExpectOneBallHeldStill() {
    const auto& balls = HeroManager::instance()->heroes();
    ASSERT_EQ(balls.size(), 1u);
    engine::Vec3 before = balls[0]->transform().position();
    Frames(20);
    ASSERT_EQ(HeroManager::instance()->heroes().size(), 1u);
    engine::Vec3 after = HeroManager::instance()->heroes()[0]->transform().position();
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
  }

  // Starts the run with a tap through the input layer.
  void FirstTap() {
    Frame(true);
    Frames(2);
    ASSERT_TRUE(GameManager::instance()->running());
  }

  void Observe(Seen& seen) {
    seen.chunks = std::max(seen.chunks, int(game::BlockChunk::COUNT));
    seen.strips = seen.strips || !scene().FindObjectsOfType<game::BackgroundChunk>().empty();
    // A collected particle is gone within its frame; the ball that took it has grown.
    std::map<const game::Hero*, float> grows;
    for (const game::Hero* ball : HeroManager::instance()->heroes()) {
      auto before = grows_.find(ball);
      seen.collected |= before != grows_.end() && ball->grow > before->second;
      grows[ball] = ball->grow;
    }
    grows_ = std::move(grows);
    seen.split = seen.split || HeroManager::instance()->heroes().size() >= 2;
    seen.scored = seen.scored || GameManager::instance()->score > 0;
    seen.hazards = seen.hazards || !scene().FindObjectsOfType<game::LaserTurret>().empty() ||
                   !scene().FindObjectsOfType<game::Spikle>().empty() ||
                   !scene().FindObjectsOfType<game::Cross>().empty();
    seen.pickup = seen.pickup || !scene().FindObjectsOfType<game::PowerupPickEffect>().empty();
    for (auto* slide : scene().FindObjectsOfType<game::CanvasPosTransition>(true)) {
      seen.banner |= slide->gameObject().activeInHierarchy();
    }
  }

  // A skin pick-up on the leading ball, for when the bot has gone two minutes of play without one.
  void DropSkinPickupOnTheBall() {
    game::PowerupGenerator* pickups = game::PowerupGenerator::instance();
    ASSERT_FALSE(pickups->collection.empty());
    game::Hero* ball = HeroManager::instance()->heroes().front();
    scene().Instantiate(*pickups->collection[0], ball->transform().position());
  }

  // The bot taps until the last ball is gone; then the game over must come 1 s of game time
  // later with the score and the best.
  void PlayToGameOver(Seen& seen, int& budget) {
    bool forced = false;
    double lostAt = -1;
    while (lostAt < 0 && budget-- > 0) {
      std::optional<app::Tap> tap = bot_->NextTap();
      Frame(tap && !tap->click);
      Observe(seen);
      if (!seen.pickup && !forced && budget < kPlayBudget * 3 / 4 &&
          !HeroManager::instance()->heroes().empty() && GameManager::instance()->running()) {
        DropSkinPickupOnTheBall();
        forced = true;
      }
      if (HeroManager::instance()->heroes().empty()) lostAt = now();
    }
    ASSERT_GE(lostAt, 0) << "the bot's run never ended";
    EXPECT_FALSE(GameManager::instance()->flagEnabled);
    while (!GuiManager::isGameOverShow && now() - lostAt < 2) Frame();
    ASSERT_TRUE(GuiManager::isGameOverShow);
    EXPECT_NEAR(now() - lostAt, GameManager::kGameOverDelay, 1.5 * kDelta);
    Frames(kSettle);
    GameManager* run = GameManager::instance();
    EXPECT_GE(run->best, run->score);
    EXPECT_EQ(scene().Service<engine::SettingsStore>().GetInt("best", 0), run->best);
    EXPECT_EQ(TextOf("txtScore"), std::to_string(run->score));
    EXPECT_EQ(TextOf("txtBest"),
              run->isnewscore ? "NEW BEST!" : "BEST: " + std::to_string(run->best));
  }

  std::string TextOf(const char* name) {
    engine::GameObject* object = scene().Find(name);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(none)";
  }

  void StartNextRunWithRetry() {
    ASSERT_TRUE(Press("btn-go-retry"));
    Frames(2);
    EXPECT_EQ(game::BlockChunk::COUNT, 0);
    ExpectArmed();
    FirstTap();
  }

  TempFolder data_;
  std::optional<engine::Runtime> runtime_;
  ScreenWatch watch_;
  std::optional<app::ButtonLocator> locator_;
  std::optional<app::Autoplay> bot_;
  std::map<const game::Hero*, float> grows_;
};

TEST_F(RoadOfOneRunTest, FromLaunchThroughPlayGameOverShareAndRetryToReplay) {
  // First launch: the preload screen, then the title once the services are ready.
  Frames(1);
  EXPECT_TRUE(watch_.preloadBeforeTitle);
  int waited = 0;
  while (!GuiManager::isPortadaShow && waited++ < 600) Frame();
  ASSERT_TRUE(GuiManager::isPortadaShow);
  EXPECT_FALSE(GuiManager::isPreloadShow);
  EXPECT_TRUE(game::GameCenterManager::isReady);
  EXPECT_TRUE(GuiManager::instance()->isReady);
  EXPECT_TRUE(game::FacebookManager::isReady);
  EXPECT_FALSE(GameManager::instance()->flagEnabled);
  ExpectOneBallHeldStill();

  // Play: the scene reloads and the run is armed.
  Frames(kSettle);
  ASSERT_TRUE(Press("btnPortadaPlay"));
  Frames(2);
  EXPECT_EQ(game::BlockChunk::T_FIRST_TIME, 1) << "the next chunk is the run's first";
  ExpectArmed();
  Frame();
  EXPECT_FALSE(GameManager::instance()->flagReady) << "a frame without a tap does not start";
  FirstTap();

  // Live runs, retried until every live step of the road has shown.
  Seen seen;
  int budget = kPlayBudget;
  PlayToGameOver(seen, budget);
  while (!seen.all() && budget > 0) {
    StartNextRunWithRetry();
    PlayToGameOver(seen, budget);
  }
  EXPECT_GE(seen.chunks, 2);
  EXPECT_TRUE(seen.strips);
  EXPECT_TRUE(seen.collected);
  EXPECT_TRUE(seen.split);
  EXPECT_TRUE(seen.scored);
  EXPECT_TRUE(seen.hazards);
  EXPECT_TRUE(seen.pickup);
  EXPECT_TRUE(seen.banner);

  // Share: the screenshot lands in the data directory and goes to the share sheet.
  ASSERT_TRUE(Press("btn-go-share"));
  Frames(60);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data_.path()) / "screenshot.png"));
  const auto& calls = scene().Service<engine::ShareBridge>().calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "startActivity"), calls.end());

  // The pickers open over the game over and close again.
  for (const char* picker : {"skins", "songs"}) {
    SCOPED_TRACE(picker);
    std::string open = std::string("btn-go-") + picker;
    std::string close = std::string("btn-panel-") + picker + "-close";
    ASSERT_TRUE(Press(open));
    Frames(kSettle);
    EXPECT_FALSE(locator_->Find("btn-go-retry")) << "the picker covers the game over";
    ASSERT_TRUE(Press(close));
    Frames(kSettle);
    EXPECT_TRUE(locator_->Find("btn-go-retry"));
  }

  // Retry, then pause and replay: armed again each time.
  StartNextRunWithRetry();
  Frames(30);
  ASSERT_TRUE(Press("btnHudPause"));
  Frames(kSettle);
  EXPECT_EQ(scene().clock().timeScale(), 0);
  EXPECT_FALSE(GameManager::instance()->running());
  ASSERT_TRUE(Press("btnPauseReplay"));
  Frames(2);
  EXPECT_GT(scene().clock().timeScale(), 0);
  ExpectArmed();
  EXPECT_EQ(watch_.titles, 1) << "the title shows once per process";
}

}  // namespace
