#include "game/collections/skins_manager.h"

#include "engine/core/persistent_instance.h"
#include "engine/core/scene.h"
#include "engine/platform/settings_store.h"
#include "game/balls/hero_manager.h"
#include "game/collections/discovery_walk.h"
#include "game/flow/saved_keys.h"
#include "game/ui/gui_manager.h"

namespace game {

engine::StaticValue<engine::Ref<SkinsManager>> SkinsManager::registered_{nullptr};

SkinsManager* SkinsManager::instance() {
  return engine::PersistentInstance(registered_);
}

// A duplicate goes before reading anything.
void SkinsManager::OnCreate() {
  if (!engine::RegisterPersistent(registered_, *this)) return;
  const auto& store = scene().Service<engine::SettingsStore>();
  selectedSkin = store.GetString(SavedKeys::kSelectedSkin, SavedKeys::kSelectionDefault);
  for (SkinDTO& skin : skins) {
    if (!skin.unlocked) {
      skin.unlocked = store.GetInt(SavedKeys::SkinUnlock(skin.name), 0) == SavedKeys::kUnlocked;
    }
    skin.freq = skin.unlocked ? 0 : (4 - skin.stars) * 0.1f;
  }
  // Room for a discovery in play, which then builds nothing on the heap.
  weights_.reserve(skins.size());
  unlock_key_.reserve(SavedKeys::kSkinUnlockPrefix.size() + kNameRoom);
}

const SkinsManager::SkinDTO* SkinsManager::FindSkin(int i) const {
  return i >= 0 && i < static_cast<int>(skins.size()) ? &skins[i] : nullptr;
}

int SkinsManager::FindIndex(std::string_view name) const {
  for (std::size_t i = 0; i < skins.size(); ++i) {
    if (skins[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SkinsManager::GetSelectedIndex() const {
  int index = FindIndex(selectedSkin);
  return index < 0 ? 0 : index;
}

const SkinsManager::SkinDTO& SkinsManager::GetSelectedSkin() const {
  static const SkinDTO kBlank;
  const SkinDTO* skin = FindSkin(GetSelectedIndex());
  return skin ? *skin : kBlank;
}

void SkinsManager::SetSelectedIndex(int i) {
  const SkinDTO* skin = FindSkin(i);
  if (!skin || !skin->unlocked) return;
  selectedSkin = skin->name;
  auto& store = scene().Service<engine::SettingsStore>();
  store.SetString(SavedKeys::kSelectedSkin, selectedSkin);
  store.Flush();
}

bool SkinsManager::IsNewbie() const {
  int unlocked = 0;
  for (const SkinDTO& record : skins) unlocked += record.unlocked ? 1 : 0;
  return unlocked == 1;
}

// A locked skin of weight 0 can never be discovered, so it does not keep the collection open.
bool SkinsManager::IsComplete() const {
  for (const SkinDTO& record : skins) {
    if (!record.unlocked && record.freq > 0) return false;
  }
  return true;
}

// With nothing left to discover the walk would land on the first skin and select it over the
// player's choice: the pick-up then changes nothing.
void SkinsManager::DiscoverSkin() {
  if (IsComplete()) return;
  weights_.clear();
  for (const SkinDTO& record : skins) weights_.push_back(record.freq);
  int index = DiscoveryWalk::Draw(weights_, scene().random());
  SkinDTO& chosen = skins[static_cast<std::size_t>(index)];
  chosen.unlocked = true;
  chosen.freq = 0;
  scene().Service<engine::SettingsStore>().SetInt(SavedKeys::SkinUnlock(chosen.name, unlock_key_),
                                                  SavedKeys::kUnlocked);
  SetSelectedIndex(index);
  if (HeroManager* heroes = HeroManager::instance()) heroes->Morphosis();
  if (GuiManager* gui = GuiManager::instance()) gui->UnlockSkin(index, chosen);
}

}  // namespace game
