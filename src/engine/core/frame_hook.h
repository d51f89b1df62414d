#pragma once
// The frame loop's calls into the subsystems that sit beside the components (physics, tweens,
// drawing, audio). Each subsystem registers one hook with the scene.

namespace engine {

class FrameHook {
 public:
  virtual ~FrameHook() = default;
  // After every component's physics step: advance the simulation, then deliver its contacts.
  virtual void OnPhysicsStep(float /*fixedDelta*/) {}
  // After the physics and start steps, before the frame steps: this frame's pointer input
  // reaches the interface, so button events are in place when components read them.
  virtual void OnInput(float /*realDelta*/) {}
  // Game time, and real time for what must run while the clock is stopped.
  virtual void OnTweens(float /*deltaTime*/, float /*realDelta*/) {}
  virtual void OnDraw() {}
  // Last in the frame, after destruction and any scene load; real time.
  virtual void OnFrameEnd(float /*realDelta*/) {}
};

}  // namespace engine
