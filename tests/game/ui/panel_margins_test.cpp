// Every screen at very different window shapes: the texts and the pressable controls on it keep
// clear space between each other, and all of them sit inside their card with a margin, so no
// title touches a switch and no switch hangs over an edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/static_value.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/scene/game_scene.h"
#include "game/services/game_center_manager.h"
#include "game/ui/gui_manager.h"
#include "screen_tour.h"
#include "support/temp_folder.h"

// Its own namespace: the unity build compiles it with the other screen tests.
namespace panel_margins {

// Canvas units between any two of a screen's texts and controls, and from its card's edge.
constexpr float kClearSpace = 12;

struct Size {
  int width;
  int height;
};

struct Box {
  engine::Vec2 min;
  engine::Vec2 max;

  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The clear space to another box along the axis that parts them (negative when they overlap).
  float GapTo(const Box& o) const {
    float across = std::max(o.min.x - max.x, min.x - o.max.x);
    float down = std::max(o.min.y - max.y, min.y - o.max.y);
    return std::max(across, down);
  }
  // The least distance from this box's edges in to the edges of a box around it.
  float InsetIn(const Box& o) const {
    return std::min({min.x - o.min.x, min.y - o.min.y, o.max.x - max.x, o.max.y - max.y});
  }
};

// Which panel each screen shows, and the object its texts and controls must keep inside: a card,
// or the panel itself where the screen has none.
struct Layout {
  const char* panel;
  const char* card;
};

const std::map<std::string, Layout> kLayouts{
    {"preload", {"GUIPreload", "GUIPreload"}},
    {"title", {"GUIPortada", "GUIPortada"}},
    {"info", {"GUIInfo", "info-card"}},
    {"hud", {"HUDCanvas", "HUDCanvas"}},
    {"banner", {"HUDUnlocked", "panel-unlocked"}},
    {"pause", {"GUIPause", "GUIPause"}},
    {"continue", {"GUIContinue", "continue-card"}},
    {"gameover", {"GUIGameOver", "GUIGameOver"}},
    {"skins", {"GUISkins", "panel-skins"}},
    {"songs", {"GUISongs", "panel-songs"}},
    {"leaderboard", {"LeaderboardCanvas", "leaderboard-card"}},
};

struct Piece {
  std::string name;
  Box box;
};

bool IsControl(const engine::GameObject& object) {
  if (object.GetComponent<engine::ScrollRect>()) return true;
  const auto* button = object.GetComponent<engine::Button>();
  return button && button->isActiveAndEnabled() && button->IsInteractable();
}

// A caption belongs to its button, and a list item's text to its list.
bool InsideControl(const engine::Transform& t) {
  for (const engine::Transform* at = &t; at; at = at->parent()) {
    if (IsControl(at->gameObject())) return true;
  }
  return false;
}

// The button a caption is written on, or null.
const engine::GameObject* ButtonUnder(const engine::Transform& t) {
  for (const engine::Transform* at = t.parent(); at; at = at->parent()) {
    if (IsControl(at->gameObject())) {
      return at->gameObject().GetComponent<engine::Button>() ? &at->gameObject() : nullptr;
    }
  }
  return nullptr;
}

bool Under(const engine::Transform& t, const std::string& name) {
  for (const engine::Transform* at = &t; at; at = at->parent()) {
    if (at->gameObject().name() == name) return true;
  }
  return false;
}

// The upright bounds in canvas units of a box given in an element's own rect space.
Box CanvasBounds(const engine::UiElement& e, engine::Vec2 lo, engine::Vec2 hi) {
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (engine::Vec2 corner : {lo, hi, engine::Vec2{lo.x, hi.y}, engine::Vec2{hi.x, lo.y}}) {
    engine::Vec2 p = e.matrix.Apply(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

Box RectBounds(const engine::UiElement& e) {
  return CanvasBounds(e, e.rectMin, e.rectMin + e.size);
}

// Where the letters are drawn: the text's own extent placed in its rect by its alignment.
Box InkBounds(const engine::UiElement& e, engine::Text& text) {
  int index = static_cast<int>(text.alignment);
  float across = static_cast<float>(index % 3) * 0.5f;
  float down = static_cast<float>(index / 3) * 0.5f;
  engine::Vec2 ink{text.preferredWidth(), text.preferredHeight()};
  float left = e.rectMin.x + (e.size.x - ink.x) * across;
  float top = e.rectMin.y + e.size.y * (1 - down) + ink.y * down;
  return CanvasBounds(e, {left, top - ink.y}, {left + ink.x, top});
}

class PanelMarginsTest : public ::testing::TestWithParam<Size> {
 protected:
  PanelMarginsTest() { engine::StaticValueRegistry::ResetAll(); }
  ~PanelMarginsTest() override { engine::StaticValueRegistry::ResetAll(); }

  // The visible texts and controls of one panel, cut to the list they scroll in; and its card.
  static std::vector<Piece> Pieces(engine::UiSystem& ui, const Layout& layout, Box& card) {
    std::vector<Piece> pieces;
    for (const engine::UiElement& e : ui.layout().elements()) {
      const engine::Transform& t = e.rect->transform();
      if (!Under(t, layout.panel) || e.alpha <= 0) continue;
      const engine::GameObject& object = t.gameObject();
      if (object.name() == layout.card) card = RectBounds(e);
      auto* text = dynamic_cast<engine::Text*>(e.graphic);
      bool shown = text && !text->text.empty() && !InsideControl(t);
      if (!shown && !IsControl(object)) continue;
      Box box = shown ? InkBounds(e, *text) : RectBounds(e);
      if (e.clip >= 0) {
        const engine::CanvasBox& cut = ui.layout().clips()[static_cast<std::size_t>(e.clip)];
        box = {{std::max(box.min.x, cut.min.x), std::max(box.min.y, cut.min.y)},
               {std::min(box.max.x, cut.max.x), std::min(box.max.y, cut.max.y)}};
        if (box.Empty()) continue;
      }
      pieces.push_back({object.name(), box});
    }
    return pieces;
  }

  // A caption keeps off its plate's round ends and stays within its height.
  static void ExpectCaptionsClear(engine::UiSystem& ui, const Layout& layout,
                                  const std::string& screen) {
    std::map<const engine::GameObject*, Box> plates;
    for (const engine::UiElement& e : ui.layout().elements()) {
      const engine::Transform& t = e.rect->transform();
      if (!Under(t, layout.panel) || e.alpha <= 0 || e.clip >= 0) continue;
      if (t.gameObject().GetComponent<engine::Button>()) plates[&t.gameObject()] = RectBounds(e);
      auto* text = dynamic_cast<engine::Text*>(e.graphic);
      const engine::GameObject* button = ButtonUnder(t);
      if (!text || text->text.empty() || !button || !plates.contains(button)) continue;
      Box ink = InkBounds(e, *text);
      const Box& plate = plates[button];
      const std::string& who = button->name();
      EXPECT_GE(std::min(ink.min.x - plate.min.x, plate.max.x - ink.max.x), kClearSpace)
          << screen << ": the caption of " << who << " runs into its ends";
      EXPECT_GE(std::min(ink.min.y - plate.min.y, plate.max.y - ink.max.y), 0)
          << screen << ": the caption of " << who << " is taller than its plate";
    }
  }

  static void ExpectClearSpace(engine::Runtime& runtime, const std::string& screen) {
    const Layout& layout = kLayouts.at(screen);
    auto& ui = runtime.scene().Service<engine::UiSystem>();
    ui.Layout();
    engine::Vec2 half = ui.space().size() * 0.5f;
    Box card{{-half.x, -half.y}, half};
    std::vector<Piece> pieces = Pieces(ui, layout, card);
    EXPECT_FALSE(pieces.empty()) << screen;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& a = pieces[i];
      EXPECT_GE(a.box.InsetIn(card), kClearSpace)
          << screen << ": " << a.name << " too near the edge of " << layout.card;
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        const Piece& b = pieces[j];
        EXPECT_GE(a.box.GapTo(b.box), kClearSpace) << screen << ": " << a.name << " and " << b.name;
      }
    }
    ExpectCaptionsClear(ui, layout, screen);
  }
};

TEST_P(PanelMarginsTest, TextsAndControlsKeepClearOfEachOtherAndOfTheirCard) {
  Size size = GetParam();
  TempFolder folder;
  engine::RuntimeOptions options;
  options.width = size.width;
  options.height = size.height;
  options.dataDir = folder.path();
  options.mute = true;
  engine::Runtime runtime(options);
  runtime.scene().SetBuilder(game::GameScene::Build);
  runtime.scene().Load();
  RunFrames(runtime, 2);
  std::vector<ScreenStop> tour = ScreenTour();
  tour.push_back({"leaderboard", [](game::GuiManager& g) {
                    g.OnButtonClick("btn-panel-songs-close");
                    for (long score : {128, 64, 7}) {
                      game::GameCenterManager::instance()->GC_ReportHighScore(score);
                    }
                    game::GameCenterManager::instance()->GC_ShowLeaderboard();
                  }});
  for (const ScreenStop& screen : tour) {
    screen.show(*game::GuiManager::instance());
    RunFrames(runtime, 40);
    ExpectClearSpace(runtime, screen.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelMarginsTest,
                         ::testing::Values(Size{640, 640}, Size{960, 640}, Size{1024, 768},
                                           Size{1280, 300}, Size{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace panel_margins
