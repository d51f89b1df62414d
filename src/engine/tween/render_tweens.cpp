/*
 * Wraps renderer colour fields in lambdas for the tween manager, passing the renderer's address as
 * the key. The lambdas hold that bare pointer, so the renderer must still exist whenever they run.
 */
#include "engine/tween/render_tweens.h"

namespace engine {

Tween TweenColor(TweenManager& tweens, SpriteRenderer& sprite, Color end, float duration) {
  SpriteRenderer* s = &sprite;
  return tweens.To<Color>(
      s, [s] { return s->color; }, [s](Color c) { s->color = c; }, end, duration);
}

Tween TweenFade(TweenManager& tweens, SpriteRenderer& sprite, float alpha, float duration) {
  SpriteRenderer* s = &sprite;
  return tweens.To<float>(
      s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, duration);
}

Tween TweenLineColors(TweenManager& tweens, LineRenderer& line, Color from, Color to,
                      float duration) {
  LineRenderer* l = &line;
  // The start colour is given rather than read, so no getter is needed and whatever colours the
  // line had before are overwritten.
  return tweens.FromTo<Color>(l, from, to, duration, [l](Color c) {
    l->startColor = c;
    l->endColor = c;
  });
}

}  // namespace engine
