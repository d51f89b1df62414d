/*
 * Carries run settings between a replay and Options in both directions. Adopt copies seed, size
 * and length into the options, and Recorded packs a finished run's settings and taps into a
 * replay.
 */
#include "app/cli/replay_options.h"

namespace app {

std::string ReplayOptions::Adopt(const Replay& replay, Options& options) {
  if (replay.seed) {
    // Only a differing seed is refused; giving the same one again is fine.
    if (options.seedGiven && options.seed != *replay.seed) {
      return "the replay was recorded with seed " + std::to_string(*replay.seed) + ", not " +
             std::to_string(options.seed);
    }
    options.seed = *replay.seed;
  }
  if (replay.size) {
    auto [width, height] = *replay.size;
    if (options.sizeGiven && (options.width != width || options.height != height)) {
      return "the replay was recorded at size " + std::to_string(width) + "x" +
             std::to_string(height) + ", its clicks need that size";
    }
    options.width = width;
    options.height = height;
  }
  // Either limit on the command line wins, so a replay can run shorter or longer than it was
  // recorded.
  if (replay.frames && !options.seconds && !options.frames) options.frames = replay.frames;
  return "";
}

Replay ReplayOptions::Recorded(const Options& options, long frames, std::map<long, Tap> taps) {
  Replay replay;
  replay.seed = options.seed;
  replay.frames = frames;
  replay.size = std::make_pair(options.width, options.height);
  replay.taps = std::move(taps);
  return replay;
}

}  // namespace app
