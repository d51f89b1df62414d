/*
 * Builds the whole set of screens into a test scene and offers short ways to reach the managers,
 * find objects by name and see which effects were played. BuildScreens has to come before the
 * other helpers, since they read the managers and objects it creates.
 */
#pragma once
// The run's managers with every screen of the game in a test scene; links are only noted.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/platform/link_opener.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/audio_objects.h"
#include "game/scene/flow_objects.h"
#include "game/scene/game_over_objects.h"
#include "game/scene/hud_objects.h"
#include "game/scene/picker_objects.h"
#include "game/scene/screen_objects.h"
#include "game/ui/gui_manager.h"
#include "support/game_fixture.h"

class UiFixture : public testing_support::GameFixture {
 protected:
  UiFixture() { scene.AddService(links); }

  void BuildScreens() {
    BuildWithStore([](engine::Scene& s) {
      game::AudioObjects::Build(s);
      game::FlowObjects::Build(s);
      game::HudObjects::Build(s);
      game::ScreenObjects::Build(s);
      game::GameOverObjects::Build(s);
      game::PickerObjects::Build(s);
    });
    // The clips are set after the first frame, so that nothing done while the scene starts up
    // replaces them. Played can then recognise them by pointer.
    Frames(1);
    gui()->soundClick = click;
    gui()->soundBuy = buy;
  }
  static game::GuiManager* gui() { return game::GuiManager::instance(); }
  static game::SoundManager* sound() { return game::SoundManager::instance(); }
  // The clip the last one-shot went out on, or none.
  static bool Played(const std::shared_ptr<const engine::AudioClip>& clip) {
    for (auto* source : sound()->efxSource) {
      if (source->clip() == clip) return true;
    }
    return false;
  }
  static void ClearEffects() {
    for (auto* source : sound()->efxSource) source->setClip(nullptr);
  }
  // Also inactive objects.
  engine::GameObject* Object(const char* name) {
    // Only objects with a RectTransform are searched, and the first match wins when a name is
    // repeated.
    for (auto* rect : scene.FindObjectsOfType<engine::RectTransform>(true)) {
      if (rect->gameObject().name() == name) return &rect->gameObject();
    }
    return nullptr;
  }
  bool Active(const char* name) {
    engine::GameObject* object = Object(name);
    // Also false when no object has the name.
    return object && object->activeInHierarchy();
  }
  // The object must exist and carry a Text; neither is checked.
  std::string TextOf(const char* name) { return Object(name)->GetComponent<engine::Text>()->text; }
  static std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    // 4800 samples at 48000 a second make a clip of 0.1 s.
    return engine::AudioClip::FromSamples(name, 1, 48000, std::vector<float>(4800, 0.1f));
  }

  engine::LinkOpener links{engine::PlatformMode::kRecord};
  std::shared_ptr<const engine::AudioClip> click = Clip("click");
  std::shared_ptr<const engine::AudioClip> buy = Clip("buy");
};
