/*
 * Fills temporary folders with real, damaged and hostile-looking entries, builds a TrackLibrary
 * over them and checks which tracks it lists and what it prints. The library scans while it is
 * being constructed, so each test prepares the folder first and, where messages matter, starts
 * capturing stderr before the constructor runs. Good tracks are checked by name, title and clip;
 * bad entries by one line of output each.
 */
#include "engine/audio/track/track_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/track/detail/track_file.h"
#include "support/temp_folder.h"
#include "support/track_maker.h"

namespace {

using engine::LibraryOptions;
using engine::TrackLibrary;
using testing_support::TrackMaker;

// Returns a copy, so a test can still change fields before it builds the library, as the
// missing-folder test does.
LibraryOptions In(const TempFolder& folder) {
  LibraryOptions options;
  options.folder = folder.path();
  options.waitForDecoder = true;
  return options;
}

// A WAV whose tag chunk holds a sub-chunk far longer than the file: libsndfile 1.2.0 spins on it.
const std::string kSpinningWav(
    "\x52\x49\x46\x46\x6e\x03\x00\x00\x57\x41\x56\x45\x66\x6d\x74\x20"
    "\x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00"
    "\x02\x00\x10\x00\x4c\x49\x53\x54\x22\x00\x00\x00\x49\x4e\x46\x4f"
    "\x49\xba\xad\xab\xf7\xff\xff\xff\xae\x75\x69\x62\x62\x6f\x00\x00"
    "\x49\x4e\x41\x4d\x06\x00\x00\x00\x54\x6f\x6e\x65\x00\x00\x64\x61"
    "\x74\x61\x20\x03\x00\x00\x00\x00",
    88);
// A FLAC header claiming about four million years of audio.
const std::string kEndlessFlac(
    "\x66\x4c\x61\x43\x00\x00\x00\x22\x10\x00\x10\x00\x00\x02\x01\x00"
    "\x02\x01\x01\xf4\x02\xf0\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x20",
    67);

// Counts newlines, so a last line without one would not be counted.
int LinesOf(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(TrackLibrary, ListsEveryFormatInNameOrderTitledFromTagsElseTheFileName) {
  TempFolder folder;
  for (const auto& format : TrackMaker::Formats()) {
    std::string name = std::string("tagged") + format.extension;
    // The title tag is the file name with its extension, so a title taken from the tags, such as
    // "Ada - tagged.flac", can't be mistaken for one made from the file name, which drops the
    // extension.
    ASSERT_EQ(TrackMaker::Write(folder.Join(name), format.format, 1.0, 48000, "Ada", name), "")
        << name;
  }
  // Covers three things at once: an upper-case extension, a file without tags and a rate other
  // than 48000, which the clip must still report as 48000.
  ASSERT_EQ(TrackMaker::Write(folder.Join("Plain Song.WAV"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0,
                              44100),
            "");
  TempFolder::Write(folder.Join("cover.txt"), "not a track");

  TrackLibrary library(In(folder));
  std::vector<std::string> names, titles;
  for (const auto& track : library.tracks()) {
    names.push_back(track.fileName);
    titles.push_back(track.title);
    EXPECT_EQ(track.clip->name(), track.fileName);
    EXPECT_EQ(track.clip->frequency(), 48000);
    EXPECT_NEAR(track.clip->length(), 1.0, 0.06) << track.fileName;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Plain Song.WAV", "tagged.flac", "tagged.mp3",
                                             "tagged.ogg", "tagged.opus", "tagged.wav"}));
  EXPECT_EQ(titles[0], "Plain Song");
  // Starts at 1 because entry 0 is the untagged "Plain Song.WAV".
  for (std::size_t i = 1; i < titles.size(); ++i) EXPECT_EQ(titles[i], "Ada - " + names[i]);
}

TEST(TrackLibrary, SkipsEachBadFileWithOneLineAndKeepsTheRest) {
  TempFolder folder;
  ASSERT_EQ(
      TrackMaker::Write(folder.Join("good.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0, 48000), "");
  std::string good;
  {
    std::ifstream in(folder.Join("good.wav"), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  TempFolder::Write(folder.Join("empty.ogg"), "");
  TempFolder::Write(folder.Join("text.mp3"), "just some words, not a single frame of audio\n");
  // 30 bytes are fewer than the 44 of a minimal PCM WAV header, so the file begins like a WAV but
  // holds no audio.
  TempFolder::Write(folder.Join("truncated.wav"), good.substr(0, 30));
  TempFolder::Write(folder.Join("spinning.wav"), kSpinningWav);
  TempFolder::Write(folder.Join("endless.flac"), kEndlessFlac);
  std::filesystem::create_directory(folder.Join("folder.flac"));
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here, so a library that simply opened it would hang the test.
  ASSERT_EQ(mkfifo(folder.Join("pipe.wav").c_str(), 0600), 0);
  // /dev/zero never reaches an end, so reading it whole would not finish. The link has a track's
  // extension, so the name alone doesn't rule it out.
  std::filesystem::create_symlink("/dev/zero", folder.Join("zero.opus"));
  std::filesystem::create_symlink(folder.Join("gone.wav"), folder.Join("dangling.mp3"));
  { std::ofstream huge(folder.Join("huge.wav"), std::ios::binary); }
  // One byte over the limit, made by resizing rather than writing, so the test needn't produce
  // that much data.
  std::filesystem::resize_file(folder.Join("huge.wav"), engine::TrackFile::kMaxBytes + 1);

  testing::internal::CaptureStderr();
  TrackLibrary library(In(folder));
  std::string errors = testing::internal::GetCapturedStderr();

  ASSERT_EQ(library.tracks().size(), 1u);
  EXPECT_EQ(library.tracks()[0].fileName, "good.wav");
  // One line for each of the ten names below. The count and the search work together: the count
  // rules out repeated messages, the search rules out a bad file passed over in silence.
  EXPECT_EQ(LinesOf(errors), 10) << errors;
  for (const char* name : {"empty.ogg", "text.mp3", "truncated.wav", "spinning.wav", "endless.flac",
                           "folder.flac", "pipe.wav", "zero.opus", "dangling.mp3", "huge.wav"}) {
    EXPECT_NE(errors.find(name), std::string::npos) << name;
  }
}

TEST(TrackLibrary, AMissingFolderIsReportedOnlyWhenThePlayerNamedIt) {
  TempFolder folder;
  LibraryOptions options = In(folder);
  options.folder = folder.Join("nowhere");
  // The same missing folder is tried both ways: folderNamed alone decides between silence and one
  // line, and the library is empty either way.
  for (bool named : {false, true}) {
    options.folderNamed = named;
    testing::internal::CaptureStderr();
    TrackLibrary library(options);
    EXPECT_TRUE(library.tracks().empty());
    EXPECT_EQ(LinesOf(testing::internal::GetCapturedStderr()), named ? 1 : 0);
  }
}

}  // namespace
