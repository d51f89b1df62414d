/*
 * Registers the first instance as the persistent one and hands it out through a static accessor.
 */
#include "game/services/google_ads.h"

#include "engine/core/persistent_instance.h"

namespace game {

engine::StaticValue<engine::Ref<GoogleAds>> GoogleAds::registered_{nullptr};

GoogleAds* GoogleAds::instance() {
  return engine::PersistentInstance(registered_);
}

void GoogleAds::OnCreate() {
  engine::RegisterPersistent(registered_, *this);
}

}  // namespace game
