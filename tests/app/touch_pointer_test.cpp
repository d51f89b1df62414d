/*
 * Plays a script of finger events into a TouchPointer and checks the tap, held state and position
 * that the Input then reports. One pointer and one input live through the whole table, so every
 * row depends on the rows before it.
 */
#include "app/drivers/touch_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::TouchPointer;
using engine::Input;
using engine::Vec2;

enum class Touch { Down, Move, Up };

struct Step {
  Touch touch;
  std::int64_t finger;
  Vec2 at;
  // What the game reads after the step, in a frame begun just before it.
  bool tap;
  bool down;
  Vec2 position;
};

void Feed(TouchPointer& touch, const Step& step, Input& input) {
  switch (step.touch) {
    case Touch::Down:
      return touch.Down(step.finger, step.at, input);
    case Touch::Move:
      return touch.Move(step.finger, step.at, input);
    case Touch::Up:
      return touch.Up(step.finger, step.at, input);
  }
}

TEST(TouchPointerTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  // Finger 7 holds the pointer until it lifts, and the lift itself still moves it to (16, 26).
  // Finger 8 gets the pointer only by a new press after that.
  std::vector<Step> steps = {
      {Touch::Down, 7, {10, 20}, true, true, {10, 20}},
      {Touch::Down, 8, {90, 90}, false, true, {10, 20}},
      {Touch::Move, 8, {80, 80}, false, true, {10, 20}},
      {Touch::Move, 7, {15, 25}, false, true, {15, 25}},
      {Touch::Up, 8, {80, 80}, false, true, {15, 25}},
      {Touch::Up, 7, {16, 26}, false, false, {16, 26}},
      {Touch::Move, 7, {50, 50}, false, false, {16, 26}},
      {Touch::Down, 8, {30, 40}, true, true, {30, 40}},
  };
  TouchPointer touch;
  Input input;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // A new frame for each step ends the last tap: step 0 reports one, step 1 must not.
    input.BeginFrame();
    Feed(touch, step, input);
    EXPECT_EQ(input.TapThisFrame(), step.tap) << "step " << i;
    EXPECT_EQ(input.PointerDown(), step.down) << "step " << i;
    EXPECT_EQ(input.PointerPosition().x, step.position.x) << "step " << i;
    EXPECT_EQ(input.PointerPosition().y, step.position.y) << "step " << i;
  }
}

}  // namespace
