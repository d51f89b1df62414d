/*
 * Runs a settings store against real files in a temporary folder and checks what reaches the disk
 * and what comes back. A store loads its file when constructed, shows new values at once and saves
 * them only on Flush, so many tests write and flush in one store and then open a second on the
 * same path. A damaged or unreadable file is moved to a numbered name and the store starts from
 * defaults. Where a report is expected, stderr is captured around just the call that should print
 * it.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/platform/atomic_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Saves the values through a short-lived store and returns the file's raw bytes, which tests
  // then cut or alter to make damaged files. The file itself stays at path_.
  std::string Saved(std::initializer_list<std::pair<std::string, std::int32_t>> values) {
    SettingsStore store(path_);
    for (const auto& [key, value] : values) store.SetInt(key, value);
    EXPECT_TRUE(store.Flush());
    return TempFolder::Read(path_);
  }

  TempFolder folder_;
  // Must be declared after folder_, since members are initialized in declaration order and this
  // one calls Join on it.
  std::string path_ = folder_.Join("settings.dat");
};

TEST_F(SettingsStoreTest, FirstLaunchReadsDefaultsAndWritesNothing) {
  SettingsStore store(path_);
  EXPECT_EQ(store.GetInt("best", 0), 0);
  EXPECT_EQ(store.GetString("selectedSkin", "default"), "default");
  EXPECT_FALSE(store.HasKey("best"));
  // With nothing set there is nothing to save, and Flush counts that as success.
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(SettingsStoreTest, OnlyFlushedWritesSurviveAReopen) {
  {
    SettingsStore store(path_);
    store.SetInt("best", 12);
    store.SetString("selectedSong", "calm");
    ASSERT_TRUE(store.Flush());
    // Readable in this store straight away, but lost at the closing brace because destruction does
    // not flush.
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins", 0), 5);
  }
  SettingsStore reopened(path_);
  EXPECT_EQ(reopened.GetInt("best", 0), 12);
  EXPECT_EQ(reopened.GetString("selectedSong", "default"), "calm");
  EXPECT_FALSE(reopened.HasKey("coins"));
}

TEST_F(SettingsStoreTest, AwkwardKeysTextsAndIntegerEdgesRoundTrip) {
  // The s suffix makes the NUL at the end of the key and the one inside the text part of the data.
  const std::string key = "ul-skin-a\nb 3:c;|\0"s;
  const std::string text = "s 1:x\ncrc32 deadbeef\n\0tail"s;
  {
    SettingsStore store(path_);
    store.SetString(key, text);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore reopened(path_);
  EXPECT_EQ(reopened.GetString(key, ""), text);
  EXPECT_EQ(reopened.GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
}

TEST_F(SettingsStoreTest, WrongTypeReadsGiveTheDefaultAndKeepTheValue) {
  {
    SettingsStore store(path_);
    store.SetString("best", "12");
    store.SetInt("selectedSkin", 3);
    // The text 12 is not converted to a number. A read of the wrong type leaves the entry alone,
    // so it is flushed and reopened with its first type.
    EXPECT_EQ(store.GetInt("best", -1), -1);
    EXPECT_EQ(store.GetString("selectedSkin", "default"), "default");
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore reopened(path_);
  EXPECT_EQ(reopened.GetString("best", ""), "12");
  EXPECT_EQ(reopened.GetInt("selectedSkin", 0), 3);
}

TEST_F(SettingsStoreTest, ALaterWriteMayChangeAKeysType) {
  SettingsStore store(path_);
  store.SetString("lives", "three");
  store.SetInt("lives", 3);
  EXPECT_EQ(store.GetInt("lives", 0), 3);
  // A key holds one value of one type: the integer replaced the text, so a text read falls back to
  // its default.
  EXPECT_EQ(store.GetString("lives", "none"), "none");
}

TEST_F(SettingsStoreTest, ManyNewKeysLongOnesAndRewrittenTextsAllSave) {
  SettingsMap expected;
  {
    SettingsStore store(path_);
    for (int i = 0; i < 40; ++i) {
      // Keys grow from 5 characters for key-0 to 84 for the last one, 6 for key-39 plus 78
      // letters.
      std::string key = "key-" + std::to_string(i) + std::string(i * 2, 'k');
      if (i % 2 == 1) {
        store.SetInt(key, i);
        expected[key] = i;
      } else {
        store.SetString(key, std::string(80, 'x'));
        // Rewrites the 80-character text with one that is empty at i = 0, still shorter at i = 26
        // (78) and longer from i = 28 (84), so replaced values both shrink and grow.
        store.SetString(key, std::string(i * 3, 't'));
        expected[key] = std::string(i * 3, 't');
      }
    }
    ASSERT_TRUE(store.Flush());
  }
  // Comparing bytes and not just values shows that nothing of the replaced texts is left in the
  // file.
  EXPECT_EQ(TempFolder::Read(path_), SerializeSettings(expected));
}

TEST_F(SettingsStoreTest, KeysNobodyReadsAreWrittenBackUnchanged) {
  {
    SettingsStore older(path_);
    older.SetString("from-a-newer-build", "keep\nme");
    older.SetInt("ul-song-old", 2);
    ASSERT_TRUE(older.Flush());
  }
  {
    // This store never touches the two older keys, yet its flush has to carry them along, as
    // saving replaces the whole file.
    SettingsStore store(path_);
    store.SetInt("best", 1);
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore reopened(path_);
  EXPECT_EQ(reopened.GetString("from-a-newer-build", ""), "keep\nme");
  EXPECT_EQ(reopened.GetInt("ul-song-old", 0), 2);
  EXPECT_EQ(reopened.GetInt("best", 0), 1);
}

TEST_F(SettingsStoreTest, CrashBeforeTheRenameKeepsTheOldValues) {
  std::string old_bytes = Saved({{"best", 10}});
  // The dying process got part of the new file written, but never renamed it.
  std::string left = AtomicFile::TempPrefix(path_) + "0123456789abcdef";
  TempFolder::Write(left, old_bytes.substr(0, old_bytes.size() / 2));

  SettingsStore store(path_);
  EXPECT_EQ(store.GetInt("best", 0), 10);
  store.SetInt("best", 11);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore(path_).GetInt("best", 0), 11);
  // The leftover temp file is neither read nor removed by the later load and save.
  EXPECT_EQ(folder_.Names(),
            (std::vector<std::string>{"settings.dat", left.substr(left.rfind('/') + 1)}));
}

TEST_F(SettingsStoreTest, DamagedFilesAreMovedAsideAndDefaultsUsed) {
  std::string good = Saved({{"best", 10}, {"coins", 3}});
  std::string flipped = good;
  // One changed bit is enough to make the checksum fail.
  flipped[good.size() / 2] ^= 0x01;
  // The empty string stands for a file of zero bytes, which counts as damage, unlike a missing
  // file, which is an ordinary first launch.
  const std::string damages[] = {good.substr(0, good.size() - 1), good.substr(0, 20), flipped, "",
                                 "not a settings file at all\n"};
  for (const std::string& damaged : damages) {
    // Emptying the folder each round frees the name damaged-1 again; otherwise the number would
    // climb with every case.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directory(folder_.path());
    TempFolder::Write(path_, damaged);

    ::testing::internal::CaptureStderr();
    SettingsStore store(path_);
    std::string report = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(store.GetInt("best", 0), 0);
    EXPECT_FALSE(store.HasKey("coins"));
    // The damaged bytes are kept exactly as found, and the original name is free for the next
    // save.
    EXPECT_EQ(TempFolder::Read(folder_.Join("settings.dat.damaged-1")), damaged);
    EXPECT_FALSE(std::filesystem::exists(path_));
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find("settings.dat.damaged-1"), std::string::npos) << report;
  }
}

TEST_F(SettingsStoreTest, AnEarlierDamagedFileIsNeverOverwritten) {
  TempFolder::Write(folder_.Join("settings.dat.damaged-1"), "first");
  TempFolder::Write(path_, "second");
  ::testing::internal::CaptureStderr();
  SettingsStore store(path_);
  ::testing::internal::GetCapturedStderr();
  store.SetInt("best", 4);
  ASSERT_TRUE(store.Flush());

  EXPECT_EQ(TempFolder::Read(folder_.Join("settings.dat.damaged-1")), "first");
  // Number 1 was taken, so the newly damaged file got 2.
  EXPECT_EQ(TempFolder::Read(folder_.Join("settings.dat.damaged-2")), "second");
  EXPECT_EQ(SettingsStore(path_).GetInt("best", 0), 4);
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAside) {
  // A directory at the path cannot be read as a file, whichever user runs the test; permission
  // bits would not stop root.
  std::filesystem::create_directory(path_);
  ::testing::internal::CaptureStderr();
  SettingsStore store(path_);
  std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("unreadable"), std::string::npos) << report;
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Join("settings.dat.damaged-1")));
  store.SetInt("best", 1);
  // This works only because the directory was moved away first: a file cannot be renamed over a
  // directory.
  EXPECT_TRUE(store.Flush());
}

TEST_F(SettingsStoreTest, AFailedFlushKeepsTheValuesForTheNextOne) {
  std::string missing_folder = folder_.Join("later");
  // The parent folder does not exist yet, so the first flush has nowhere to write.
  SettingsStore store(missing_folder + "/settings.dat");
  store.SetInt("best", 9);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Flush());
  std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;

  std::filesystem::create_directory(missing_folder);
  // No value is set in between, so the store must still count 9 as unsaved after the failure.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore(missing_folder + "/settings.dat").GetInt("best", 0), 9);
}

// Without a data folder nothing is read or written, not even in the working folder.
TEST_F(SettingsStoreTest, AStoreWithoutAFileKeepsEverythingInMemory) {
  std::filesystem::path started_in = std::filesystem::current_path();
  // Working inside the empty temp folder makes a file created through a relative path show up in
  // Names().
  std::filesystem::current_path(folder_.path());
  ::testing::internal::CaptureStderr();
  SettingsStore store("");
  store.SetInt("best", 3);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.GetInt("best", 0), 3);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // The working folder belongs to the whole process and would otherwise carry over into later
  // tests.
  std::filesystem::current_path(started_in);
  EXPECT_TRUE(folder_.Names().empty());
}

}  // namespace
}  // namespace engine
