#pragma once
// Shortcut for tweening a sound source's volume, keyed by the source.
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Tween TweenVolume(TweenManager& tweens, AudioSource& source, float volume, float duration);

}  // namespace engine
