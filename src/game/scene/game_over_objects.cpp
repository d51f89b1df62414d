/*
 * Lays out the game over screen and the continue offer as two separate panels with fixed positions
 * and sizes. Game over places its widgets straight on the panel, while the continue offer places
 * them on a card, so their offsets count from the card. Texts such as "0" are starting values, and
 * the object names serve as the handles by which widgets are told apart.
 */
#include "game/scene/game_over_objects.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "game/assets/ui_art.h"
#include "game/scene/panel_palette.h"
#include "game/scene/screen_objects.h"
#include "game/scene/ui_builder.h"
#include "game/ui/canvas_transition.h"
#include "game/ui/continue_bar.h"

namespace game {

using B = UiBuilder;
using P = PanelPalette;

void GameOverObjects::Build(engine::Scene& scene) {
  BuildGameOver(scene);
  BuildContinue(scene);
}

void GameOverObjects::BuildGameOver(engine::Scene& scene) {
  engine::GameObject& over = B::Panel(scene, "GUIGameOver", 10);
  B::Backdrop(over, "gameover-dim", {0.03f, 0.04f, 0.1f, 0.55f});
  B::Label(over, "gameover-title", "GAME OVER", B::kTop, {0, -56}, {600, 80}, 64);
  B::Label(over, "txtScore", "0", B::kCenter, {60, 154}, {300, 130}, 100);
  B::Label(over, "txtBest", "BEST: 0", B::kCenter, {60, 62}, {360, 50}, 34);
  // The hero picture starts without a sprite and ignores presses, so it can't block a button.
  B::Picture(over, "gameover-hero", B::kCenter, {-170, 120}, {110, 110}, {}, engine::Color::White())
      .raycastTarget = false;
  B::Button(over, "btn-go-retry", "RETRY", B::kCenter, {0, -20}, {260, 90}, P::kPlay);
  // The ids, captions and colours are matched by index, so a new button needs an entry in all
  // three arrays and a higher loop bound.
  const char* ids[] = {"btn-go-share", "btn-go-rank", "btn-go-rate", "btn-go-skins",
                       "btn-go-songs"};
  const char* captions[] = {"SHARE", "RANK", "RATE", "HEROES", "SONGS"};
  engine::Color colors[] = {P::kGreen, P::kBlue, P::kViolet, P::kPink, P::kRed};
  for (int i = 0; i < 5; ++i) {
    // Centres run -324, -162, 0, 162 and 324, so buttons 150 wide leave gaps of 12 and the row
    // stays centred.
    B::Button(over, ids[i], captions[i], B::kCenter, {-324.0f + 162.0f * i, -130}, {150, 64},
              colors[i]);
  }
  engine::Button* hidden[] = {
      &B::Button(over, "btnGoShop", "SHOP", B::kTopRight, {-90, -50}, {140, 56}, P::kGrey),
      &B::Button(over, "btnGoRemoveAds", "NO ADS", B::kTopLeft, {90, -50}, {140, 56}, P::kGrey),
      &B::Button(over, "btnShopBuy", "BUY", B::kTopRight, {-90, -120}, {140, 56}, P::kGrey)};
  // These buttons exist from the start but stay inactive until something switches them on.
  for (engine::Button* button : hidden) button->gameObject().SetActive(false);
  ScreenObjects::BuildLinks(over, "btn-go-", 56);
}

void GameOverObjects::BuildContinue(engine::Scene& scene) {
  engine::GameObject& panel = B::Panel(scene, "GUIContinue", 35);
  panel.AddComponent<CanvasTransition>();
  B::Backdrop(panel, "continue-dim", P::kDim);
  engine::Image& card = B::Card(panel, "continue-card", B::kCenter, {0, 0}, {560, 460}, P::kCard);
  engine::GameObject& c = card.gameObject();
  B::Label(c, "continue-title", "CONTINUE?", B::kTop, {0, -50}, {500, 70}, 52);
  B::Label(c, "continue-lives-label", "LIVES", B::kCenter, {-60, 110}, {160, 50}, 30);
  B::Label(c, "txt-continue-lives", "0", B::kCenter, {60, 110}, {100, 60}, 44);
  // This button covers x -150 to 150, while watch and buy cover -210 to -10 and 10 to 210 in the
  // same row, so only it or that pair fits at one time.
  B::Button(c, "btn-continue-spend", "USE A LIFE", B::kCenter, {0, 30}, {300, 70}, P::kPlay);
  B::Button(c, "btn-continue-watch", "WATCH", B::kCenter, {-110, 30}, {200, 70}, P::kGreen);
  B::Button(c, "btn-continue-buy", "BUY", B::kCenter, {110, 30}, {200, 70}, P::kBlue);
  engine::GameObject& track = B::Box(c, "continue-track", B::kCenter, {0, -70}, {440, 20});
  track.AddComponent<engine::Image>().color = {1, 1, 1, 0.15f};
  // The mask clips the bar to the track's 440 by 20 area, so a part of the bar that moves outside
  // isn't drawn.
  track.AddComponent<engine::RectMask2D>();
  engine::Image& bar =
      B::Picture(track, "continue-bar", B::kCenter, {0, 0}, {440, 20}, {}, P::kPlay);
  bar.gameObject().AddComponent<ContinueBar>();
  B::Button(c, "btn-continue-close", "NO, THANKS", B::kBottom, {0, 56}, {240, 60}, P::kRed);
}

}  // namespace game
