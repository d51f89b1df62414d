/*
 * Runs the cross-promotion buttons against a small catalogue and reads the result from the
 * fixture's link recorder, so no browser opens. The first test places two buttons by hand and
 * clicks them. The second lets ServiceObjects build the bubbles and reloads the scene to watch
 * them move on to the next game.
 */
#include "game/services/button_cross_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/scene/service_objects.h"
#include "game/services/cross_promotion_manager.h"
#include "services_fixture.h"

namespace {

using game::ButtonCrossPlay;
using game::CrossPromotionManager;
using Id = game::EnumConfig::CrossPromotionId;
using Strings = std::vector<std::string>;

class ButtonCrossPlayTest : public ServicesFixture {};

TEST_F(ButtonCrossPlayTest, OpensItsGamesStorePageOrNothingWithoutARecord) {
  Build([](engine::Scene& s) {
    CrossPromotionManager::CrossPromotionDTO orvelle;
    orvelle.cross_id = Id::Orvelle;
    orvelle.googleplay_url = "market://details?id=com.Vantrel.Orvelle";
    s.CreateObject("CrossPromotionManager")
        .AddComponent<CrossPromotionManager>()
        .promoted_games.push_back(orvelle);
    s.CreateObject("btn-tarnip").AddComponent<ButtonCrossPlay>().cross_id = Id::Tarnip;
    s.CreateObject("btn-orvelle").AddComponent<ButtonCrossPlay>().cross_id = Id::Orvelle;
  });
  Frames(1);
  // The checks rely on the buttons coming back in creation order: index 0 is Tarnip, which has no
  // record, and index 1 is Orvelle.
  auto buttons = scene.FindObjectsOfType<ButtonCrossPlay>();
  ASSERT_EQ(buttons.size(), 2u);
  buttons[0]->OnClick();
  EXPECT_TRUE(links.recorded().empty());
  buttons[1]->OnClick();
  EXPECT_EQ(links.recorded(),
            Strings{"https://play.google.com/store/apps/details?id=com.Vantrel.Orvelle"});
}

// Each screen keeps its own rotation: at every load each one shows the next game.
TEST_F(ButtonCrossPlayTest, TheBubblesShowTheNextPromotedGameAtEveryLoad) {
  Build([](engine::Scene& s) {
    s.CreateObject("GUIPortada");
    s.CreateObject("GUIGameOver");
    game::ServiceObjects::Build(s);
  });
  Frames(1);
  auto shown = [this] {
    Strings names;
    for (ButtonCrossPlay* b : scene.FindObjectsOfType<ButtonCrossPlay>()) {
      names.push_back(b->gameObject().name());
      EXPECT_TRUE(b->button->activeSelf());
    }
    return names;
  };
  // One name per screen. If both screens shared one rotation, a single load would show tarnip and
  // then orvelle. With two games in turn, the third load is back at tarnip.
  EXPECT_EQ(shown(), (Strings{"btn-cross-tarnip", "btn-cross-tarnip"}));
  scene.RequestReload();
  Frames(2);
  EXPECT_EQ(shown(), (Strings{"btn-cross-orvelle", "btn-cross-orvelle"}));
  scene.RequestReload();
  Frames(2);
  EXPECT_EQ(shown(), (Strings{"btn-cross-tarnip", "btn-cross-tarnip"}));
}

}  // namespace
