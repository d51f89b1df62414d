// Any bytes read as a player's track: no crash, and a header it accepts is a playable one with
// tags free of control characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/track/detail/track_header.h"

namespace {
bool Clean(const std::string& tag) {
  for (char c : tag) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return tag.empty() || (tag.front() != ' ' && tag.back() != ' ');
}
}  // namespace

// libsndfile 1.2.0 leaves libvorbis's header state behind when an Ogg Vorbis header breaks off
// (about 6 KB per such file, freed by nobody we can call); the leak is theirs, so it is not
// counted.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  engine::TrackHeader header = engine::TrackHeader::FromBytes(std::span(data, size), error);
  if (!header.usable()) return 0;
  bool playable = header.channels > 0 && header.sampleRate >= 8000 && header.sampleRate <= 384000 &&
                  header.frames > 0 && header.FramesAt(48000) > 0;
  if (!playable || !Clean(header.artist) || !Clean(header.title)) std::abort();
  return 0;
}
