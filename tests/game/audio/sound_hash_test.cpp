// The first seconds of every song and every sound effect, as synthesised, against the committed
// fingerprints in sound_hashes.txt. To regenerate them after a change meant to alter the sounds:
// scripts/rehash.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/hazard_sounds.h"
#include "game/assets/songs/song_catalogue.h"
#include "game/assets/sounds/sound_effects.h"
#include "support/content_hash.h"
#include "support/hash_book.h"

namespace {

using game::SoundEffects;
using testing_support::ContentHash;
using testing_support::HashBook;

// The number of hashed samples follows from this, so a new value calls for regenerated song
// fingerprints.
constexpr int kHashedSongSeconds = 3;
// One frame of the game at 60 frames a second: the size of the mixer's reads.
constexpr int kSongBlockFrames = game::SongCatalogue::kSampleRate / 60;

// The path starts at the source folder, so the book is found whatever the working directory of the
// test run.
HashBook SoundBook() {
  return HashBook(std::string(QUIBBO_SOURCE_DIR) + "/tests/game/audio/sound_hashes.txt");
}

// Reads each song through a newly opened stream, block by block, and looks its hash up under "song
// " plus the catalogue name.
TEST(SoundHash, TheFirstSecondsOfEverySongAreTheBookedSamples) {
  HashBook book = SoundBook();
  for (const auto& entry : game::SongCatalogue::Entries()) {
    auto clip = game::SongCatalogue::ClipFor(entry.name);
    ASSERT_TRUE(clip) << entry.name;
    auto stream = clip->OpenStream();
    // Samples of all channels lie in one buffer, so its length is channels × rate × 3; two
    // channels at 48000 would need 288000 floats.
    std::vector<float> samples(static_cast<std::size_t>(clip->channels()) * clip->frequency() *
                               kHashedSongSeconds);
    std::size_t block = static_cast<std::size_t>(clip->channels()) * kSongBlockFrames;
    // The offset and block count floats, while Read is given frames. Each read asks for a full
    // block, so the buffer must hold a whole number of them: three seconds at 60 blocks a second
    // make 180.
    for (std::size_t at = 0; at < samples.size(); at += block) {
      stream->Read(samples.data() + at, kSongBlockFrames);
    }
    ContentHash hash;
    // With the rate hashed too, identical samples meant for another playback speed do not match.
    hash.Add(clip->frequency());
    hash.Add(std::span<const float>(samples));
    book.Check("song " + std::string(entry.name), hash.value());
  }
}

// The labels are part of the keys in the book, so renaming one here means its entry must be
// renamed as well.
TEST(SoundHash, EverySoundEffectIsTheBookedSamples) {
  std::vector<std::pair<std::string, SoundEffects::Clip>> effects = {
      {"hop", SoundEffects::Hop()},
      {"split", SoundEffects::Split()},
      {"collect", SoundEffects::Collect()},
      {"cross goal 0", SoundEffects::CrossGoal(0)},
      {"cross goal 1", SoundEffects::CrossGoal(1)},
      {"cross goal 2", SoundEffects::CrossGoal(2)},
      {"death", SoundEffects::Death()},
      {"shield down", SoundEffects::ShieldDown()},
      {"laser shot", SoundEffects::LaserShot()},
      {"warp", SoundEffects::Warp()},
      {"pick up", SoundEffects::PickUp()},
      {"click", SoundEffects::Click()},
      {"buy", SoundEffects::Buy()},
      {"new best", SoundEffects::NewBest()},
      {"tick", SoundEffects::Tick()},
      {"continue", SoundEffects::Continue()},
      {"hazard shoot", game::HazardSounds::Shoot()},
      {"hazard warp", game::HazardSounds::Warp()},
      {"hazard pick", game::HazardSounds::Pick()},
  };
  HashBook book = SoundBook();
  for (const auto& [name, clip] : effects) {
    ASSERT_TRUE(clip) << name;
    ContentHash hash;
    // Channel count and rate go in before the samples, because the same floats sound different
    // when either changes.
    hash.Add(clip->channels());
    hash.Add(clip->frequency());
    hash.Add(std::span<const float>(clip->data()));
    book.Check("effect " + name, hash.value());
  }
}

}  // namespace
