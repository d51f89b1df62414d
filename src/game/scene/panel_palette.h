#pragma once
// The colours of the screens.
#include "engine/core/color.h"

namespace game {

struct PanelPalette {
  static constexpr engine::Color kDim{0.03f, 0.04f, 0.1f, 0.72f};
  // Opaque, so no title behind shows through a card's own.
  static constexpr engine::Color kCard{0.12f, 0.14f, 0.26f, 1};
  static constexpr engine::Color kPreload{0.07f, 0.08f, 0.16f, 1};
  static constexpr engine::Color kPlay{1, 0.84f, 0, 1};
  static constexpr engine::Color kGreen{0.11f, 0.91f, 0.71f, 1};
  static constexpr engine::Color kBlue{0, 0.65f, 0.96f, 1};
  static constexpr engine::Color kViolet{0.49f, 0.3f, 1, 1};
  static constexpr engine::Color kPink{1, 0.25f, 0.5f, 1};
  static constexpr engine::Color kRed{1, 0.32f, 0.32f, 1};
  static constexpr engine::Color kGrey{0.35f, 0.38f, 0.5f, 1};
  static constexpr engine::Color kDark{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace game
