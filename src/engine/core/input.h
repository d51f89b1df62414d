#pragma once
// Input of one frame: the primary pointer (first touch or left mouse button) and the keys the
// game reads. Drivers feed events between frames; BeginFrame starts a new frame's edges. A press
// the interface claims (it landed on a button or a list) is no tap.
#include <array>

#include "engine/core/vec2.h"

namespace engine {

enum class Key { Space, Enter, Up, Escape, F11, GamepadA, GamepadStart, Count };

class Input {
 public:
  // Clears this frame's edges; held state carries over.
  void BeginFrame();

  // Pointer position in window pixels, y down.
  void PointerPress(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerRelease(Vec2 position);
  void KeyPress(Key key);
  void KeyRelease(Key key);
  // The window lost the keyboard focus (the player switched away).
  void FocusLost() { focus_lost_ = true; }
  bool FocusLostThisFrame() const { return focus_lost_; }

  // The interface took this frame's press: it stays a press but is no longer a tap.
  void ClaimPointerPress() { pointer_claimed_ = true; }
  bool PointerPressClaimed() const { return pointer_claimed_; }

  // A tap: an unclaimed primary press that began this frame, or Space, Enter, Up (or the
  // gamepad's A).
  bool TapThisFrame() const;
  bool PointerPressedThisFrame() const { return pointer_pressed_; }
  bool PointerReleasedThisFrame() const { return pointer_released_; }
  bool PointerDown() const { return pointer_down_; }
  Vec2 PointerPosition() const { return pointer_position_; }
  bool KeyPressedThisFrame(Key key) const { return keys_pressed_[Index(key)]; }
  bool KeyDown(Key key) const { return keys_down_[Index(key)]; }

 private:
  static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

  bool focus_lost_ = false;
  bool pointer_pressed_ = false;
  bool pointer_claimed_ = false;
  bool pointer_released_ = false;
  bool pointer_down_ = false;
  Vec2 pointer_position_;
  std::array<bool, kKeys> keys_pressed_{};
  std::array<bool, kKeys> keys_down_{};
};

}  // namespace engine
