/*
 * Turns a button's name into a pixel that would press it. Find refreshes the layout, walks the
 * elements belonging to the button's object or its descendants, and takes the first whose centre,
 * sent back through the layout's raycast, leads up to that same button. An unknown name, a
 * disabled button or a centre covered on every such element gives none.
 */
#include "app/bot/button_locator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {
bool IsUnder(const engine::Transform& t, const engine::GameObject& ancestor) {
  for (const engine::Transform* at = &t; at; at = at->parent()) {
    if (&at->gameObject() == &ancestor) return true;
  }
  return false;
}

// The button the router would give a press on this element: the nearest one at or above it.
const engine::Button* ButtonAbove(const engine::UiElement* hit) {
  if (!hit) return nullptr;
  for (engine::Transform* t = &hit->rect->transform(); t; t = t->parent()) {
    auto* button = t->gameObject().GetComponent<engine::Button>();
    if (button && button->isActiveAndEnabled()) return button;
  }
  return nullptr;
}
}  // namespace

std::optional<std::pair<int, int>> ButtonLocator::Find(std::string_view name) const {
  engine::GameObject* object = scene_.Find(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->isActiveAndEnabled()) return std::nullopt;
  // Comes before the space and the elements are read, so that both describe the present layout.
  ui_.Layout();
  if (!button->IsInteractable()) return std::nullopt;
  engine::CanvasSpace space = ui_.space();
  for (const engine::UiElement& element : ui_.layout().elements()) {
    if (!IsUnder(element.rect->transform(), *object)) continue;
    engine::Vec2 centre = element.matrix.Apply(element.rectMin + element.size * 0.5f);
    engine::Vec2 pixel = space.ToPixels(centre);
    // The raycast below tests this rounded pixel, not the exact centre, because this is what the
    // caller gets: 100.7 becomes 100, and 100 is tested.
    std::pair<int, int> whole{static_cast<int>(std::floor(pixel.x)),
                              static_cast<int>(std::floor(pixel.y))};
    engine::Vec2 back =
        space.FromPixels({static_cast<float>(whole.first), static_cast<float>(whole.second)});
    if (ButtonAbove(ui_.layout().Raycast(back)) == button) return whole;
  }
  return std::nullopt;
}

}  // namespace app
