#pragma once
// A picture filling its rect, tinted by its colour; without a picture, a plain coloured rect.
// The override picture, when set, shows in place of the picture. Sliced, the picture's borders
// keep their size (all shrunk alike where the rect is too small for them) and only its middle
// stretches, so round corners stay round.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  Sprite sprite;
  Type type = Type::Simple;
  Sprite overrideSprite;

  const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // The rect takes the shown picture's own size.
  void SetNativeSize();

  void Draw(CanvasPainter& painter, const UiElement& element, Color drawn) override;
};

}  // namespace engine
