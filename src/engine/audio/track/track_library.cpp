/*
 * Turns a folder into a sorted list of playable clips. The constructor gathers the names with a
 * known extension and sorts them, then Add reads each header and, if it is usable, pairs a
 * generator with a streamed clip. Failures travel as text in an `error` string and end as a line
 * on stderr, so one bad file does not stop the others.
 */
#include "engine/audio/track/track_library.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/audio/track/detail/track_file.h"
#include "engine/audio/track/detail/track_generator.h"
#include "engine/audio/track/detail/track_header.h"
#include "engine/platform/files.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 6> kTrackExtensions = {".ogg",  ".oga", ".opus",
                                                              ".flac", ".wav", ".mp3"};

std::string Lowered(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
  // of a non-ASCII name can be where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string TitleOf(const TrackHeader& header, const std::string& fileName) {
  if (!header.artist.empty() && !header.title.empty()) return header.artist + " - " + header.title;
  if (!header.title.empty()) return header.title;
  // Only the last extension goes: "song.v2.ogg" becomes "song.v2". A name whose only dot comes
  // first, or one with no dot, is kept whole. An artist tag without a title also ends up here.
  auto dot = fileName.rfind('.');
  return fileName.substr(0, dot == 0 ? std::string::npos : dot);
}

// The header of the track at `path`; unusable, with the reason in `error`, when it is none.
TrackHeader ReadHeader(const std::string& path, std::string& error) {
  TrackFile file = TrackFile::Open(path, error);
  if (!file.isOpen()) return {};
  SF_INFO info{};
  SNDFILE* sound = file.OpenSound(info, error);
  if (!sound) return {};
  TrackHeader header = TrackHeader::Read(sound, info, error);
  // Closed before `file` leaves scope, so the descriptor outlives the sound handle.
  sf_close(sound);
  return header;
}

}  // namespace

bool TrackLibrary::HasTrackExtension(std::string_view fileName) {
  std::string lower = Lowered(fileName);
  return std::any_of(kTrackExtensions.begin(), kTrackExtensions.end(), [&](std::string_view ext) {
    // The strict comparison refuses a name that is nothing but an extension, such as ".ogg".
    return lower.size() > ext.size() && lower.ends_with(ext);
  });
}

TrackLibrary::TrackLibrary(const LibraryOptions& options) {
  if (options.folder.empty()) return;
  std::error_code error;
  std::vector<std::string> names;
  // The error_code forms report failure without throwing. An error part way ends the listing, and
  // the names found until then are still added.
  for (std::filesystem::directory_iterator it(options.folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (HasTrackExtension(name)) names.push_back(std::move(name));
  }
  if (error && options.folderNamed) {
    std::fprintf(stderr, "quibbo: cannot list the music folder %s: %s.\n", options.folder.c_str(),
                 error.message().c_str());
  }
  // Directory iteration has no specified order, so the sort is what makes the track order
  // repeatable. It compares bytes, so "Z.ogg" comes before "a.ogg".
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) Add(options, name);
}

void TrackLibrary::Add(const LibraryOptions& options, const std::string& fileName) {
  std::string path = JoinPath(options.folder, fileName);
  std::string error;
  TrackHeader header = ReadHeader(path, error);
  if (!header.usable()) {
    std::fprintf(stderr, "quibbo: skipping the track %s: %s.\n", path.c_str(), error.c_str());
    return;
  }
  // The file opened for the header is already closed by now, so the generator is given the path
  // rather than a descriptor.
  auto generator =
      std::make_shared<TrackGenerator>(path, fileName, options.outputRate, options.waitForDecoder);
  // The clip is declared as stereo at the output rate, so its length is converted to that rate
  // too, whatever the file's own rate is.
  auto clip = AudioClip::Streamed(fileName, 2, options.outputRate,
                                  header.FramesAt(options.outputRate), std::move(generator));
  tracks_.push_back({fileName, TitleOf(header, fileName), std::move(clip)});
}

}  // namespace engine
