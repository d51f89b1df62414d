/*
 * Builds a fast song from drums, pad, bass, arpeggio and a triangle lead. The chord changes every
 * bar, so the round of four repeats ten times in 40 bars.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song LastRunSong() {
  engine::Song song;
  song.tempo = 144.0f;
  song.bars = 40;
  SongParts::Drums(song, "X...x...X...x..x", "....X.......X...", "x.x.x.x.x.x.x.x.");
  std::vector<SongParts::Chord> chords = {{59, 62, 66}, {55, 59, 62}, {57, 61, 64}, {54, 58, 61}};
  SongParts::Pad(song, chords, 1, SongParts::WarmPad(0.12f), 0.04f);
  // The bass jumps between the root and the octave above on every second step.
  SongParts::Bass(song, chords, 1, "x-o-x-o-x-o-x-ox", SongParts::SoftBass(650.0f), 0.12f);
  SongParts::Arp(song, chords, 1, "0.1.2.1.0.1.2.3.",
                 SongParts::Pluck(engine::Waveform::Sine, 0.1f), 0.05f);
  // The melody's digits index this list from 0, so 7 is note 71 and 9 is 74. Changing its order or
  // length changes the tune.
  std::vector<int> scale = {59, 61, 62, 64, 66, 67, 69, 71, 73, 74};
  SongParts::Melody(song, scale,
                    std::string(96, '.') +
                        "7-----6-7-9-7---6-4-----2-4-6---"
                        "7-----6-4-2-4---2-1-0----------",
                    SongParts::Lead(engine::Waveform::Triangle, 2000.0f), 0.09f);
  return song;
}

}  // namespace game
