#pragma once
// The local leaderboards file, sealed (see sealed_text.h); one line per kept score, boards in
// identifier order, each board's scores best first:
//
//   quibbo-leaderboard 1\n
//   <board id length>:<board id> <score> <date>\n
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/service_records.h"

namespace engine {

std::string SerializeLeaderboards(const Leaderboards& boards);

// None, with `reason` saying why, unless the bytes are one complete file whose values are sane:
// scores not negative, at most kScoresKept per board, each board best first.
std::optional<Leaderboards> ParseLeaderboards(std::string_view bytes, std::string& reason);

}  // namespace engine
