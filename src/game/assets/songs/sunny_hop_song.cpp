/*
 * Builds one song from repeating parts. Its four one-bar chords go round nine times in the 36
 * bars, and the bar count must be set before the parts are laid over it.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song SunnyHopSong() {
  engine::Song song;
  song.tempo = 132.0f;
  song.bars = 36;
  SongParts::Drums(song, "X...x...X...x...", "....X.......X...", "..x...x...x...x.");
  std::vector<SongParts::Chord> chords = {{55, 59, 62}, {60, 64, 67}, {52, 55, 59}, {62, 66, 69}};
  SongParts::Pad(song, chords, 1, SongParts::WarmPad(0.1f), 0.04f);
  // The third chord's root, 52, is just below kLowestBass, so its bass plays at 64, and the 'o' on
  // step 14 at 76.
  SongParts::Bass(song, chords, 1, "x---x---x---x-o-", SongParts::SoftBass(600.0f), 0.15f);
  SongParts::Arp(song, chords, 1, "0.1.2.3.2.1.0.1.",
                 SongParts::Pluck(engine::Waveform::Triangle, 0.12f), 0.07f);
  std::vector<int> scale = {67, 69, 71, 72, 74, 76, 78, 79};
  SongParts::Melody(song, scale,
                    std::string(128, '.') +
                        "4-2-4-5-7---5-4-2-0-2-4-2-------"
                        "4-5-7-5-4-2-0-2-4-----2-0------",
                    SongParts::Lead(engine::Waveform::Triangle, 2000.0f), 0.09f);
  return song;
}

}  // namespace game
