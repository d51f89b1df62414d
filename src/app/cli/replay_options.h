#pragma once
// A replay pins down the run it came from: its seed, its length and its picture size become the
// run's unless the command line says otherwise (and a seed or size that disagrees is refused,
// since the taps would not replay the same run). The other way, a finished run becomes a replay.
#include <map>
#include <string>

#include "app/cli/command_line.h"
#include "app/cli/tap_list.h"

namespace app {

class ReplayOptions {
 public:
  // Empty on success, else why the replay cannot run with these options.
  static std::string Adopt(const Replay& replay, Options& options);
  static Replay Recorded(const Options& options, long frames, std::map<long, Tap> taps);
};

}  // namespace app
