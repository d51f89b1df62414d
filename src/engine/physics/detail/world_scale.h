#pragma once
// The one border between the game's world units and Box2D's meters.
#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/vec2.h"

namespace engine {

// 64 units to the meter makes a cave cell one meter, a ball (radius 17 to 40 units) 0.27 to
// 0.63 m and the top ball speed (400 units/s) 0.125 m per 0.02 s step: inside Box2D's tuned range
// of 0.1 to 10 m for moving shapes and far below its cap of 2 m per step.
inline constexpr float kUnitsPerMeter = 64.0f;

inline float ToMeters(float units) {
  return units / kUnitsPerMeter;
}
inline float ToUnits(float meters) {
  return meters * kUnitsPerMeter;
}
inline b2Vec2 ToMeters(Vec2 units) {
  return {units.x / kUnitsPerMeter, units.y / kUnitsPerMeter};
}
inline Vec2 ToUnits(b2Vec2 meters) {
  return {meters.x * kUnitsPerMeter, meters.y * kUnitsPerMeter};
}
// Torque (kg·length²/s²) carries the length twice.
inline float TorqueToMeters(float units) {
  return units / (kUnitsPerMeter * kUnitsPerMeter);
}

// The game turns in degrees, Box2D in radians.
inline float ToRadians(float degrees) {
  return degrees * (std::numbers::pi_v<float> / 180.0f);
}
inline float ToDegrees(float radians) {
  return radians * (180.0f / std::numbers::pi_v<float>);
}

}  // namespace engine
