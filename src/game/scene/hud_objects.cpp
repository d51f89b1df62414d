/*
 * Equips the screen controller with its art and sounds, then builds the in-game HUD and the banner
 * that announces an unlock. The controller itself must already be in the scene, while the button
 * relay is created here. The HUD's widgets hang from the screen's edges, and the banner waits
 * above the top edge until its transition slides it in.
 */
#include "game/scene/hud_objects.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/assets/sounds/sound_effects.h"
#include "game/assets/ui_art.h"
#include "game/scene/panel_palette.h"
#include "game/scene/ui_builder.h"
#include "game/ui/canvas_pos_transition.h"
#include "game/ui/gui_manager.h"
#include "game/ui/pich_button.h"
#include "game/ui/ui_manager.h"

namespace game {

using B = UiBuilder;

void HudObjects::Build(engine::Scene& scene) {
  BuildControllers(scene);
  BuildHud(scene);
  BuildBanner(scene);
}

// The search result is used without a check, so FlowObjects::Build has to run before this.
void HudObjects::BuildControllers(engine::Scene& scene) {
  // The run controller's objects bring the screen controller; this gives it its art and sounds.
  auto& gui = *scene.FindObjectOfType<GuiManager>();
  gui.soundClick = SoundEffects::Click();
  gui.soundBuy = SoundEffects::Buy();
  gui.soundNewBest = SoundEffects::NewBest();
  gui.effectsOnly = UiArt::SoundEffectsOnly();
  gui.soundOff = UiArt::SoundOff();
  gui.song_icon = UiArt::SongIcon();
  gui.skin_icon = UiArt::SkinIcon();
  scene.CreateObject("UiManager").AddComponent<UiManager>();
}

void HudObjects::BuildHud(engine::Scene& scene) {
  engine::GameObject& hud = B::Panel(scene, "HUDCanvas", 0);
  engine::Text& score = B::Label(hud, "txtHudScore", "0", B::kTop, {0, -48}, {300, 72}, 56);
  // The score is display only, so presses on it reach whatever lies behind.
  score.raycastTarget = false;
  B::IconButton(hud, "btnHudPause", UiArt::Pause(), B::kTopLeft, {52, -48}, 64,
                PanelPalette::kGrey);
  // The white tint keeps the sound picture's own colours. This button is put together by hand, so
  // its press and hover handling are bound below under the same id as its name.
  engine::Image& sound = B::Picture(hud, "btnHudSound", B::kTopRight, {-52, -48}, {64, 64},
                                    UiArt::SoundFull(), engine::Color::White());
  auto& button = sound.gameObject().AddComponent<engine::Button>();
  sound.gameObject().AddComponent<PichButton>();
  UiManager::Bind(button, "btnHudSound");
  UiManager::BindHover(button, "btnHudSound");
  engine::Button& split =
      B::Button(hud, "btnHudSplit", "SPLIT", B::kBottom, {0, 60}, {140, 56}, PanelPalette::kGrey);
  // The split button is built with the rest but stays inactive until it is switched on.
  split.gameObject().SetActive(false);
}

void HudObjects::BuildBanner(engine::Scene& scene) {
  engine::GameObject& banner = B::Panel(scene, "HUDUnlocked", 20);
  // The plate's centre starts 80 above the top edge; with half its height being 48, its lower side
  // is still 32 above the screen.
  engine::Image& plate = B::Picture(banner, "panel-unlocked", B::kTop, {0, 80}, {420, 96},
                                    UiArt::Plate(), PanelPalette::kCard);
  // Slicing stretches the middle of the picture and keeps its corners undistorted at 420 by 96.
  plate.type = engine::Image::Type::Sliced;
  plate.raycastTarget = false;
  // Anchored to the middle of the plate's left edge, so the box covers 20 to 92 units from that
  // side.
  engine::GameObject& icon =
      B::Box(plate.gameObject(), "panel-unlocked-icon", {0, 0.5f}, {56, 0}, {72, 72});
  B::Picture(icon, "panel-unlocked-icon-image", B::kCenter, {0, 0}, {64, 64}, UiArt::SkinIcon(),
             engine::Color::White())
      .raycastTarget = false;
  B::Label(plate.gameObject(), "panel-unlocked-title", "New Hero!", B::kCenter, {40, 0}, {300, 72},
           34);
  auto& slide = banner.AddComponent<CanvasPosTransition>();
  slide.rect = plate.gameObject().GetComponent<engine::RectTransform>();
  // Equals the position the plate was built at, so the banner begins in its hidden state. At -70
  // the plate's top lies 22 below the screen edge.
  slide.pos_hide = {0, 80};
  slide.pos_show = {0, -70};
}

}  // namespace game
