/*
 * Builds the preload, title, info and pause screens, each a canvas of its own with a fixed object
 * name. Every screen starts with UiBuilder::Panel, then takes a backdrop and its labels and
 * buttons as children. No click handlers are attached here: UiBuilder::Button binds each button to
 * its id through UiManager, so changing an id also changes what the press is bound to. Sorting
 * orders rise from the title at 10 through pause at 30 and info at 40 to preload at 50.
 */
#include "game/scene/screen_objects.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/ui_art.h"
#include "game/scene/panel_palette.h"
#include "game/scene/ui_builder.h"
#include "game/ui/canvas_transition.h"
#include "game/ui/sound_caption.h"

namespace game {

using B = UiBuilder;
using P = PanelPalette;

void ScreenObjects::Build(engine::Scene& scene) {
  BuildPreload(scene);
  BuildTitle(scene);
  BuildInfo(scene);
  BuildPause(scene);
}

void ScreenObjects::BuildPreload(engine::Scene& scene) {
  engine::GameObject& preload = B::Panel(scene, "GUIPreload", 50);
  B::Backdrop(preload, "preload-back", P::kPreload);
  B::Label(preload, "preload-title", "QUIBBO", B::kCenter, {0, 40}, {600, 120}, 96);
  B::Label(preload, "preload-text", "Loading...", B::kCenter, {0, -70}, {400, 50}, 30);
}

void ScreenObjects::BuildTitle(engine::Scene& scene) {
  engine::GameObject& title = B::Panel(scene, "GUIPortada", 10);
  B::Backdrop(title, "portada-back", {0.03f, 0.04f, 0.1f, 0.45f});
  B::Label(title, "portada-title", "QUIBBO", B::kTop, {0, -130}, {640, 130}, 110);
  B::Button(title, "btnPortadaPlay", "PLAY", B::kCenter, {0, -10}, {260, 100}, P::kPlay);
  // The three arrays run in parallel, so an entry added to one must be added to the others and to
  // the loop's bound.
  const char* ids[] = {"btnPortadaRank", "btnPortadaRate", "btnPortadaSound", "btn-portada-info"};
  const char* captions[] = {"RANK", "RATE", "SOUND", "INFO"};
  engine::Color colors[] = {P::kGreen, P::kBlue, P::kViolet, P::kPink};
  // Centres fall at x = -255, -85, 85 and 255; with plates 150 wide, that leaves gaps of 20.
  for (int i = 0; i < 4; ++i) {
    B::Button(title, ids[i], captions[i], B::kCenter, {-255.0f + 170.0f * i, -130}, {150, 64},
              colors[i]);
  }
  // Both lookups are used without a null check, so they rely on the loop above having made this
  // button with a caption, whose object UiBuilder::Button names id + "-caption".
  engine::Transform& sound = *title.transform().Find("btnPortadaSound");
  sound.gameObject().AddComponent<SoundCaption>().caption =
      sound.Find("btnPortadaSound-caption")->gameObject().GetComponent<engine::Text>();
  BuildLinks(title, "btn-portada-", 56);
  // The shop and log-in buttons are built and bound but start inactive, so they stay out of sight
  // until something turns them on.
  B::Button(title, "btnPortadaShop", "SHOP", B::kTopRight, {-90, -50}, {140, 56}, P::kGrey)
      .gameObject()
      .SetActive(false);
  B::Button(title, "btn-portada-login-fb", "LOG IN", B::kTopLeft, {90, -50}, {140, 56}, P::kBlue)
      .gameObject()
      .SetActive(false);
}

// Each id is prefix + name, such as "btn-portada-fb", so every screen needs its own prefix to keep
// ids apart. Centres run from -297 to 297 in steps of 198; plates of 186 leave gaps of 12 and a
// row 780 wide.
void ScreenObjects::BuildLinks(engine::GameObject& parent, const char* prefix, float y) {
  const char* names[] = {"fb", "tw", "android", "ios"};
  const char* captions[] = {"FACEBOOK", "TWITTER", "GOOGLE PLAY", "APP STORE"};
  for (int i = 0; i < 4; ++i) {
    B::Button(parent, std::string(prefix) + names[i], captions[i], B::kBottom,
              {-297.0f + 198.0f * i, y}, {186, 48}, P::kGrey);
  }
}

void ScreenObjects::BuildInfo(engine::Scene& scene) {
  engine::GameObject& info = B::Panel(scene, "GUIInfo", 40);
  info.AddComponent<CanvasTransition>();
  B::Backdrop(info, "info-dim", P::kDim);
  engine::Image& card = B::Card(info, "info-card", B::kCenter, {0, 0}, {560, 440}, P::kCard);
  // The content goes under the card rather than the panel, so its anchors and offsets are measured
  // from the card's edges and move with it.
  engine::GameObject& c = card.gameObject();
  B::Label(c, "info-title", "QUIBBO", B::kTop, {0, -50}, {500, 70}, 52);
  B::Label(c, "info-text", "A one-tap cave run\nmade by Vantrel", B::kCenter, {0, 40}, {500, 100},
           28);
  B::Button(c, "btn-vantrel-link", "VANTREL.COM", B::kCenter, {-125, -70}, {230, 60}, P::kBlue);
  B::Button(c, "btn-vantrel-terms", "TERMS", B::kCenter, {125, -70}, {230, 60}, P::kViolet);
  B::Button(c, "btn-info-close", "CLOSE", B::kBottom, {0, 56}, {200, 64}, P::kRed);
}

void ScreenObjects::BuildPause(engine::Scene& scene) {
  engine::GameObject& pause = B::Panel(scene, "GUIPause", 30);
  pause.AddComponent<CanvasTransition>();
  B::Backdrop(pause, "pause-dim", P::kDim);
  B::Label(pause, "pause-title", "PAUSED", B::kCenter, {0, 120}, {500, 100}, 80);
  B::Button(pause, "btnPauseResume", "RESUME", B::kCenter, {0, -10}, {280, 90}, P::kPlay);
  B::Button(pause, "btnPauseReplay", "REPLAY", B::kCenter, {0, -120}, {280, 80}, P::kGreen);
}

}  // namespace game
