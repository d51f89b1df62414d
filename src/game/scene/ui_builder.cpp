/*
 * Makes the canvases and widgets that the scene builders put together. Panel creates a root
 * canvas; the other builders add a child to the object they are given and return the new component
 * for further changes. Most pass through Box and Rect, which place a widget at a single anchor
 * point, while Backdrop stretches over its parent. Picture is the base of Card, of a button's
 * plate and of its icon. Button also binds the id, so an id serves as both object name and press
 * key.
 */
#include "game/scene/ui_builder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/assets/ui_art.h"
#include "game/ui/pich_button.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {
// Canvas units a caption keeps from each side of its plate, clear of the round ends.
constexpr float kCaptionSideRoom = 14;
}  // namespace

engine::GameObject& UiBuilder::Panel(engine::Scene& scene, const std::string& name, int order) {
  engine::GameObject& root = scene.CreateObject(name);
  auto& rect = root.AddComponent<engine::RectTransform>();
  // The size of the frame that offsets inside a panel are laid out for.
  rect.sizeDelta = {960, 640};
  root.AddComponent<engine::Canvas>().sortingOrder = order;
  root.AddComponent<engine::CanvasGroup>();
  return root;
}

engine::RectTransform& UiBuilder::Rect(engine::GameObject& object, engine::Vec2 anchor,
                                       engine::Vec2 position, engine::Vec2 size) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  // Reuses a RectTransform that is already there, so calling this again moves the object instead
  // of adding a second one.
  if (!rect) rect = &object.AddComponent<engine::RectTransform>();
  // With both anchors at one point, sizeDelta is the widget's actual size; were they apart, it
  // would be added to the span between them.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  rect->setAnchoredPosition(position);
  return *rect;
}

engine::GameObject& UiBuilder::Box(engine::GameObject& parent, const std::string& name,
                                   engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& object = parent.scene().CreateObject(name, &parent);
  Rect(object, anchor, position, size);
  return object;
}

engine::Image& UiBuilder::Backdrop(engine::GameObject& parent, const std::string& name,
                                   engine::Color color) {
  engine::GameObject& object = parent.scene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // The anchors span the whole parent and sizeDelta adds nothing, so the backdrop follows the
  // parent's size.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Image& UiBuilder::Picture(engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                  const engine::Sprite& sprite, engine::Color color) {
  engine::GameObject& object = Box(parent, name, anchor, position, size);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

engine::Image& UiBuilder::Card(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                               engine::Color color) {
  engine::Image& card = Picture(parent, name, anchor, position, size, UiArt::Card(), color);
  // Sliced drawing keeps the corners unstretched at any card size.
  card.type = engine::Image::Type::Sliced;
  return card;
}

engine::Text& UiBuilder::Label(engine::GameObject& parent, const std::string& name,
                               const std::string& text, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 size, float fontSize, engine::TextAnchor align) {
  engine::GameObject& object = Box(parent, name, anchor, position, size);
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.bold = true;
  label.alignment = align;
  // A label lying over a button would otherwise catch the press meant for it.
  label.raycastTarget = false;
  return label;
}

// The caption starts at 0.42 of the height, at most 30: a plate 64 high gives 26.88, one 100 high
// gives 30. It then shrinks in steps of 0.5 until it fits the width less 28, or until the size is
// no longer above 10. Starting from 26.88 it can end at 9.88, and a very long caption may still be
// too wide there.
engine::Button& UiBuilder::Button(engine::GameObject& parent, const std::string& id,
                                  const std::string& caption, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  engine::Image& plate = Picture(parent, id, anchor, position, size, UiArt::Plate(), color);
  plate.type = engine::Image::Type::Sliced;
  auto& button = plate.gameObject().AddComponent<engine::Button>();
  plate.gameObject().AddComponent<PichButton>();
  UiManager::Bind(button, id);
  // An empty caption makes no text object, so a lookup of id + "-caption" finds nothing on such a
  // button.
  if (!caption.empty()) {
    engine::Text& text = Label(plate.gameObject(), id + "-caption", caption, kCenter, {0, 0},
                               {size.x - 12, size.y}, std::min(size.y * 0.42f, 30.0f));
    // A long caption takes a smaller size rather than run into the plate's ends.
    float room = size.x - 2 * kCaptionSideRoom;
    while (text.preferredWidth() > room && text.fontSize > 10) text.fontSize -= 0.5f;
    // Weighs the channels by how bright they look to the eye, so the text contrasts with its
    // plate. A yellow of {1, 0.8, 0.2} gives about 0.79 and dark text; {0.2, 0.6, 0.9} gives about
    // 0.51 and white. Alpha plays no part.
    float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    text.color = light > 0.6f ? engine::Color{0.15f, 0.15f, 0.2f, 1} : engine::Color::White();
  }
  return button;
}

// Passes an empty caption, so the icon has the plate to itself. It takes 0.62 of the side, so a
// button of 100 holds an icon of 62.
engine::Button& UiBuilder::IconButton(engine::GameObject& parent, const std::string& id,
                                      const engine::Sprite& icon, engine::Vec2 anchor,
                                      engine::Vec2 position, float size, engine::Color color) {
  engine::Button& button = Button(parent, id, "", anchor, position, {size, size}, color);
  engine::Image& picture = Picture(button.gameObject(), id + "-icon", kCenter, {0, 0},
                                   {size * 0.62f, size * 0.62f}, icon, engine::Color::White());
  // Lets presses on the icon through to the plate that carries the button.
  picture.raycastTarget = false;
  return button;
}

}  // namespace game
