/*
 * Converts the leaderboards to and from sealed text with one line per score, the board's
 * identifier repeated on each. ReadLine checks only the form of a line; Misfit then compares its
 * values with the boards built so far, and only a line that passes both is added.
 */
#include "engine/platform/detail/leaderboard_format.h"

#include "engine/platform/detail/record_reader.h"
#include "engine/platform/detail/sealed_text.h"

namespace engine {
namespace {

constexpr std::string_view kLeaderboardHeader = "quibbo-leaderboard 1";

// `board` points into the text being read, so that text must outlive the Line; the parser copies
// the identifier when it makes the map key.
struct Line {
  std::string_view board;
  ScoreEntry entry;
};

std::optional<Line> ReadLine(RecordReader& reader) {
  auto board = reader.LengthPrefixed();
  if (!board || !reader.Literal(' ')) return std::nullopt;
  auto score = reader.Number<std::int64_t>(' ');
  if (!score) return std::nullopt;
  auto date = reader.Number<std::int64_t>('\n');
  if (!date) return std::nullopt;
  return Line{*board, {*score, *date}};
}

// Why this line cannot follow what was read so far, or empty when it can.
std::string_view Misfit(const Leaderboards& boards, const Line& line) {
  if (!ServiceLimits::IsId(line.board) || !ServiceLimits::IsDate(line.entry.date)) {
    return "an impossible identifier or date";
  }
  if (line.entry.score < 0) return "a negative score";
  // A line either continues the last board or opens a new one, which must sort after it. Boards a,
  // b, a are refused at the third line, since a sorts before b.
  if (boards.empty() || boards.rbegin()->first != line.board) {
    if (!boards.empty() && boards.rbegin()->first > line.board) return "boards out of order";
    if (boards.size() == ServiceLimits::kLeaderboards) return "more leaderboards than kept";
    return {};
  }
  const std::vector<ScoreEntry>& scores = boards.rbegin()->second;
  if (scores.size() == ServiceLimits::kScoresKept) return "more scores than kept";
  // back() is valid because a board enters the map together with its first score. Equal scores
  // pass: 50, 50, 30 is accepted, 30, 50 is not.
  if (scores.back().score < line.entry.score) return "scores out of order";
  return {};
}

}  // namespace

std::string SerializeLeaderboards(const Leaderboards& boards) {
  std::string body;
  for (const auto& [board, scores] : boards) {
    // A board without scores writes no line, so it is absent after reading back.
    for (const ScoreEntry& entry : scores) {
      body += std::to_string(board.size()) + ":" + board + " " + std::to_string(entry.score) + " " +
              std::to_string(entry.date) + "\n";
    }
  }
  return SealText(kLeaderboardHeader, body);
}

std::optional<Leaderboards> ParseLeaderboards(std::string_view bytes, std::string& reason) {
  auto body = OpenSealedText(bytes, kLeaderboardHeader);
  if (!body) {
    reason = "not a complete leaderboard file";
    return std::nullopt;
  }
  RecordReader reader(*body);
  Leaderboards boards;
  while (!reader.AtEnd()) {
    auto line = ReadLine(reader);
    if (!line) {
      reason = "a malformed line";
      return std::nullopt;
    }
    if (std::string_view misfit = Misfit(boards, *line); !misfit.empty()) {
      reason = misfit;
      return std::nullopt;
    }
    boards[std::string(line->board)].push_back(line->entry);
  }
  return boards;
}

}  // namespace engine
