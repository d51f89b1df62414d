/*
 * Tests how a player's own audio files join the song list. The fixture writes two short tracks to
 * a temporary folder, and Load reads them into a library, registers it with the scene and builds
 * the catalogue on top. The tests then check the tracks' place beside the collection and what
 * happens to a saved choice when its file disappears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/track/track_library.h"
#include "engine/core/static_value.h"
#include "game/collections/songs_manager.h"
#include "game/flow/saved_keys.h"
#include "game/scene/catalogue_objects.h"
#include "support/game_fixture.h"
#include "support/track_maker.h"

namespace {

using game::SongsManager;
using testing_support::TrackMaker;

constexpr int kWavPcm16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

class PlayerTracksTest : public testing_support::GameFixture {
 protected:
  PlayerTracksTest() {
    // Written with b first, while the tests expect a first, so the list does not follow the order
    // of writing.
    for (const char* name : {"b.wav", "a.wav"}) {
      EXPECT_EQ(TrackMaker::Write(music.Join(name), kWavPcm16, 0.5, 48000), "");
    }
  }

  SongsManager& Load() {
    engine::LibraryOptions options;
    options.folder = music.path();
    options.waitForDecoder = true;
    library = engine::TrackLibrary(options);
    scene.AddService(library);
    BuildWithStore([](engine::Scene& s) { game::CatalogueObjects::Build(s); });
    return *SongsManager::instance();
  }

  TempFolder music;
  engine::TrackLibrary library;
};

TEST_F(PlayerTracksTest, TracksFollowTheSongsOpenAndOutsideTheCollection) {
  SongsManager& songs = Load();
  ASSERT_EQ(songs.songs.size(), 10u);
  EXPECT_EQ(songs.songs[8].name, "a.wav");
  EXPECT_EQ(songs.songs[8].title, "a");
  EXPECT_EQ(songs.songs[9].name, "b.wav");
  // Tracks come unlocked but with zero stars and weight, which keeps them out of discovery; the
  // manager still reports a newbie, so they do not count as owned songs.
  for (int i : {8, 9}) {
    EXPECT_TRUE(songs.songs[i].unlocked);
    EXPECT_EQ(songs.songs[i].stars, 0);
    EXPECT_FLOAT_EQ(songs.songs[i].freq, 0);
  }
  EXPECT_TRUE(songs.IsNewbie());
  EXPECT_FALSE(songs.IsComplete());
  // Every song discovered, and then once more: the walk settles on a song, never on a track.
  for (int i = 0; i < 9; ++i) songs.DiscoverSong();
  EXPECT_TRUE(songs.IsComplete());
  EXPECT_FALSE(songs.GetSelectedSong().playerTrack);
}

TEST_F(PlayerTracksTest, ASelectedTrackIsSavedByNameAndAGoneOneFallsBackWithOneLine) {
  SongsManager& songs = Load();
  songs.SetSelectedIndex(9);
  EXPECT_EQ(Durable().GetString(game::SavedKeys::kSelectedSong, ""), "b.wav");

  // The next launch, without the file.
  scene.DestroyAll();
  // Static values outlive the scene and would carry the old manager over, so they are reset before
  // the second build and the choice has to come from the store.
  engine::StaticValueRegistry::ResetAll();
  std::filesystem::remove(music.Join("b.wav"));
  engine::LibraryOptions options;
  options.folder = music.path();
  // Replaces the library in the same member that Load registered, so there is no second AddService
  // call.
  library = engine::TrackLibrary(options);
  // Capture has to begin before the build, since the message about the lost track is written while
  // the catalogue loads. One newline in the output means one line was printed.
  testing::internal::CaptureStderr();
  BuildWithStore([](engine::Scene& s) { game::CatalogueObjects::Build(s); });
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(SongsManager::instance()->GetSelectedSong().name, "default");
  EXPECT_NE(errors.find("b.wav"), std::string::npos);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
}

}  // namespace
