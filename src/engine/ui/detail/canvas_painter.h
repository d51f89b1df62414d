#pragma once
// Draws elements in canvas units through the renderer's pixel painter: quads for images,
// cached text textures for texts, and the rect masks' cuts.
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/text_style.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/detail/canvas_box.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_element.h"

namespace engine {

class CanvasPainter {
 public:
  CanvasPainter(Painter& painter, CanvasSpace space) : painter_(painter), space_(space) {}

  // Null lifts the cut.
  void SetClip(const CanvasBox* box);
  // The element's rect, filled with the sprite (or plain colour without one).
  void DrawRect(const UiElement& element, const Sprite* sprite, Color color);
  // The element's rect in nine pieces of the sprite cut at its border.
  void DrawSliced(const UiElement& element, const Sprite& sprite, Color color);
  // `style.size` is in canvas units; the text is rasterised at the output's pixel size.
  void DrawText(const UiElement& element, std::string_view text, TextStyle style,
                TextAnchor anchor);

 private:
  Painter& painter_;
  CanvasSpace space_;
  const CanvasBox* clip_ = nullptr;
};

}  // namespace engine
