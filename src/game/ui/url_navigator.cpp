/*
 * Hands the address to the scene's link opener, or does nothing without one.
 */
#include "game/ui/url_navigator.h"

#include "engine/core/scene.h"
#include "engine/platform/link_opener.h"

namespace game {

void UrlNavigator::Gotof() {
  if (auto* links = scene().TryService<engine::LinkOpener>()) links->Open(url);
}

}  // namespace game
