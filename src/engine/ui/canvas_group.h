#pragma once
// Settings shared by an element and every descendant: alpha multiplies into their colours,
// interactable gates their buttons, blocksRaycasts decides whether they can take the pointer.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
