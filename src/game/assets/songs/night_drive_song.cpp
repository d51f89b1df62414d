/*
 * Builds a relaxed song from drums, pad, bass and a soft sine lead, without an arpeggio. The chord
 * changes every bar, making seven rounds of four in 28 bars.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song NightDriveSong() {
  engine::Song song;
  song.tempo = 100.0f;
  song.bars = 28;
  SongParts::Drums(song, "X.....x...X.....", "....X.......X...", "x.x.x.x.x.x.x.xx");
  std::vector<SongParts::Chord> chords = {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}};
  SongParts::Pad(song, chords, 1, SongParts::WarmPad(0.4f), 0.05f);
  SongParts::Bass(song, chords, 1, "x-----x---x-o-o-", SongParts::SoftBass(420.0f), 0.25f);
  std::vector<int> scale = {57, 60, 62, 64, 67, 69, 72, 74, 76};
  // At 16 steps a bar the line rests for 10 bars and plays for 4, so it fits the song exactly
  // twice.
  SongParts::Melody(song, scale,
                    std::string(160, '.') +
                        "5---4-3-----2-3-4-----3-2-0-----"
                        "3---4-5-----7-5-4-----3-4-2-----",
                    SongParts::Lead(engine::Waveform::Sine, 1500.0f), 0.13f);
  return song;
}

}  // namespace game
