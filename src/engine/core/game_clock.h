#pragma once
// Game time (scaled, held by a time scale of 0) and real time, advanced once per frame.

namespace engine {

class GameClock {
 public:
  static constexpr float kFixedDelta = 0.02f;

  void BeginFrame(float realDelta);

  float timeScale() const { return time_scale_; }
  void setTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }

  float deltaTime() const { return delta_; }
  float unscaledDeltaTime() const { return real_delta_; }
  double time() const { return time_; }
  double realTime() const { return real_time_; }
  float fixedDeltaTime() const { return kFixedDelta; }
  long frameCount() const { return frame_count_; }

  // Physics steps due this frame; each consumes kFixedDelta of game time.
  int TakeDuePhysicsSteps(int maxSteps);

 private:
  float time_scale_ = 1;
  float delta_ = 0;
  float real_delta_ = 0;
  double time_ = 0;
  double real_time_ = 0;
  double physics_debt_ = 0;
  long frame_count_ = 0;
};

}  // namespace engine
