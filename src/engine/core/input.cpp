/*
 * Turns pointer and key events into held state and one-frame edges. BeginFrame clears only the
 * edges, so a press and release between two frames still shows both, with the pointer up.
 */
#include "engine/core/input.h"

namespace engine {

void Input::BeginFrame() {
  focus_lost_ = false;
  pointer_pressed_ = false;
  pointer_claimed_ = false;
  pointer_released_ = false;
  keys_pressed_.fill(false);
}

void Input::PointerPress(Vec2 position) {
  pointer_position_ = position;
  pointer_pressed_ = true;
  pointer_down_ = true;
}

void Input::PointerMove(Vec2 position) {
  pointer_position_ = position;
}

void Input::PointerRelease(Vec2 position) {
  pointer_position_ = position;
  pointer_released_ = true;
  pointer_down_ = false;
}

void Input::KeyPress(Key key) {
  // A repeated press of a held key makes no new edge, so holding Space is one tap.
  if (!keys_down_[Index(key)]) keys_pressed_[Index(key)] = true;
  keys_down_[Index(key)] = true;
}

void Input::KeyRelease(Key key) {
  keys_down_[Index(key)] = false;
}

bool Input::TapThisFrame() const {
  return (pointer_pressed_ && !pointer_claimed_) || KeyPressedThisFrame(Key::Space) ||
         KeyPressedThisFrame(Key::Enter) || KeyPressedThisFrame(Key::Up) ||
         KeyPressedThisFrame(Key::GamepadA);
}

}  // namespace engine
