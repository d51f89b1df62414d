/*
 * Takes channels, rate, length and tags from an opened sound, refusing values out of range.
 * FromBytes does this for a track held in memory: it sniffs the bytes, opens them through
 * callbacks over a MemoryFile, checks the container, then calls Read. A refusal returns a default
 * header with the reason in the error string.
 */
#include "engine/audio/track/detail/track_header.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/track/detail/track_file.h"
#include "engine/audio/track/detail/track_sniffer.h"

namespace engine {

namespace {

// Both bounds are themselves accepted.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 384000;
// Longer than a day is a broken header, not music; it also keeps frame counts far from overflow.
constexpr std::int64_t kLongestSeconds = 24 * 60 * 60;

// A tag without control characters or surrounding blanks.
std::string CleanTag(const char* tag) {
  // libsndfile returns null for a tag the file lacks.
  std::string text = tag ? tag : "";
  // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be blanked as control
  // characters without the cast.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For two blanks, "Ab" and one blank, first is 2 and last is 3, so two characters are kept.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The state behind the callbacks. The position stays between 0 and the size, which keeps the
// pointer in MemoryRead within the bytes.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t MemoryLength(void* data) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(data)->bytes.size());
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  sf_count_t base = whence == SEEK_CUR   ? file->position
                    : whence == SEEK_END ? MemoryLength(data)
                                         : 0;
  // In 100 bytes, seeking 10 past the end stops at 100.
  file->position = std::clamp<sf_count_t>(base + offset, 0, MemoryLength(data));
  return file->position;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  // Near the end the read is cut short, and at the end it gives 0.
  sf_count_t n = std::clamp<sf_count_t>(MemoryLength(data) - file->position, 0, count);
  std::memcpy(out, file->bytes.data() + file->position, static_cast<std::size_t>(n));
  file->position += n;
  return n;
}

// The sound is opened for reading only, so this just fills the callback table.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemoryTell(void* data) {
  return static_cast<MemoryFile*>(data)->position;
}

}  // namespace

TrackHeader TrackHeader::Read(SNDFILE* file, const SF_INFO& info, std::string& error) {
  TrackHeader header;
  // The order matters: the rate is known to be at least 8000 before the length is divided by it.
  if (info.channels < 1) {
    error = "it has no audio channels";
  } else if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
    error = "its sample rate of " + std::to_string(info.samplerate) + " Hz is not playable";
  } else if (info.frames <= 0) {
    error = "it holds no audio";
  } else if (info.frames / info.samplerate > kLongestSeconds) {
    error = "its header claims it lasts longer than a day";
  } else {
    header.channels = info.channels;
    header.sampleRate = info.samplerate;
    header.frames = info.frames;
    header.artist = CleanTag(sf_get_string(file, SF_STR_ARTIST));
    header.title = CleanTag(sf_get_string(file, SF_STR_TITLE));
  }
  return header;
}

std::int64_t TrackHeader::FramesAt(int outputRate) const {
  // Guards the division below. A part frame counts as a whole one: 1000 frames at 44100 Hz become
  // 1089 at 48000 Hz.
  if (sampleRate <= 0) return 0;
  return static_cast<std::int64_t>(
      std::ceil(static_cast<double>(frames) * outputRate / sampleRate));
}

TrackHeader TrackHeader::FromBytes(std::span<const std::uint8_t> bytes, std::string& error) {
  auto read = [bytes](std::int64_t offset, std::uint8_t* out, std::size_t count) {
    // Reading from beyond the end gives no bytes, as with the file's own reader; 4 bytes from
    // offset 8 of 10 give 2.
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return std::size_t{0};
    std::size_t n = std::min(count, bytes.size() - static_cast<std::size_t>(offset));
    std::memcpy(out, bytes.data() + offset, n);
    return n;
  };
  error = TrackSniffer::Check(read, static_cast<std::int64_t>(bytes.size()));
  if (!error.empty()) return {};
  SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  // libsndfile keeps a pointer to this, so the sound must be closed before the function returns.
  MemoryFile memory{bytes};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (!file) {
    error = sf_strerror(nullptr);
    return {};
  }
  // Accept has already closed the sound when it returns null, so it must not be closed again.
  file = TrackFile::Accept(file, info, error);
  if (!file) return {};
  TrackHeader header = Read(file, info, error);
  sf_close(file);
  return header;
}

}  // namespace engine
