/*
 * Forwards interface events, named by a string id, to the GuiManager singleton. Bound buttons hold
 * no relay pointer: each handler looks up the current scene's UiManager when the event fires, and
 * drops the event if there is no scene or relay. The forwarding methods themselves expect the
 * GuiManager to exist.
 */
#include "game/ui/ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/ui/gui_manager.h"

namespace game {

namespace {

UiManager* Relay() {
  engine::Scene* scene = engine::Scene::Current();
  return scene ? scene->FindObjectOfType<UiManager>(true) : nullptr;
}

}  // namespace

void UiManager::OnButtonClick(const std::string& id) {
  GuiManager::instance()->OnButtonClick(id);
}

void UiManager::OnButtonEnter(const std::string& id) {
  GuiManager::instance()->OnButtonEnter(id);
}

void UiManager::OnButtonExit(const std::string& id) {
  GuiManager::instance()->OnButtonExit(id);
}

void UiManager::OnTextEndEdit(const std::string& id) {
  GuiManager::instance()->OnTextEndEdit(id);
}

void UiManager::OnTextValueChange(const std::string& id) {
  GuiManager::instance()->OnTextValueChange(id);
}

void UiManager::Bind(engine::Button& button, const std::string& id) {
  // The handler copies `id`, since the caller's string may be gone by the time of the click.
  button.onClick.Subscribe(&button, [id] {
    if (UiManager* relay = Relay()) relay->OnButtonClick(id);
  });
}

// Subscribes enter and exit only; a button that must also react to clicks needs Bind as well.
void UiManager::BindHover(engine::Button& button, const std::string& id) {
  button.onPointerEnter.Subscribe(&button, [id] {
    if (UiManager* relay = Relay()) relay->OnButtonEnter(id);
  });
  button.onPointerExit.Subscribe(&button, [id] {
    if (UiManager* relay = Relay()) relay->OnButtonExit(id);
  });
}

}  // namespace game
