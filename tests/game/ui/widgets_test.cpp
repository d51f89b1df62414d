/*
 * Tests two widgets: the switcher that picks one candidate button per scene load, and the bar that
 * limits how long the continue screen waits. The switcher's turn is kept in a static pool under an
 * id, so it carries over from one load to the next while the scene is rebuilt.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/button_bubble_switcher.h"
#include "game/ui/continue_bar.h"
#include "ui_fixture.h"

namespace {

class Candidate : public engine::Component, public game::ButtonBubbleSwitcher::IButtonBubble {
 public:
  bool can = true;
  bool CanShow() override { return can; }
  engine::GameObject* GetGameObject() override { return &gameObject(); }
};

class BubbleTest : public testing_support::GameFixture {
 protected:
  // One scene load with three candidates; answers which are active afterwards.
  std::vector<bool> Load(std::vector<bool> can) {
    Build([can](engine::Scene& s) {
      auto& switcher = s.CreateObject("switcher").AddComponent<game::ButtonBubbleSwitcher>();
      switcher.pool_id = "promo";
      for (bool c : can) {
        engine::GameObject& o = s.CreateObject("candidate");
        o.AddComponent<Candidate>().can = c;
        switcher.bubble_buttons.push_back(&o);
      }
    });
    std::vector<bool> active;
    for (auto* c : scene.FindObjectsOfType<Candidate>(true)) {
      active.push_back(c->gameObject().activeSelf());
    }
    // Clears the scene for the next load but leaves the static pool, which is what makes the
    // rotation visible.
    scene.DestroyAll();
    return active;
  }
};

TEST_F(BubbleTest, RotatesAcrossLoadsAndSkipsThoseThatCannotShow) {
  EXPECT_EQ(Load({true, true, true}), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Load({true, true, true}), (std::vector<bool>{false, true, false}));
  // Each load used one turn: 0 chose the first candidate and 1 the second.
  EXPECT_EQ(game::ButtonBubbleSwitcher::POOL.get()["promo"], 2);
  game::ButtonBubbleSwitcher::POOL.get()["promo"] = 0;
  EXPECT_EQ(Load({false, false, true}), (std::vector<bool>{false, false, true}));
  // From 0 the two that cannot show are passed over and the third is taken, so three turns are
  // used up.
  EXPECT_EQ(game::ButtonBubbleSwitcher::POOL.get()["promo"], 3);
  EXPECT_EQ(Load({false, false, false}), (std::vector<bool>{true, true, true}));
  // With no candidate able to show, the count moves on by 99 and all three stay active.
  EXPECT_EQ(game::ButtonBubbleSwitcher::POOL.get()["promo"], 3 + 99);
}

class ContinueBarTest : public UiFixture {
 protected:
  game::ContinueBar* bar() { return Object("continue-bar")->GetComponent<game::ContinueBar>(); }
  float x() {
    return Object("continue-bar")->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
};

TEST_F(ContinueBarTest, RunsOutAfterTenSecondsStopsWhereItIsAndHoldsInPause) {
  BuildScreens();
  gui()->ShowContinue(true, false);
  Seconds(4);
  gui()->OnButtonClick("btn-continue-buy");
  // The bar slides 440 units in 10 s, so 4 s bring it to -176. The tolerance of 4 units is about
  // 0.09 s of travel.
  EXPECT_NEAR(x(), -440 * 0.4f, 4);
  gui()->ShowContinue(false, false);
  gui()->ShowContinue(true, false);
  EXPECT_EQ(x(), 0);
  gui()->ShowPause(true);
  // Longer than the full ten seconds, so only a held countdown can still be running.
  Seconds(12);
  EXPECT_TRUE(bar()->isCounting());
  gui()->ShowPause(false);
  Seconds(10.1f);
  EXPECT_FALSE(bar()->isCounting());
  EXPECT_FALSE(game::GuiManager::isContinueShow);
}

}  // namespace
