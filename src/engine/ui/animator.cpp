/*
 * Plays clips by writing sampled track values and activation switches onto the animator's object
 * and its descendants. SetTrigger applies the first moment, OnFrame carries the clip on from
 * there, and both go through Apply. playing_ points into states_, whose map nodes stay in place
 * when more states are added.
 */
#include "engine/ui/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Animator::AddState(std::string trigger, AnimationClip clip) {
  states_[std::move(trigger)] = std::move(clip);
}

void Animator::SetTrigger(std::string_view trigger) {
  auto it = states_.find(trigger);
  if (it == states_.end()) return;
  playing_ = &it->second;
  state_ = it->first;
  time_ = 0;
  started_frame_ = scene().clock().frameCount();
  // Switches at exactly 0 belong to the start.
  Apply(*playing_, -1, 0);
}

void Animator::OnFrame() {
  // The frame that set the trigger has already shown time 0.
  if (!playing_ || scene().clock().frameCount() == started_frame_) return;
  const AnimationClip& clip = *playing_;
  float from = time_;
  time_ += scene().clock().unscaledDeltaTime();
  float end = clip.duration();
  bool done = time_ >= end;
  // Cleared before Apply, whose switches may disable this object or set off other code. The last
  // step is clamped to the end, so the final keys are met exactly.
  if (done) {
    playing_ = nullptr;
    state_.clear();
  }
  Apply(clip, from, done ? end : time_);
}

void Animator::OnDisable() {
  playing_ = nullptr;
  state_.clear();
}

GameObject* Animator::Target(const std::string& path) const {
  if (path.empty()) return &gameObject();
  Transform* t = transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

void Animator::Apply(const AnimationClip& clip, float from, float to) {
  for (const AnimationTrack& track : clip.tracks) {
    GameObject* target = Target(track.path);
    if (!target) continue;
    Vec2 value = track.Sample(to);
    switch (track.property) {
      case AnimatedProperty::AnchoredPosition:
        if (auto* rect = target->GetComponent<RectTransform>()) rect->setAnchoredPosition(value);
        break;
      case AnimatedProperty::GroupAlpha:
        if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = value.x;
        break;
      case AnimatedProperty::Scale: {
        Vec3 scale = target->transform().localScale();
        target->transform().setLocalScale({value.x, value.y, scale.z});
        break;
      }
    }
  }
  for (const ActivationKey& key : clip.activations) {
    // Half-open ranges that join up fire each switch once: a key at 0.5 fires in (0.4, 0.5], not
    // in (0.5, 0.6].
    if (key.time > from && key.time <= to) {
      if (GameObject* target = Target(key.path)) target->SetActive(key.active);
    }
  }
}

}  // namespace engine
