#pragma once
// Drives one value of type float, Vec2, Vec3 or Color from its start (read when the tween begins,
// or given) to an end value, through a setter.
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/tween/detail/tween_driver.h"

namespace engine {

inline float LerpValue(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) {
  return Vec2::Lerp(a, b, t);
}
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
  return Vec3::Lerp(a, b, t);
}
inline Color LerpValue(Color a, Color b, float t) {
  return Color::Lerp(a, b, t);
}

inline float SnapValue(float v) {
  return std::round(v);
}
inline Vec2 SnapValue(Vec2 v) {
  return {std::round(v.x), std::round(v.y)};
}
inline Vec3 SnapValue(Vec3 v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
// Colours have no whole units.
inline Color SnapValue(Color c) {
  return c;
}

template <class T>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(T)> set, std::optional<T> from, T end)
      : get_(std::move(get)), set_(std::move(set)), from_(from), end_(end) {}

  void Begin() override { start_ = from_ ? *from_ : get_(); }
  void Apply(float eased, bool snapping) override {
    T value = LerpValue(start_, end_, eased);
    set_(snapping ? SnapValue(value) : value);
  }
  void Finish() override { set_(end_); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  std::optional<T> from_;
  T end_;
  T start_{};
};

}  // namespace engine
