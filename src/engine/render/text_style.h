#pragma once
// How a string is drawn: pixel size, colour, weight and horizontal alignment of its lines.
#include "engine/core/color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 24;
  Color color = Color::White();
  bool bold = false;
  TextAlign align = TextAlign::Left;
};

}  // namespace engine
