/*
 * Punches the element's scale in a chain of delayed calls: each PunchStep punches, then schedules
 * the next after a random wait from blob_interval. A negative awake delay leaves the chain
 * unstarted until StartBlob is called.
 */
#include "game/ui/ui_effect_blob.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
constexpr const char* kPunchStep = "PunchStep";
}

void UiEffectBlob::OnCreate() {
  rt = gameObject().GetComponent<engine::RectTransform>();
  if (blob_awake_delay >= 0) StartBlob(blob_awake_delay);
}

void UiEffectBlob::StartBlob(float delay) {
  Invoke(kPunchStep, delay, [this] { PunchStep(); });
}

engine::Tween UiEffectBlob::Punch() {
  return engine::PunchScale(scene().Service<engine::TweenManager>(), transform(), blob_scale,
                            blob_duration, blob_vibration, 1);
}

void UiEffectBlob::PunchStep() {
  Punch();
  StartBlob(scene().random().Range(blob_interval[0], blob_interval[1]));
}

void UiEffectBlob::PulseBlob() {
  // Only requested pulses are stored in `tween`, so an automatic punch does not block a request.
  if (tween.IsPlaying()) return;
  tween = Punch();
}

void UiEffectBlob::StopBlob() {
  // The name must match the one StartBlob schedules under, or the chain would go on.
  CancelInvoke(kPunchStep);
  scene().Service<engine::TweenManager>().Kill(&transform(), true);
}

}  // namespace game
