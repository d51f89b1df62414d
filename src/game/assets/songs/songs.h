#pragma once
// The game's songs, one file each, written for the synthesiser as seamless loops of a minute or
// more with a clear kick and snare for the beat detector.
#include "engine/audio/synth/song.h"

namespace game {

engine::Song DefaultSong();     // 120 bpm, C major: bright and steady
engine::Song NightDriveSong();  // 100 bpm, A minor: cool and moody
engine::Song SunnyHopSong();    // 132 bpm, G major: bouncy
engine::Song DeepCaveSong();    // 90 bpm, D minor: dark and slow
engine::Song NeonRushSong();    // 150 bpm, E minor: fast and driving
engine::Song BubblePopSong();   // 140 bpm, F major: playful shuffle
engine::Song StarlightSong();   // 110 bpm, E flat major: dreamy
engine::Song LastRunSong();     // 144 bpm, B minor: urgent

}  // namespace game
