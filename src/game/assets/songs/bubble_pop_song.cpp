/*
 * Builds a quick, swung song from drums, pad, bass, a falling arpeggio and a sine lead. The chord
 * changes every bar, so the four chords come round every four bars.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song BubblePopSong() {
  engine::Song song;
  song.tempo = 140.0f;
  song.bars = 36;
  song.swing = 0.3f;
  SongParts::Drums(song, "X.....X...X.....", "....X.......X...", "x.xxx.xxx.xxx.xx");
  std::vector<SongParts::Chord> chords = {{53, 57, 60}, {58, 62, 65}, {60, 64, 67}, {53, 57, 60}};
  SongParts::Pad(song, chords, 1, SongParts::WarmPad(0.08f), 0.035f);
  SongParts::Bass(song, chords, 1, "x-----x---x-o---", SongParts::SoftBass(650.0f), 0.22f);
  SongParts::Arp(song, chords, 1, "3.2.1.0.3.2.1.0.",
                 SongParts::Pluck(engine::Waveform::Triangle, 0.09f), 0.07f);
  std::vector<int> scale = {65, 67, 69, 70, 72, 74, 76, 77};
  // At 16 steps a bar the line rests for 8 bars and plays for 4. Those 12 bars fit the 36-bar song
  // three times, so it ends on a whole pass.
  SongParts::Melody(song, scale,
                    std::string(128, '.') +
                        "4-4-5-4-2---0---2-2-4-2-0-------"
                        "4-4-5-7-5---4---2-4-2-1-0-------",
                    SongParts::Lead(engine::Waveform::Sine, 2000.0f), 0.12f);
  return song;
}

}  // namespace game
