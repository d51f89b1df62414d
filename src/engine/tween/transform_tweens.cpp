/*
 * Binds one property of a Transform to a getter and setter pair and hands both to the
 * TweenManager, which does the timing and easing. The transform converts to a TweenTarget, so its
 * address becomes the key and its object's life token guards the tween. The lambdas keep a plain
 * pointer to the transform; the manager checks that token before it steps or completes a tween
 * through them.
 */
#include "engine/tween/transform_tweens.h"

namespace engine {

Tween TweenMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return tweens.To<Vec3>(
      transform, [t] { return t->position(); }, [t](Vec3 p) { t->setPosition(p); }, end, duration);
}

Tween TweenMoveY(TweenManager& tweens, Transform& transform, float endY, float duration) {
  Transform* t = &transform;
  // Drives y alone. The setter reads the position afresh on each step and puts back its x and z,
  // so another tween may move those meanwhile: at (1, 2, 3) a step to y = 5 writes (1, 5, 3).
  return tweens.To<float>(
      transform, [t] { return t->position().y; },
      [t](float y) {
        Vec3 p = t->position();
        t->setPosition({p.x, y, p.z});
      },
      endY, duration);
}

Tween TweenLocalMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return tweens.To<Vec3>(
      transform, [t] { return t->localPosition(); }, [t](Vec3 p) { t->setLocalPosition(p); }, end,
      duration);
}

Tween TweenLocalMoveY(TweenManager& tweens, Transform& transform, float endY, float duration) {
  Transform* t = &transform;
  return tweens.To<float>(
      transform, [t] { return t->localPosition().y; },
      [t](float y) {
        // Read at every step, not captured once, or x and z would be frozen at their old values.
        Vec3 p = t->localPosition();
        t->setLocalPosition({p.x, y, p.z});
      },
      endY, duration);
}

Tween TweenScale(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return tweens.To<Vec3>(
      transform, [t] { return t->localScale(); }, [t](Vec3 s) { t->setLocalScale(s); }, end,
      duration);
}

Tween TweenLocalRotate(TweenManager& tweens, Transform& transform, float degrees, float duration) {
  Transform* t = &transform;
  // ToAngle rather than To<float>: from 350 to 10 degrees a plain interpolation would go back
  // through 340 degrees, the shortest way is 20 forward.
  return tweens.ToAngle(
      transform, [t] { return t->localRotation(); }, [t](float r) { t->setLocalRotation(r); },
      degrees, duration);
}

Tween PunchScale(TweenManager& tweens, Transform& transform, Vec3 punch, float duration,
                 int vibrato, float elasticity) {
  Transform* t = &transform;
  return tweens.Punch(
      transform, [t] { return t->localScale(); }, [t](Vec3 s) { t->setLocalScale(s); }, punch,
      duration, vibrato, elasticity);
}

Tween ShakeScale(TweenManager& tweens, Transform& transform, const ShakeSettings& settings) {
  Transform* t = &transform;
  // There is no duration argument because Shake takes it from the settings.
  return tweens.Shake(
      transform, [t] { return t->localScale(); }, [t](Vec3 s) { t->setLocalScale(s); }, settings);
}

}  // namespace engine
