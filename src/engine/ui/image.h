#pragma once
// A picture filling its rect, tinted by its colour; without a picture, a plain coloured rect.
// The override picture, when set, shows in place of the picture.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Sprite sprite;
  Sprite overrideSprite;

  const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // The rect takes the shown picture's own size.
  void SetNativeSize();

  void Draw(CanvasPainter& painter, const UiElement& element, Color drawn) override;
};

}  // namespace engine
