/*
 * Layers drums, a pad, bass, an arpeggio and a lead onto one song. Tempo and bar count are set
 * first, because the parts repeat their patterns over the song's length.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song StarlightSong() {
  engine::Song song;
  song.tempo = 110.0f;
  song.bars = 28;
  SongParts::Drums(song, "X.........X.....", "....X.......X...", "..x...x...x...x.");
  std::vector<SongParts::Chord> chords = {{51, 55, 58}, {56, 60, 63}, {48, 51, 55}, {58, 62, 65}};
  SongParts::Pad(song, chords, 1, SongParts::WarmPad(0.5f), 0.06f);
  SongParts::Bass(song, chords, 1, "x---------x-----", SongParts::SoftBass(400.0f), 0.25f);
  SongParts::Arp(song, chords, 1, "0..1..2..3..2..1",
                 SongParts::Pluck(engine::Waveform::Sine, 0.3f), 0.09f);
  std::vector<int> scale = {63, 65, 67, 68, 70, 72, 74, 75};
  // The line is 160 rests plus 64 melody steps, 224 in all. At 16 steps a bar that is 14 bars, so
  // it fits the 28 bars exactly twice.
  SongParts::Melody(song, scale,
                    std::string(160, '.') +
                        "4-------5---4---2-------0-------"
                        "2-------4---5---7---------------",
                    SongParts::Lead(engine::Waveform::Sine, 1600.0f), 0.1f);
  return song;
}

}  // namespace game
