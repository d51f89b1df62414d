// The whole game scene, headless: each play event is made to happen to the run's ball, and a
// watch on the sound manager's effect sources tells which clip each event started.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/button_locator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/static_value.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_system.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/services/game_center_manager.h"
#include "support/temp_folder.h"

namespace played_clips {

using game::GameManager;
using game::Hero;
using game::HeroManager;

// Names the clip of every effect source that started playing since the last frame end.
class ClipWatch : public engine::FrameHook {
 public:
  void OnFrameEnd(float) override {
    const auto& sources = game::SoundManager::instance()->efxSource;
    last_.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const engine::AudioSource& source = *sources[i];
      Seen now{source.isPlaying(), source.clip().get(), source.time()};
      bool started = now.playing &&
                     (!last_[i].playing || now.clip != last_[i].clip || now.time < last_[i].time);
      if (started) played.push_back(now.clip->name());
      last_[i] = now;
    }
  }

  std::vector<std::string> played;

 private:
  struct Seen {
    bool playing = false;
    const engine::AudioClip* clip = nullptr;
    double time = 0;
  };
  std::vector<Seen> last_;
};

class PlayedClipsTest : public ::testing::Test {
 protected:
  PlayedClipsTest() {
    engine::StaticValueRegistry::ResetAll();
    engine::RuntimeOptions options;
    options.dataDir = data_.path();
    options.seed = 5;
    runtime_.emplace(options);
    scene().SetBuilder(game::GameScene::Build);
    scene().Load();
    scene().AddHook(watch_);
    GameManager::instance()->GameRestart();
    Frames(2);
    Tap();
    Frames(2);
  }
  ~PlayedClipsTest() override {
    scene().RemoveHook(watch_);
    runtime_.reset();
    engine::StaticValueRegistry::ResetAll();
  }

  engine::Scene& scene() { return runtime_->scene(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      scene().input().BeginFrame();
      scene().RunFrame(1.0f / 60);
    }
  }
  void Tap() {
    scene().input().BeginFrame();
    scene().input().KeyPress(engine::Key::Space);
    scene().input().KeyRelease(engine::Key::Space);
    scene().RunFrame(1.0f / 60);
  }
  // A press and release where the button is drawn, in one frame, as a quick click comes.
  void ClickButton(const char* name) {
    app::ButtonLocator locator(scene(), scene().Service<engine::UiSystem>());
    std::optional<std::pair<int, int>> at = locator.Find(name);
    ASSERT_TRUE(at) << name << " cannot be pressed";
    engine::Vec2 pixel{static_cast<float>(at->first), static_cast<float>(at->second)};
    scene().input().BeginFrame();
    scene().input().PointerPress(pixel);
    scene().input().PointerRelease(pixel);
    scene().RunFrame(1.0f / 60);
  }
  Hero& Ball() { return *HeroManager::instance()->heroes().front(); }
  // Puts a copy of the scene's template `name` on the ball.
  void DropOnTheBall(const char* name) {
    const engine::Template* recipe = scene().templates().Find(name);
    ASSERT_NE(recipe, nullptr) << name;
    scene().Instantiate(*recipe, Ball().transform().position());
  }
  // What `event` makes play within a few frames; the effect sources have gone quiet before.
  std::vector<std::string> PlayedBy(const std::function<void()>& event) {
    Frames(kQuiet);
    watch_.played.clear();
    event();
    Frames(3);
    return watch_.played;
  }

  // Longer than the longest effect, so every effect source is free again.
  static constexpr int kQuiet = 40;

  TempFolder data_;
  std::optional<engine::Runtime> runtime_;
  ClipWatch watch_;
};

bool Holds(const std::vector<std::string>& played, const std::string& clip) {
  return std::find(played.begin(), played.end(), clip) != played.end();
}

TEST_F(PlayedClipsTest, EachPlayEventPlaysItsOwnClip) {
  ASSERT_TRUE(GameManager::instance()->running());
  struct Case {
    const char* event;
    std::function<void()> make;
    std::vector<std::string> clips;  // any one of them
  };
  std::vector<Case> cases = {
      {"tap", [&] { Tap(); }, {"hop"}},
      {"particle", [&] { DropOnTheBall("Ticle"); }, {"collect"}},
      {"split",
       [&] {
         Ball().grow = 0.79f;
         HeroManager::instance()->GrowOne(2, Ball());
       },
       {"split"}},
      {"goal",
       [&] { DropOnTheBall("GoalLine"); },
       {"cross_goal_0", "cross_goal_1", "cross_goal_2"}},
      {"shield hit",
       [&] {
         Ball().ShieldUp();
         Ball().TakeHit(false);
       },
       {"shield_down"}},
      {"death",
       [&] {
         for (Hero* ball : HeroManager::instance()->heroes()) ball->TakeHit(true);
       },
       {"death"}},
      {"continue", [&] { GameManager::instance()->ContinueGame(); }, {"continue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    std::vector<std::string> played = PlayedBy(c.make);
    bool any = false;
    for (const std::string& clip : c.clips) any = any || Holds(played, clip);
    EXPECT_TRUE(any) << "played " << ::testing::PrintToString(played);
  }
}

TEST_F(PlayedClipsTest, FramesWithoutATapPlayNoHop) {
  EXPECT_FALSE(Holds(PlayedBy([] {}), "hop"));
  EXPECT_TRUE(Holds(PlayedBy([&] { Tap(); }), "hop"));
}

// Too short to outlast a frame, so the watch never sees it: the source keeps the clip it played.
TEST_F(PlayedClipsTest, TheLeaderboardsCloseClicksLikeEveryOtherButton) {
  game::GameCenterManager::instance()->GC_ShowLeaderboard();
  Frames(1);
  ClickButton("btn-leaderboard-close");
  bool clicked = false;
  for (const engine::AudioSource* source : game::SoundManager::instance()->efxSource) {
    clicked = clicked || (source->clip() && source->clip()->name() == "click");
  }
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(scene().Find("btn-leaderboard-close"));
}

}  // namespace played_clips
