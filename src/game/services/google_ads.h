#pragma once
// The advertising facade: every request does nothing. Persistent.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class GoogleAds : public engine::Component {
 public:
  static GoogleAds* instance();

  // While set, the screen controller ignores button clicks; no operation changes it.
  bool isBusy = false;

  void ShowInterstitial() {}

  void OnCreate() override;

 private:
  static engine::StaticValue<engine::Ref<GoogleAds>> registered_;
};

}  // namespace game
