/*
 * Looks the component up in the scene through a shared reference and raises a static ready flag on
 * creation.
 */
#include "game/services/facebook_manager.h"

#include "engine/core/instance_lookup.h"

namespace game {

engine::StaticValue<engine::Ref<FacebookManager>> FacebookManager::_instance{nullptr};
engine::StaticValue<bool> FacebookManager::isReady{false};

FacebookManager* FacebookManager::instance() {
  return engine::FindInstance(_instance);
}

void FacebookManager::OnCreate() {
  isReady = true;
}

}  // namespace game
