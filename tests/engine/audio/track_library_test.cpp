#include "engine/audio/track/track_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/track/track_file.h"
#include "support/temp_folder.h"
#include "support/track_maker.h"

namespace {

using engine::LibraryOptions;
using engine::TrackLibrary;
using testing_support::TrackMaker;

LibraryOptions In(const TempFolder& folder) {
  LibraryOptions options;
  options.folder = folder.path();
  options.waitForDecoder = true;
  return options;
}

int LinesOf(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(TrackLibrary, ListsEveryFormatInNameOrderTitledFromTagsElseTheFileName) {
  TempFolder folder;
  for (const auto& format : TrackMaker::Formats()) {
    std::string name = std::string("tagged") + format.extension;
    ASSERT_EQ(TrackMaker::Write(folder.Join(name), format.format, 1.0, 48000, "Ada", name), "")
        << name;
  }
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
  TempFolder::Write(folder.Join("truncated.wav"), good.substr(0, 30));
  std::filesystem::create_directory(folder.Join("folder.flac"));
  ASSERT_EQ(mkfifo(folder.Join("pipe.wav").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder.Join("zero.opus"));
  { std::ofstream huge(folder.Join("huge.wav"), std::ios::binary); }
  std::filesystem::resize_file(folder.Join("huge.wav"), engine::TrackFile::kMaxBytes + 1);

  testing::internal::CaptureStderr();
  TrackLibrary library(In(folder));
  std::string errors = testing::internal::GetCapturedStderr();

  ASSERT_EQ(library.tracks().size(), 1u);
  EXPECT_EQ(library.tracks()[0].fileName, "good.wav");
  EXPECT_EQ(LinesOf(errors), 7) << errors;
  for (const char* name : {"empty.ogg", "text.mp3", "truncated.wav", "folder.flac", "pipe.wav",
                           "zero.opus", "huge.wav"}) {
    EXPECT_NE(errors.find(name), std::string::npos) << name;
  }
}

TEST(TrackLibrary, AMissingFolderIsReportedOnlyWhenThePlayerNamedIt) {
  TempFolder folder;
  LibraryOptions options = In(folder);
  options.folder = folder.Join("nowhere");
  for (bool named : {false, true}) {
    options.folderNamed = named;
    testing::internal::CaptureStderr();
    TrackLibrary library(options);
    EXPECT_TRUE(library.tracks().empty());
    EXPECT_EQ(LinesOf(testing::internal::GetCapturedStderr()), named ? 1 : 0);
  }
}

}  // namespace
