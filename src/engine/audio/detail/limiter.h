#pragma once
// Keeps the summed mix under full scale: gain drops at once to hold a peak under the ceiling,
// then recovers smoothly, so many effects at once get quieter instead of clipping.
namespace engine {

class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  explicit Limiter(int sampleRate);

  void Process(float* interleavedStereo, int frames);
  float gain() const { return gain_; }

 private:
  float release_;  // per-frame step of the gain back toward 1
  float gain_ = 1.0f;
};

}  // namespace engine
