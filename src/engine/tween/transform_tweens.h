#pragma once
// Shortcuts for tweening a transform: moves, scales, rotation, punches and shakes of the scale.
// Every one is keyed by the transform, so Kill(&transform) and IsPlaying(&transform) find them.
#include "engine/core/transform.h"
#include "engine/core/vec3.h"
#include "engine/tween/detail/shake_driver.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Tween TweenMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
Tween TweenMoveY(TweenManager& tweens, Transform& transform, float endY, float duration);
Tween TweenLocalMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
Tween TweenLocalMoveY(TweenManager& tweens, Transform& transform, float endY, float duration);
Tween TweenScale(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
// Turns the local z-rotation to `degrees` the shortest way round.
Tween TweenLocalRotate(TweenManager& tweens, Transform& transform, float degrees, float duration);
Tween PunchScale(TweenManager& tweens, Transform& transform, Vec3 punch, float duration,
                 int vibrato, float elasticity);
Tween ShakeScale(TweenManager& tweens, Transform& transform, const ShakeSettings& settings);

}  // namespace engine
