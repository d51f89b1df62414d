#pragma once
// The advertising facade: every request does nothing and no reward is ever available.
// Persistent: the first one survives scene loads, a duplicate destroys its own object.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class GoogleAds : public engine::Component {
 public:
  static GoogleAds* instance();

  // While set, the screen controller ignores button clicks; no operation changes it.
  bool isBusy = false;

  void ShowBanner() {}
  void HideBanner() {}
  void ShowInterstitial() {}
  void ShowReward() {}
  bool CanReward() const { return false; }

  void OnCreate() override;

 private:
  static engine::StaticValue<engine::Ref<GoogleAds>> registered_;
};

}  // namespace game
