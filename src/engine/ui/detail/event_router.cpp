/*
 * Turns one frame of pointer state into button and scroll view callbacks. Process converts the
 * pointer to canvas units, updates the hover, then runs Press, Move or Release as the input
 * demands. Press stores the handlers it finds, and the later steps act on those rather than on
 * whatever lies under the pointer by then. While down_ is set, movement goes to the stored scroll
 * view.
 */
#include "engine/ui/detail/event_router.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_layout.h"

namespace engine {

namespace {
template <class T>
T* HandlerAbove(const UiElement* hit) {
  if (!hit) return nullptr;
  for (Transform* t = &hit->rect->transform(); t; t = t->parent()) {
    T* handler = t->gameObject().GetComponent<T>();
    if (handler && handler->isActiveAndEnabled()) return handler;
  }
  return nullptr;
}
}  // namespace

Button* EventRouter::ButtonAt(Vec2 point, const UiLayout& layout) {
  return HandlerAbove<Button>(layout.Raycast(point));
}

void EventRouter::Process(Input& input, const UiLayout& layout, const CanvasSpace& space) {
  Vec2 point = space.FromPixels(input.PointerPosition());
  if (!touch_) Hover(ButtonAt(point, layout));
  bool pressed = input.PointerPressedThisFrame();
  bool released = input.PointerReleasedThisFrame();
  bool taken = false;
  // Both in one frame: the held state tells which came first.
  if (pressed && released && down_) {
    // A press is still held, so this release ends that one first and the new press stays down.
    Release(point, layout);
    taken = Press(point, layout);
  } else if (pressed && released) {
    taken = Press(point, layout);
    Release(point, layout);
  } else if (pressed) {
    taken = Press(point, layout);
  } else if (released) {
    Release(point, layout);
  } else if (down_) {
    Move(point);
  }
  // Checked after the callbacks have run, so a button that one of them switched off gets its exit
  // this frame.
  if (hovered_ && !hovered_->isActiveAndEnabled()) Hover(nullptr);
  if (taken) input.ClaimPointerPress();
}

void EventRouter::Hover(Button* button) {
  if (hovered_.get() == button) return;
  if (Button* old = hovered_.get()) {
    hovered_.reset();
    old->OnPointerExit();
  }
  hovered_ = Ref<Button>(button);
  if (button) button->OnPointerEnter();
}

bool EventRouter::Press(Vec2 point, const UiLayout& layout) {
  const UiElement* hit = layout.Raycast(point);
  down_ = true;
  dragging_ = false;
  press_point_ = point;
  pressed_ = Ref<Button>(HandlerAbove<Button>(hit));
  drag_ = Ref<ScrollRect>(HandlerAbove<ScrollRect>(hit));
  if (touch_) Hover(pressed_.get());
  if (ScrollRect* scroll = drag_.get()) scroll->OnInitializePotentialDrag();
  Button* button = pressed_.get();
  // Decided before OnPointerDown runs, so a change that callback makes to the button cannot alter
  // the claim.
  bool taken = (button && button->IsInteractable()) || drag_;
  if (button) button->OnPointerDown();
  return taken;
}

void EventRouter::Move(Vec2 point) {
  ScrollRect* scroll = drag_.get();
  if (!scroll) return;
  if (!dragging_) {
    if (Vec2::Distance(point, press_point_) < kDragThreshold) return;
    dragging_ = true;
    if (Button* button = pressed_.get()) button->OnPointerUp();
    // With pressed_ empty, Release finds no button to raise or click. A move of 9 units keeps the
    // press; 10 ends up here.
    pressed_.reset();
    scroll->OnBeginDrag(point);
  }
  scroll->OnDrag(point);
}

void EventRouter::Release(Vec2 point, const UiLayout& layout) {
  // Process skips Move on a release frame, so the last movement is delivered here; it can still
  // start a drag and thereby cancel the click.
  if (down_) Move(point);
  down_ = false;
  if (Button* button = pressed_.get()) {
    button->OnPointerUp();
    if (ButtonAt(point, layout) == button) button->OnPointerClick();
  }
  pressed_.reset();
  if (ScrollRect* scroll = drag_.get(); scroll && dragging_) scroll->OnEndDrag();
  drag_.reset();
  dragging_ = false;
  if (touch_) Hover(nullptr);
}

}  // namespace engine
