/*
 * Builds a mid-tempo song from drums, pad, bass, arpeggio and a triangle lead. Each chord lasts
 * two bars, so the round of four takes 8 bars and fits the 32 bars four times.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song DefaultSong() {
  engine::Song song;
  song.tempo = 120.0f;
  song.bars = 32;
  SongParts::Drums(song, "X.......x.X.....", "....X.......X...", "..x...x...x...x.");
  std::vector<SongParts::Chord> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  SongParts::Pad(song, chords, 2, SongParts::WarmPad(0.25f), 0.05f);
  SongParts::Bass(song, chords, 2, "x-------x-x-----", SongParts::SoftBass(500.0f), 0.25f);
  SongParts::Arp(song, chords, 2, "..0.1.2...2.1.0.",
                 SongParts::Pluck(engine::Waveform::Sine, 0.18f), 0.1f);
  std::vector<int> scale = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76};
  // The line is 128 steps, 8 bars of 16, as long as the chord round. Its 4 bars of tune therefore
  // always fall on the last two chords.
  SongParts::Melody(song, scale,
                    std::string(64, '.') +
                        "7-----5-4-2-4---5-----4-2-0-2---7-----9-7-5-4---"
                        "2-----4-5-4-2---",
                    SongParts::Lead(engine::Waveform::Triangle, 1800.0f), 0.1f);
  return song;
}

}  // namespace game
