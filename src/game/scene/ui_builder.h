#pragma once
// Small helpers that lay out interface objects: panels (one canvas each), rects, pictures,
// labels and buttons bound to the button relay. Positions are canvas units from the anchor.
#include <string>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/core/vec2.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UiBuilder {
 public:
  // Anchors as fractions of the parent: centre, or an edge for things that hug the screen.
  static constexpr engine::Vec2 kCenter{0.5f, 0.5f};
  static constexpr engine::Vec2 kTop{0.5f, 1};
  static constexpr engine::Vec2 kBottom{0.5f, 0};
  static constexpr engine::Vec2 kTopLeft{0, 1};
  static constexpr engine::Vec2 kTopRight{1, 1};

  // A root with its own canvas (drawn by `order`) and canvas group, filling the screen.
  static engine::GameObject& Panel(engine::Scene& scene, const std::string& name, int order);
  static engine::RectTransform& Rect(engine::GameObject& object, engine::Vec2 anchor,
                                     engine::Vec2 position, engine::Vec2 size);
  static engine::GameObject& Box(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
  // Stretched over the whole parent.
  static engine::Image& Backdrop(engine::GameObject& parent, const std::string& name,
                                 engine::Color color);
  static engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                const engine::Sprite& sprite, engine::Color color);
  // A panel's card: its corners stay small and round at any size.
  static engine::Image& Card(engine::GameObject& parent, const std::string& name,
                             engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                             engine::Color color);
  static engine::Text& Label(engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size, float fontSize,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A plate named after its button id, bound to the relay, with a press animation and a
  // caption (or none when `caption` is empty).
  static engine::Button& Button(engine::GameObject& parent, const std::string& id,
                                const std::string& caption, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, engine::Color color);
  // A button showing a picture over its plate.
  static engine::Button& IconButton(engine::GameObject& parent, const std::string& id,
                                    const engine::Sprite& icon, engine::Vec2 anchor,
                                    engine::Vec2 position, float size, engine::Color color);
};

}  // namespace game
