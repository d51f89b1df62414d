// Renders every screen offscreen at the window sizes players use, checks that no text runs out
// of its rect or off the screen, and (with QUIBBO_WRITE_SCREENS=1) writes the pictures to
// docs/screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/static_value.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/scene/game_scene.h"
#include "game/ui/gui_manager.h"
#include "screen_tour.h"
#include "support/temp_folder.h"

namespace {

// Both checks look up an element's root name here and pass over anything else. A screen whose root
// is not in the set goes unchecked without any failure, so a new screen needs its root added.
const std::set<std::string> kPanels{"GUIPreload",  "GUIPortada", "GUIInfo",     "HUDCanvas",
                                    "HUDUnlocked", "GUIPause",   "GUIContinue", "GUIGameOver",
                                    "GUISkins",    "GUISongs"};

struct Size {
  int width;
  int height;
};

struct Box {
  engine::Vec2 min;
  engine::Vec2 max;
};

class ScreenShotsTest : public ::testing::TestWithParam<Size> {
 protected:
  // Static values outlive a Runtime, so they are reset on both sides of a case and no window size
  // inherits state from the one before.
  ScreenShotsTest() { engine::StaticValueRegistry::ResetAll(); }
  ~ScreenShotsTest() override { engine::StaticValueRegistry::ResetAll(); }

  // Climbs to the outermost ancestor, so the answer is the name of a root object, however deep the
  // element sits. A root element answers with its own name.
  static std::string PanelOf(const engine::UiElement& e) {
    engine::Transform* root = &e.rect->transform();
    while (root->parent()) root = root->parent();
    return root->gameObject().name();
  }

  // Where a pressable button lies in canvas units, or nothing for other elements.
  static std::optional<Box> ButtonBox(const engine::UiElement& e) {
    const auto* button = e.rect->gameObject().GetComponent<engine::Button>();
    // A clip index of 0 or more means a viewport cuts the element. Its full rect could reach over
    // buttons outside the list that it does not cover on screen, so it is left out.
    if (!button || !button->interactable || e.alpha <= 0 || e.clip >= 0) return std::nullopt;
    engine::Vec2 a = e.matrix.Apply(e.rectMin);
    engine::Vec2 b = e.matrix.Apply(e.rectMin + e.size);
    // Sorting the two corners keeps min below max even when the matrix mirrors the element.
    return Box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  // No two buttons of one screen overlap, so every press reaches the button under it.
  static void ExpectButtonsApart(engine::Runtime& runtime, const std::string& screen) {
    auto& ui = runtime.scene().Service<engine::UiSystem>();
    ui.Layout();
    // The pointers lead into the layout's own element list, so no new layout may run until the
    // pairs are compared.
    std::vector<std::pair<const engine::UiElement*, Box>> buttons;
    for (const engine::UiElement& e : ui.layout().elements()) {
      if (!kPanels.contains(PanelOf(e))) continue;
      if (auto box = ButtonBox(e)) buttons.emplace_back(&e, *box);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const auto& [e, a] = buttons[i];
        const auto& [f, b] = buttons[j];
        // Screens can be shown over one another, as the banner is over the HUD, so only buttons
        // under the same root are held against each other.
        if (PanelOf(*e) != PanelOf(*f)) continue;
        // Touching edges count as apart: a box that ends at x = 100 and one that starts at 100
        // pass.
        bool apart =
            a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
        EXPECT_TRUE(apart) << screen << ": " << e->rect->gameObject().name() << " overlaps "
                           << f->rect->gameObject().name();
      }
    }
  }

  // Every drawn text fits its own rect and lies on the screen.
  static void ExpectTextsFit(engine::Runtime& runtime, const std::string& screen) {
    auto& ui = runtime.scene().Service<engine::UiSystem>();
    ui.Layout();
    // Canvas units are measured from the centre, so half the size is the furthest a point may lie
    // from zero on either axis.
    engine::Vec2 half = ui.space().size() * 0.5f;
    for (const engine::UiElement& e : ui.layout().elements()) {
      auto* text = dynamic_cast<engine::Text*>(e.graphic);
      if (!text || text->text.empty() || e.alpha <= 0) continue;
      // Items scrolled out of a list's viewport are cut, not overflowing.
      if (e.clip >= 0) {
        const engine::CanvasBox& box = ui.layout().clips()[static_cast<std::size_t>(e.clip)];
        engine::Vec2 centre = e.matrix.Apply(e.rectMin + e.size * 0.5f);
        // An item half in view is judged by its centre: once that is inside the viewport, the
        // whole text is checked as if uncut.
        if (!box.Contains(centre)) continue;
      }
      if (!kPanels.contains(PanelOf(e))) continue;
      const std::string& who = e.rect->gameObject().name();
      // One canvas unit of slack absorbs rounding in the measured text: a rect 100 wide accepts
      // 101.
      EXPECT_LE(text->preferredWidth(), e.size.x + 1) << screen << ": " << who;
      EXPECT_LE(text->preferredHeight(), e.size.y + 1) << screen << ": " << who;
      // The rect's corners are tested, not the letters, so even empty room around a short text has
      // to stay on the screen.
      for (engine::Vec2 corner : {e.rectMin, e.rectMin + e.size}) {
        engine::Vec2 p = e.matrix.Apply(corner);
        EXPECT_LE(std::abs(p.x), half.x + 1) << screen << ": " << who;
        EXPECT_LE(std::abs(p.y), half.y + 1) << screen << ": " << who;
      }
    }
  }
};

// One runtime walks the whole tour, because each stop starts from the screen the stop before it
// left open. Stops cannot be reordered or run alone without changing what is shown.
TEST_P(ScreenShotsTest, EveryScreenFitsAndCanBeCaptured) {
  Size size = GetParam();
  TempFolder folder;
  std::filesystem::path data = folder.path();
  engine::RuntimeOptions options;
  options.width = size.width;
  options.height = size.height;
  options.dataDir = data.string();
  // Sound on, as a player first meets the screens (the headless mix goes nowhere).
  options.mute = false;
  // Declared after the temporary folder, so it is destroyed first and its data directory outlasts
  // it.
  engine::Runtime runtime(options);
  runtime.scene().SetBuilder(game::GameScene::Build);
  runtime.scene().Load();
  RunFrames(runtime, 2);
  // Only the variable's presence counts, whatever its value. Without it the pictures go to the
  // temporary folder, so capturing is tested either way.
  const char* write = std::getenv("QUIBBO_WRITE_SCREENS");
  std::filesystem::path out = std::filesystem::path(QUIBBO_SOURCE_DIR) / "docs" / "screens";
  for (const ScreenStop& screen : ScreenTour()) {
    screen.show(*game::GuiManager::instance());
    // 40 frames at 60 Hz give a screen about 0.67 s to finish its tweens before it is measured.
    RunFrames(runtime, 40);
    ExpectTextsFit(runtime, screen.name);
    ExpectButtonsApart(runtime, screen.name);
    std::string file = std::string(screen.name) + "-" + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + ".png";
    std::string path = write ? (out / file).string() : (data / file).string();
    bool written = false;
    // The callback writes to a local by reference, so it must have run by the end of the single
    // frame below, where the result is checked.
    runtime.renderer().CaptureScreenshot(path,
                                         [&written](bool ok, const std::string&) { written = ok; });
    RunFrames(runtime, 1);
    EXPECT_TRUE(written) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShotsTest,
                         ::testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) {
                           // Yields names such as 960x640. GoogleTest accepts only letters, digits
                           // and underscores here, and each name must be unique.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
