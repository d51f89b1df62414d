/*
 * Lets one finger at a time drive the pointer: finger_ holds its id from press to release, and
 * moves or lifts with another id change nothing.
 */
#include "app/drivers/touch_pointer.h"

namespace app {

void TouchPointer::Down(std::int64_t finger, engine::Vec2 at, engine::Input& input) {
  if (finger_) return;
  finger_ = finger;
  input.PointerPress(at);
}

void TouchPointer::Move(std::int64_t finger, engine::Vec2 at, engine::Input& input) {
  if (finger_ == finger) input.PointerMove(at);
}

void TouchPointer::Up(std::int64_t finger, engine::Vec2 at, engine::Input& input) {
  if (finger_ != finger) return;
  finger_.reset();
  input.PointerRelease(at);
}

}  // namespace app
