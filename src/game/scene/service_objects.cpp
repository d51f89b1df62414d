/*
 * Creates the service objects of the scene and wires their buttons. One table of promoted games
 * feeds both the catalogue records and the bubble buttons, so the two agree on ids and slugs. Each
 * bubble pairs a switcher with its list of buttons, and a press goes to that button's
 * ButtonCrossPlay. The leaderboard canvas carries a LeaderboardPanel that is given its two text
 * fields and its cover, and the close button calls its Hide.
 */
#include "game/scene/service_objects.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/assets/ui_art.h"
#include "game/scene/panel_palette.h"
#include "game/scene/ui_builder.h"
#include "game/services/button_cross_play.h"
#include "game/services/cross_promotion_manager.h"
#include "game/services/leaderboard_panel.h"
#include "game/services/native_share.h"
#include "game/ui/button_bubble_switcher.h"

namespace game {
namespace {

using CrossPromotionId = EnumConfig::CrossPromotionId;
using engine::Vec2;

constexpr int kLeaderboardSortingOrder = 50;

struct PromotedGame {
  CrossPromotionId id;
  const char* label;
  const char* slug;
};

// A new entry here gets a catalogue record and a button in each bubble without further changes.
constexpr PromotedGame kPromotedGames[] = {
    {CrossPromotionId::Tarnip, "PLAY TARNIP", "tarnip"},
    {CrossPromotionId::Orvelle, "PLAY ORVELLE", "orvelle"},
};

CrossPromotionManager::CrossPromotionDTO Record(const PromotedGame& game) {
  // Held as a std::string because two C strings cannot be joined with +. The slug ends all five
  // addresses and also names the button, as in "btn-cross-tarnip".
  std::string slug = game.slug;
  CrossPromotionManager::CrossPromotionDTO record;
  record.cross_id = game.id;
  record.appstore_url = "https://apps.apple.com/app/" + slug;
  record.googleplay_url = "https://play.google.com/store/apps/details?id=com.Vantrel." + slug;
  record.amazon_url = "https://www.amazon.com/gp/product/vantrel-" + slug;
  record.windows_url = "https://www.microsoft.com/store/apps/vantrel-" + slug;
  record.webgl_url = "https://vantrel.example.com/play/" + slug;
  return record;
}

// Unlike UiBuilder::Rect, this sets no anchors, so the position is measured from the
// RectTransform's default anchor.
engine::RectTransform& Rect(engine::Scene& scene, std::string name, engine::GameObject& parent,
                            Vec2 position, Vec2 size) {
  auto& rect = scene.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
  rect.sizeDelta = size;
  rect.setAnchoredPosition(position);
  return rect;
}

// Text takes no raycasts, so a press on a caption reaches the button beneath it.
engine::Text& Label(engine::Scene& scene, std::string name, engine::GameObject& parent,
                    Vec2 position, Vec2 size, std::string text, float fontSize) {
  auto& label = Rect(scene, std::move(name), parent, position, size)
                    .gameObject()
                    .AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.raycastTarget = false;
  return label;
}

// Lines of plain text from the top left of their box.
engine::Text& List(engine::GameObject& card, const std::string& name, Vec2 position, Vec2 size,
                   float fontSize) {
  // UiBuilder::Label makes its text bold, so that is undone here.
  engine::Text& list = UiBuilder::Label(card, name, "", UiBuilder::kCenter, position, size,
                                        fontSize, engine::TextAnchor::UpperLeft);
  list.bold = false;
  return list;
}

// Makes a button without the PichButton and the UiManager binding that UiBuilder::Button adds, so
// the caller must subscribe to onClick itself.
engine::Button& PlainButton(engine::Scene& scene, std::string name, engine::GameObject& parent,
                            Vec2 position, Vec2 size, engine::Color color) {
  engine::GameObject& object = Rect(scene, std::move(name), parent, position, size).gameObject();
  auto& plate = object.AddComponent<engine::Image>();
  plate.sprite = UiArt::Plate();
  plate.type = engine::Image::Type::Sliced;
  plate.color = color;
  return object.AddComponent<engine::Button>();
}

}  // namespace

void ServiceObjects::Build(engine::Scene& scene) {
  BuildCatalogue(scene);
  scene.CreateObject("NativeShare").AddComponent<NativeShare>();
  BuildLeaderboardPanel(scene);
  for (const char* screen : {"GUIPortada", "GUIGameOver"}) {
    if (engine::GameObject* found = scene.Find(screen)) BuildPromotionBubble(scene, *found);
  }
}

void ServiceObjects::BuildCatalogue(engine::Scene& scene) {
  auto& catalogue =
      scene.CreateObject("CrossPromotionManager").AddComponent<CrossPromotionManager>();
  for (const PromotedGame& game : kPromotedGames) catalogue.promoted_games.push_back(Record(game));
}

// On the title, the button row ends at y = -130 - 32 = -162. On a canvas 640 high the links' top
// lies at -320 + 56 + 24 = -240. The middle is -201, and a bubble 44 high leaves 17 free on each
// side. Moving either row means working this out again.
void ServiceObjects::BuildPromotionBubble(engine::Scene& scene, engine::GameObject& screen) {
  // Centred in the free band between the screens' button row and their links row, so it fits
  // every aspect ratio.
  engine::GameObject& bubble =
      Rect(scene, "cross-promotion-bubble", screen, {0, -201}, {200, 44}).gameObject();
  auto& switcher = bubble.AddComponent<ButtonBubbleSwitcher>();
  // A rotation of its own per screen: with one shared rotation the title and the game over
  // took alternate counters, so each always showed the same game.
  switcher.pool_id = "cross-promotion-" + screen.name();
  // The buttons all fill the same spot in the bubble, so they would cover one another if shown
  // together; the switcher gets them in table order.
  for (const PromotedGame& game : kPromotedGames) {
    engine::Button& press = PlainButton(scene, std::string("btn-cross-") + game.slug, bubble,
                                        {0, 0}, {200, 44}, engine::Color{0.2f, 0.6f, 0.9f, 1});
    engine::Text& label =
        Label(scene, "button", press.gameObject(), {0, 0}, {190, 40}, game.label, 20);
    label.alignment = engine::TextAnchor::MiddleCenter;
    auto& cross = press.gameObject().AddComponent<ButtonCrossPlay>();
    cross.cross_id = game.id;
    // What cross calls its button is the caption object, not the pressed plate. It starts inactive
    // while the plate is left active.
    cross.button = &label.gameObject();
    label.gameObject().SetActive(false);
    // The handler holds a reference to cross, which sits on the same object as the button, so the
    // two share a lifetime.
    press.onClick.Subscribe(&cross, [&cross] { cross.OnClick(); });
    switcher.bubble_buttons.push_back(&press.gameObject());
  }
}

void ServiceObjects::BuildLeaderboardPanel(engine::Scene& scene) {
  using B = UiBuilder;
  // Built by hand rather than with UiBuilder::Panel, so this canvas has no CanvasGroup and no
  // fixed 960 by 640 size.
  engine::GameObject& root = scene.CreateObject("LeaderboardCanvas");
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortingOrder = kLeaderboardSortingOrder;
  auto& board = root.AddComponent<LeaderboardPanel>();
  // The whole screen: it dims what lies behind and keeps presses from reaching its buttons.
  engine::Image& cover = B::Backdrop(root, "panel-leaderboard", PanelPalette::kDim);
  // A card like every other panel's, with a button that clicks like every other.
  engine::GameObject& card = B::Card(cover.gameObject(), "leaderboard-card", B::kCenter, {0, 0},
                                     {620, 560}, PanelPalette::kCard)
                                 .gameObject();
  B::Label(card, "txt-leaderboard-title", "LEADERBOARD", B::kTop, {0, -50}, {580, 60}, 40);
  // The columns split the card's width of 620: scores span -285 to 15 and achievements 25 to 295,
  // a gap of 10. Both span -190 to 170 in height, between the title's lower edge at 200 and the
  // close button's top at -200.
  board.scoresText = &List(card, "txt-leaderboard-scores", {-135, -10}, {300, 360}, 20);
  board.achievementsText = &List(card, "txt-leaderboard-achievements", {160, -10}, {270, 360}, 18);
  engine::Button& close = B::Button(card, "btn-leaderboard-close", "CLOSE", B::kBottom, {0, 50},
                                    {200, 60}, PanelPalette::kRed);
  close.onClick.Subscribe(&board, [&board] { board.Hide(); });
  // The panel is the cover, not the root, so the LeaderboardPanel component sits outside the
  // object it is given to manage.
  board.panel = &cover.gameObject();
}

}  // namespace game
