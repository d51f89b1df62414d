#pragma once
// Shortcuts for tweening the colours of sprites and lines, keyed by the renderer.
#include "engine/core/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Tween TweenColor(TweenManager& tweens, SpriteRenderer& sprite, Color end, float duration);
// The alpha alone; red, green and blue stay as they are.
Tween TweenFade(TweenManager& tweens, SpriteRenderer& sprite, float alpha, float duration);
// Both ends of the line take the same colour, running from `from` to `to`.
Tween TweenLineColors(TweenManager& tweens, LineRenderer& line, Color from, Color to,
                      float duration);

}  // namespace engine
