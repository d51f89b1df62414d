/*
 * Chooses a pick-up template and instantiates it at the origin. A request tries the collection
 * draw first and falls back to the regular draw when that yields null. Two pieces of state limit
 * the output: a flag that closes the collection draw once it has been used, and the chunk count at
 * which the last regular draw was made. Both draws read the shared chunk counter, so their results
 * depend on when they are called.
 */
#include "game/pickups/powerup_generator.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"
#include "engine/platform/debug_log.h"
#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"
#include "game/world/block_chunk.h"

namespace game {

engine::StaticValue<engine::Ref<PowerupGenerator>> PowerupGenerator::_instance{nullptr};

PowerupGenerator* PowerupGenerator::instance() {
  return engine::FindInstance(_instance);
}

float PowerupGenerator::CollectionChance(int count) {
  // Grows by 1.5% a chunk from zero at 5: count 15 gives 0.15, and the cap of 0.45 is reached at
  // 35. Counts below 5 would give a negative chance, which GetCollection rules out before calling.
  return std::min(static_cast<float>(count - 5) * 0.015f, 0.45f);
}

// The first request of a run can always bring a regular pick-up.
void PowerupGenerator::OnStart() {
  last_count = BlockChunk::COUNT - 1;
}

engine::GameObject* PowerupGenerator::GetPowerup() {
  if (engine::GameObject* found = GetCollection()) return found;
  return GetPow();
}

engine::GameObject* PowerupGenerator::GetCollection() {
  int n = BlockChunk::COUNT;
  if (n < 5 || !flag_collection) return nullptr;
  float chance = CollectionChance(n);
  // Drawn before the newbie checks, so the random sequence moves on by one value whichever branch
  // follows. With a chance of 0.15, a value of 0.85 or more hits.
  bool hit = scene().random().Value() >= 1 - chance;
  SongsManager* songs = SongsManager::instance();
  SkinsManager* skins = SkinsManager::instance();
  // A newbie gets the pick-up whatever the draw said, songs before skins.
  if (songs && songs->IsNewbie()) {
    flag_collection = false;
    return Make(collection.size() > 1 ? collection[1] : nullptr);
  }
  if (skins && skins->IsNewbie()) {
    flag_collection = false;
    return Make(collection.empty() ? nullptr : collection[0]);
  }
  LogDraw(n, chance, hit);
  if (!hit) return nullptr;
  // Cleared before the choice is made, so a null result still uses up the collection draw;
  // GetPowerup then tries a regular pick-up.
  flag_collection = false;
  return Make(ChooseCollection());
}

// The developers' trace of each collection draw, kept in memory so runs stay quiet; written as a
// stream writes it (six significant digits, the C locale's point), in a buffer on the stack.
void PowerupGenerator::LogDraw(int count, float chance, bool hit) {
  std::array<char, 64> line;
  int length = std::snprintf(line.data(), line.size(), "%d,%.6g,%s", count,
                             static_cast<double>(chance), hit ? "True" : "False");
  engine::DebugLog::Write({line.data(), static_cast<std::size_t>(length)});
}

const engine::Template* PowerupGenerator::ChooseCollection() {
  if (collection.size() < 2) return nullptr;
  bool skinsDone = !SkinsManager::instance() || SkinsManager::instance()->IsComplete();
  // An absent manager counts as complete, so its kind of pick-up is not offered.
  bool songsDone = !SongsManager::instance() || SongsManager::instance()->IsComplete();
  if (skinsDone && songsDone) return nullptr;
  if (skinsDone) return collection[1];
  if (songsDone) return collection[0];
  return collection[static_cast<std::size_t>(
      scene().random().Range(0, static_cast<int>(collection.size())))];
}

engine::GameObject* PowerupGenerator::GetPow() {
  int n = BlockChunk::COUNT;
  if (n == last_count) return nullptr;
  // Recorded before the list is checked, so a second call at the same count returns null at once.
  last_count = n;
  if (powerups.empty()) return nullptr;
  return Make(powerups[static_cast<std::size_t>(
      scene().random().Range(0, static_cast<int>(powerups.size())))]);
}

engine::GameObject* PowerupGenerator::Make(const engine::Template* recipe) {
  if (!recipe) return nullptr;
  return &scene().Instantiate(*recipe, engine::Vec3{0, 0, 0});
}

}  // namespace game
