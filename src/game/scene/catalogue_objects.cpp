/*
 * Fills the skin and song managers with their entries. Skins come from the constant table below,
 * each rendered at two sizes through the art cache; songs come from the built-in catalogue,
 * followed by the tracks of the optional library service. Both halves follow one pattern: note
 * whether a manager is already registered, create a new one regardless, and fill it only if there
 * was none. Entry order in each list is therefore fixed by the first load.
 */
#include "game/scene/catalogue_objects.h"

#include <array>
#include <string>

#include "engine/audio/track/track_library.h"
#include "game/assets/art_cache.h"
#include "game/assets/ball_art.h"
#include "game/assets/songs/song_catalogue.h"
#include "game/balls/hero.h"
#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"

namespace game {

namespace {

using Pattern = BallArt::Pattern;

struct SkinRecipe {
  const char* name;
  int stars;
  BallArt::Look look;
  // Set separately, not derived from the look: "default" has a near-white body and a red trail.
  engine::Color trail;
};

// "default" is unlocked from the first launch; "legend" (4 stars) is never discovered. No skin
// wears the hazards' red: a red spotted ball reads as a spike ball.
const std::array<SkinRecipe, 13> kSkins{{
    {"default", 1, {{0.95f, 0.95f, 0.97f}, {0.8f, 0.8f, 0.85f}, Pattern::Plain}, {1, 0, 0}},
    {"cherry", 1, {{1, 0.74f, 0.84f}, {1, 1, 1}, Pattern::Dots}, {1, 0.65f, 0.8f}},
    {"lime", 1, {{0.55f, 0.9f, 0.2f}, {0.25f, 0.6f, 0.1f}, Pattern::Stripes}, {0.6f, 1, 0.2f}},
    {"ocean", 1, {{0.1f, 0.5f, 0.95f}, {0.6f, 0.9f, 1}, Pattern::Ring}, {0.2f, 0.6f, 1}},
    {"bee", 2, {{1, 0.8f, 0.1f}, {0.15f, 0.12f, 0.1f}, Pattern::Stripes}, {1, 0.85f, 0.2f}},
    {"ladybug", 2, {{1, 0.58f, 0.1f}, {0.1f, 0.1f, 0.1f}, Pattern::Dots}, {1, 0.6f, 0.15f}},
    {"peeper", 2, {{0.6f, 0.3f, 0.9f}, {1, 1, 1}, Pattern::Eyes}, {0.7f, 0.4f, 1}},
    {"yinyang",
     2,
     {{0.1f, 0.1f, 0.12f}, {0.96f, 0.96f, 0.96f}, Pattern::Split},
     {0.8f, 0.8f, 0.8f}},
    {"coral", 3, {{1, 0.5f, 0.4f}, {1, 0.85f, 0.6f}, Pattern::Ring}, {1, 0.55f, 0.45f}},
    {"mint", 3, {{0.3f, 0.95f, 0.75f}, {1, 1, 1}, Pattern::Eyes}, {0.3f, 1, 0.8f}},
    {"starry", 3, {{0.1f, 0.15f, 0.45f}, {1, 0.9f, 0.3f}, Pattern::Star}, {1, 0.9f, 0.35f}},
    {"sunset", 3, {{1, 0.45f, 0.1f}, {0.45f, 0.2f, 0.8f}, Pattern::Split}, {1, 0.4f, 0.3f}},
    {"legend", 4, {{1, 0.84f, 0.2f}, {1, 1, 0.85f}, Pattern::Star}, {1, 0.95f, 0.5f}},
}};

// Kept with the rest of the art, so a window paints it ahead of the picker's first showing.
engine::Sprite SkinArt(const SkinRecipe& recipe, int size) {
  // The key is made of name and size alone, as in "skin-bee-120", so names must be unique: two
  // recipes sharing one would also share a picture.
  return ArtCache::Get("skin-" + std::string(recipe.name) + "-" + std::to_string(size),
                       [&recipe, size] { return BallArt::Skin(recipe.look, size); });
}

}  // namespace

void CatalogueObjects::Build(engine::Scene& scene) {
  BuildSkins(scene);
  BuildSongs(scene);
}

void CatalogueObjects::BuildSkins(engine::Scene& scene) {
  // Read before the component is added, because the new manager may register itself as the
  // instance; a later check could then find it and leave the list empty on the first load.
  bool registered = SkinsManager::instance() != nullptr;
  auto& manager = scene.CreateObject("SkinsManager").AddComponent<SkinsManager>();
  // A reload's copy only removes itself, so it needs no pictures.
  if (registered) return;
  // The picture is as many pixels wide as the ball is units wide, with any fraction dropped by the
  // cast.
  int gameSize = static_cast<int>(Hero::SIZE.x);
  for (const SkinRecipe& recipe : kSkins) {
    SkinsManager::SkinDTO skin;
    skin.name = recipe.name;
    skin.stars = recipe.stars;
    skin.game_skin = SkinArt(recipe, gameSize);
    skin.list_skin = SkinArt(recipe, kListSkinSize);
    skin.trail_color = recipe.trail;
    // Unlocking goes by name, so renaming that table entry would leave every skin locked at this
    // point.
    skin.unlocked = skin.name == "default";
    manager.skins.push_back(std::move(skin));
  }
}

void CatalogueObjects::BuildSongs(engine::Scene& scene) {
  bool registered = SongsManager::instance() != nullptr;
  auto& manager = scene.CreateObject("SongsManager").AddComponent<SongsManager>();
  // Returning here also skips the library loop below, so a reload does not pick up player tracks
  // added since the first load.
  if (registered) return;
  for (const SongCatalogue::Entry& entry : SongCatalogue::Entries()) {
    SongsManager::SongDTO song;
    song.name = entry.name;
    song.title = entry.title;
    song.stars = entry.stars;
    song.audio = SongCatalogue::ClipFor(entry.name);
    song.unlocked = song.name == "default";
    manager.songs.push_back(std::move(song));
  }
  // The player's own tracks come after, open from the start and shown without stars.
  if (const auto* library = scene.TryService<engine::TrackLibrary>()) {
    // Appending these after the catalogue keeps the built-in songs' indices the same however many
    // tracks the player has. Without the service the list holds the catalogue alone.
    for (const engine::TrackLibrary::Track& track : library->tracks()) {
      SongsManager::SongDTO song;
      // The file name serves as the entry's identifier, while the title is stored separately.
      song.name = track.fileName;
      song.title = track.title;
      song.stars = 0;
      song.audio = track.clip;
      song.unlocked = true;
      song.playerTrack = true;
      manager.songs.push_back(std::move(song));
    }
  }
}

}  // namespace game
