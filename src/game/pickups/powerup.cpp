/*
 * Turns a ball's touch into an effect. The trigger callback filters the touch, applies the effect
 * through the manager singletons, spawns the pick effect and sets the dead flag, which the next
 * frame callback reads to destroy the object. If the manager is absent the effect does nothing,
 * yet the pick-up is still used up.
 */
#include "game/pickups/powerup.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero.h"
#include "game/balls/hero_manager.h"
#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"
#include "game/hazards/time_manager.h"

namespace game {

void Powerup::OnFrame() {
  if (_isDead) scene().Destroy(gameObject());
}

// Several balls entering in one physics step take it once: the first marks it dead.
void Powerup::OnTriggerEntry(engine::GameObject& other) {
  if (!other.CompareTag("Hero") || _isDead) return;
  Hero* hero = other.GetComponent<Hero>();
  if (!hero || hero->isDead()) return;
  Apply();
  if (pick_effect) {
    // The effect becomes a sibling of the pick-up, or a root object if there is no parent, so
    // destroying the pick-up does not take the effect with it.
    engine::GameObject* parent =
        transform().parent() ? &transform().parent()->gameObject() : nullptr;
    scene().Instantiate(*pick_effect, transform().position(), parent);
  }
  _isDead = true;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(sound_pick);
}

void Powerup::Apply() const {
  switch (type) {
    case TypePowerup::Magnet:
      if (HeroManager* balls = HeroManager::instance()) balls->MagnetAll(kMagnetSeconds);
      break;
    case TypePowerup::Shield:
      if (HeroManager* balls = HeroManager::instance()) balls->ShieldAll();
      break;
    case TypePowerup::Freeze:
      if (TimeManager* clock = TimeManager::instance()) {
        // Scale 0 stops enemy time outright, here for 8 seconds.
        clock->SetEnemyTimeScale(0, kFreezeSeconds);
      }
      break;
    case TypePowerup::Song:
      if (SongsManager* songs = SongsManager::instance()) songs->DiscoverSong();
      break;
    case TypePowerup::Skin:
      if (SkinsManager* skins = SkinsManager::instance()) skins->DiscoverSkin();
      break;
  }
}

}  // namespace game
