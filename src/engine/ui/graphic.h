#pragma once
// What an element draws: a colour with alpha, and whether it takes pointer hits. The drawn
// colour is the element's colour times its button tint times the alpha of its canvas groups.
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class CanvasPainter;
struct UiElement;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Set by a button on the same element; not part of the element's own colour.
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }

  virtual void Draw(CanvasPainter& painter, const UiElement& element, Color drawn) = 0;

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
