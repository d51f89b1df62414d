#pragma once
// Cuts the drawing and the pointer hits of every descendant to this element's rect (the
// scroll view's viewport). The cut is the rect's upright bounding box on screen.
#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
