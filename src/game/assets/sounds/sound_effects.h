#pragma once
// The game's one-shot sounds, one factory each. Each is rendered by the synthesiser the first
// time it is asked for and shared from then on.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/static_value.h"

namespace game {

class SoundEffects {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static Clip Hop();
  static Clip Split();
  static Clip Collect();
  // Three variants for the goal crossing: `variant` 0, 1 or 2.
  static Clip CrossGoal(int variant);
  static Clip Death();
  static Clip ShieldDown();
  static Clip LaserShot();
  static Clip Warp();
  static Clip PickUp();
  static Clip Click();
  static Clip Buy();
  static Clip NewBest();
  static Clip Tick();
  static Clip Continue();

  // The clip `make` renders for `name` the first time `name` is asked for.
  static Clip Cached(const std::string& name, const std::function<Clip(const std::string&)>& make);

 private:
  static engine::StaticValue<std::map<std::string, Clip>> clips_;
};

}  // namespace game
