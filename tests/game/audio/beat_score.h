#pragma once
// Plays a song through the null device frame by frame (1/60 s) with a detector on the music
// source, and scores its kick and snare detections against the song's own drum onsets.
#include <vector>

#include "engine/audio/synth/song.h"
#include "game/audio/beat_detection.h"

namespace beat_test {

struct DrumScore {
  int onsets = 0;               // drum hits inside the measured stretch
  int hit = 0;                  // of those, the ones with a raise within the tolerance
  int raises = 0;               // raises of the flag: detections that find it down
  int far = 0;                  // of those, the ones with no drum hit within the tolerance
  std::vector<double> offsets;  // per raise: seconds after the nearest drum hit
  double hitShare() const { return onsets ? static_cast<double>(hit) / onsets : 0.0; }
  double farShare() const { return raises ? static_cast<double>(far) / raises : 0.0; }
};

struct BeatScore {
  DrumScore kick;
  DrumScore snare;
};

constexpr double kTolerance = 0.06;

BeatScore ScoreSong(const engine::Song& song, int outputRate, double seconds,
                    game::BeatDetection::beatmode mode = game::BeatDetection::beatmode::Frequency);

}  // namespace beat_test
