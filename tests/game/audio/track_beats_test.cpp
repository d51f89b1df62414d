#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/track/track_library.h"
#include "game/audio/beat_detection.h"
#include "support/scene_fixture.h"
#include "support/temp_folder.h"
#include "support/track_maker.h"

namespace {

using game::BeatDetection;
using testing_support::TrackMaker;

// A fresh scene with the music source and its detector, as the game has them.
class KickRig : public testing_support::SceneFixture {
 public:
  KickRig() {
    scene.AddService(audio);
    scene.AddHook(audio);
  }
  ~KickRig() override { scene.DestroyAll(); }
  void TestBody() override {}

  // Rises of the kick flag over `seconds` of the one track in `folder`, after a second in which
  // the detector's history fills.
  int KickRises(const TempFolder& folder, bool muted, double seconds) {
    engine::LibraryOptions options;
    options.folder = folder.path();
    options.waitForDecoder = true;
    engine::TrackLibrary library(options);
    engine::AudioSource* music = nullptr;
    Build([&](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("SoundManager");
      music = &object.AddComponent<engine::AudioSource>();
      object.AddComponent<BeatDetection>().beatMode = BeatDetection::beatmode::Both;
    });
    music->setLoop(true);
    music->setMute(muted);
    music->setClip(library.tracks().at(0).clip);
    music->Play();
    int rises = 0;
    bool up = false;
    Frames(60);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Frames();
      bool now = BeatDetection::THEKICK == 2;
      rises += now && !up ? 1 : 0;
      up = now;
    }
    return rises;
  }

  engine::AudioEngine audio;
};

int KickRises(const TempFolder& folder, bool muted) {
  return KickRig().KickRises(folder, muted, 8.0);
}

// The kick track in each format drives the kick flag on its kicks, and the same when muted.
TEST(TrackBeats, EveryFormatRaisesTheKickFlagOnItsKicksAlsoWhenMuted) {
  for (const auto& format : TrackMaker::Formats()) {
    SCOPED_TRACE(format.extension);
    TempFolder folder;
    ASSERT_EQ(TrackMaker::Write(folder.Join(std::string("kicks") + format.extension), format.format,
                                4.0, 48000),
              "");
    int heard = KickRises(folder, false);
    // Each of the 16 kicks, and now and then a kick's tail once more.
    EXPECT_GE(heard, 16);
    EXPECT_LE(heard, 20);
    EXPECT_EQ(KickRises(folder, false), heard);
    EXPECT_EQ(KickRises(folder, true), heard);
  }
}

}  // namespace
