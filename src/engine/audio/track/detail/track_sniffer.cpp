/*
 * Decides from a file's first bytes whether it may go on to the decoder, answering with an empty
 * string or a reason. Check picks the container by its leading tag; only RIFF/WAVE goes further,
 * to CheckWave, which steps from chunk to chunk and hands a LIST body to ListFits. All bytes come
 * through the caller's read function and no state is kept, so calls are independent.
 */
#include "engine/audio/track/detail/track_sniffer.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

// Bounds each walk, so the number of reads stays limited however many tiny chunks a file holds.
constexpr int kMostChunks = 4096;
constexpr std::string_view kNotATrack = "it is not an OGG, Opus, FLAC, WAV or MP3 file";

bool Is(const std::uint8_t* bytes, const char* tag) {
  return std::memcmp(bytes, tag, 4) == 0;
}

std::uint32_t Little32(const std::uint8_t* bytes) {
  // The top byte is widened to unsigned before the shift, since 0x80 or more shifted by 24 would
  // reach an int's sign bit.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// An MPEG audio frame's sync: eleven set bits, a layer that is not 0.
bool MpegSync(const std::uint8_t* bytes) {
  return bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x06) != 0;
}

}  // namespace

std::string TrackSniffer::Check(const ReadAt& read, std::int64_t size) {
  std::array<std::uint8_t, 12> head{};
  if (read(0, head.data(), head.size()) < head.size()) return "it is too short to be a track";
  if (Is(head.data(), "RIFF") && Is(head.data() + 8, "WAVE")) return CheckWave(read, size);
  if (Is(head.data(), "fLaC") || Is(head.data(), "OggS")) return "";
  if (std::memcmp(head.data(), "ID3", 3) == 0 || MpegSync(head.data())) return "";
  return std::string(kNotATrack);
}

std::string TrackSniffer::CheckWave(const ReadAt& read, std::int64_t size) {
  std::int64_t offset = 12;
  for (int chunk = 0; chunk < kMostChunks && offset + 8 <= size; ++chunk) {
    std::array<std::uint8_t, 12> header{};
    std::size_t got = read(offset, header.data(), header.size());
    if (got < 8) break;
    std::int64_t body = Little32(header.data() + 4);
    // The sum is 64-bit, so even a body of 4294967295 cannot wrap. A chunk at 12 with a body of 16
    // ends at 12 + 8 + 16 = 36.
    std::int64_t end = offset + 8 + body;
    // Audio that runs past the end is a file cut short, which plays as far as it goes.
    if (Is(header.data(), "data") && end > size) return "";
    if (end > size) return "its WAV header is damaged";
    // A LIST body opens with a four-byte type, so its sub-chunks start 12 bytes after the chunk
    // does.
    if (Is(header.data(), "LIST") && (body < 4 || !ListFits(read, offset + 12, end))) {
      return "its WAV tags are damaged";
    }
    // Odd bodies carry a pad byte: a chunk at 12 with a body of 5 ends at 25, and the next starts
    // at 26.
    offset = end + (body & 1);
  }
  return "";
}

bool TrackSniffer::ListFits(const ReadAt& read, std::int64_t first, std::int64_t end) {
  std::int64_t offset = first;
  for (int chunk = 0; chunk < kMostChunks && offset + 8 <= end; ++chunk) {
    std::array<std::uint8_t, 8> header{};
    if (read(offset, header.data(), header.size()) < header.size()) return false;
    std::int64_t body = Little32(header.data() + 4);
    offset += 8 + body + (body & 1);
    // One byte of slack allows for the last sub-chunk's pad byte, which the LIST's own size may
    // leave out.
    if (offset > end + 1) return false;
  }
  return true;
}

}  // namespace engine
