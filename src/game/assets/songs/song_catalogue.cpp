/*
 * Holds the fixed table of songs and turns a name into a playable clip. A request goes through
 * Find first, then to the map of clips already made, and only a miss calls the song's compose
 * function.
 */
#include "game/assets/songs/song_catalogue.h"

#include <array>

#include "engine/audio/synth/sequencer.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::StaticValue<std::map<std::string, SongCatalogue::Clip, std::less<>>> SongCatalogue::clips_{
    {}};

namespace {

constexpr std::array<SongCatalogue::Entry, 8> kEntries = {{
    {"default", "Quibbo Groove", 1, DefaultSong},
    {"night_drive", "Night Drive", 1, NightDriveSong},
    {"sunny_hop", "Sunny Hop", 1, SunnyHopSong},
    {"deep_cave", "Deep Cave", 2, DeepCaveSong},
    {"bubble_pop", "Bubble Pop", 2, BubblePopSong},
    {"starlight", "Starlight", 2, StarlightSong},
    {"neon_rush", "Neon Rush", 3, NeonRushSong},
    {"last_run", "Last Run", 3, LastRunSong},
}};

}  // namespace

std::span<const SongCatalogue::Entry> SongCatalogue::Entries() {
  return kEntries;
}

const SongCatalogue::Entry* SongCatalogue::Find(std::string_view name) {
  // The pointer handed out refers to the constant table, so it stays valid for the whole run.
  for (const Entry& entry : kEntries) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

SongCatalogue::Clip SongCatalogue::ClipFor(std::string_view name) {
  const Entry* entry = Find(name);
  // An unknown name stops here and leaves no entry in the map.
  if (!entry) return nullptr;
  auto& clips = clips_.get();
  auto found = clips.find(name);
  if (found != clips.end()) return found->second;
  Clip clip = engine::Sequencer::MakeClip(entry->name, entry->compose(), kSampleRate);
  // The map keeps a share of the clip, so it outlives its callers and later requests get the same
  // one.
  clips.emplace(entry->name, clip);
  return clip;
}

}  // namespace game
