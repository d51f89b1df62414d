#pragma once
// A panel's animation state machine: each named trigger ("showing", "hiding") plays its clip
// from the start, replacing the clip that was playing. The clip's first moment applies at once,
// so a trigger may activate an inactive panel; the rest runs on real time (menus animate while
// the game clock is stopped). Unknown triggers are ignored.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/animation_clip.h"

namespace engine {

class Animator : public Component {
 public:
  void AddState(std::string trigger, AnimationClip clip);
  void SetTrigger(std::string_view trigger);
  bool isPlaying() const { return playing_ != nullptr; }
  // The trigger of the clip playing now, or empty.
  const std::string& currentState() const { return state_; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  // Switches in (from, to], then every track at `to`.
  void Apply(const AnimationClip& clip, float from, float to);
  GameObject* Target(const std::string& path) const;

  std::map<std::string, AnimationClip, std::less<>> states_;
  const AnimationClip* playing_ = nullptr;
  std::string state_;
  float time_ = 0;
  long started_frame_ = -1;
};

}  // namespace engine
