#pragma once
// A line (or lines, split at '\n') of DejaVu text placed in its rect by its anchor. Text does
// not wrap: callers that must fit a width compare it with preferredWidth().
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 24;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;

  // Width of the drawn text in canvas units (0 when no font opens).
  float preferredWidth();
  float preferredHeight();

  void Draw(CanvasPainter& painter, const UiElement& element, Color drawn) override;

 private:
  Vec2 Measure();

  std::string measured_text_;
  float measured_size_ = -1;
  bool measured_bold_ = false;
  Vec2 measured_;
};

}  // namespace engine
