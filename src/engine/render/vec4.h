#pragma once
// Four floats: the value of a material's vector parameter.

namespace engine {

struct Vec4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr bool operator==(const Vec4&) const = default;
};

}  // namespace engine
