/*
 * Finds the item a scrolled list has reached; positions are rounded to whole units so that OnItem
 * can test for an exact multiple of pad.
 */
#include "game/ui/slider_motion.h"

#include <cmath>

namespace game {

float SliderMotion::PanelPosition(float anchoredY) {
  return std::nearbyint(anchoredY);
}

int SliderMotion::Selected(float panelY, float pad) {
  return static_cast<int>(std::floor(panelY / pad));
}

bool SliderMotion::OnItem(float p, float pad) {
  return std::fmod(p, pad) == 0;
}

// With L = 95, P = 210, pad = 100 and T = 0, the scan stops at 100 and stores it in T. A T already
// within the span returns false, so the same item is not reported twice.
bool SliderMotion::Tick(float L, float& T, float P, float pad) {
  if (P > L) {
    if (L <= T && T <= P) return false;
    for (float p = L; p <= P; p += 1) {
      if (OnItem(p, pad)) return T = p, true;
    }
    return false;
  }
  if (P < L) {
    if (P <= T && T <= L) return false;
    for (float p = L; p >= P; p -= 1) {
      if (OnItem(p, pad)) return T = p, true;
    }
    return false;
  }
  if (T != L && OnItem(L, pad)) return T = L, true;
  return false;
}

}  // namespace game
