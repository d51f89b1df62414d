#pragma once
// Sends the primary pointer to the interface. A press goes to the topmost element under it that
// takes hits (inactive objects and canvas groups that do not block are passed over; any other
// element, a panel's plain image too, stops the press from reaching what lies behind), then to
// the nearest button and scroll view at or above that element. A click fires on release over
// the button that took the press, unless a drag began first: moving the pointer 10 canvas units
// with a scroll view under the press starts a drag and cancels the press. Keys never reach it.
// A mouse hovers: enter and exit follow the pointer. A touch enters at press and exits at
// release. Every enter is followed by exactly one exit, also when the button goes inactive.
// A press that an interactable button or a scroll view takes is claimed from the input, so the
// game never also reads it as a tap.
#include "engine/core/input.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_space.h"

namespace engine {

class Button;
class ScrollRect;
class UiLayout;
struct UiElement;

class EventRouter {
 public:
  static constexpr float kDragThreshold = 10;

  void setTouch(bool touch) { touch_ = touch; }
  bool touch() const { return touch_; }

  void Process(Input& input, const UiLayout& layout, const CanvasSpace& space);

 private:
  // Whether a button or scroll view took the press.
  bool Press(Vec2 point, const UiLayout& layout);
  void Move(Vec2 point);
  void Release(Vec2 point, const UiLayout& layout);
  void Hover(Button* button);
  static Button* ButtonAt(Vec2 point, const UiLayout& layout);

  bool touch_ = false;
  bool down_ = false;
  bool dragging_ = false;
  Vec2 press_point_;
  Ref<Button> pressed_;
  Ref<ScrollRect> drag_;
  Ref<Button> hovered_;
};

}  // namespace engine
