/*
 * Draws the string through the canvas painter and measures it with the UI system's fonts, keeping
 * the last result for repeated size queries.
 */
#include "engine/ui/text.h"

#include "engine/core/scene.h"
#include "engine/ui/detail/canvas_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {

Vec2 Text::Measure() {
  // The initial measured_size_ of -1 matches no ordinary font size, so the first call goes on to
  // measure.
  if (measured_size_ == fontSize && measured_bold_ == bold && measured_text_ == text) {
    return measured_;
  }
  UiSystem* ui = scene().TryService<UiSystem>();
  measured_ = ui ? ui->fonts().Measure(text, {fontSize, color, bold, TextAlign::Left}) : Vec2{};
  measured_text_ = text;
  measured_size_ = fontSize;
  measured_bold_ = bold;
  return measured_;
}

float Text::preferredWidth() {
  return Measure().x;
}

float Text::preferredHeight() {
  return Measure().y;
}

void Text::Draw(CanvasPainter& painter, const UiElement& element, Color drawn) {
  painter.DrawText(element, text, {fontSize, drawn, bold, TextAlign::Left}, alignment);
}

}  // namespace engine
