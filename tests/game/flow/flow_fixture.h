#pragma once
// The managers of one run (run controller, screens, catalogues, services, sound, balls) in a
// test scene.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/flow/game_manager.h"
#include "game/scene/audio_objects.h"
#include "game/scene/ball_objects.h"
#include "game/scene/flow_objects.h"
#include "game/ui/gui_manager.h"
#include "support/game_fixture.h"

class FlowFixture : public testing_support::GameFixture {
 protected:
  void BuildRun() {
    BuildWithStore([](engine::Scene& s) {
      game::AudioObjects::Build(s);
      game::FlowObjects::Build(s);
      game::BallObjects::Build(s);
    });
  }
  // Title screen to armed run: the play button reloads the scene.
  void Restart() {
    run()->GameRestart();
    Frames(1);
  }
  void EndRunWithScore(int score) {
    run()->score = score;
    run()->GameOver();
  }
  static game::GameManager* run() { return game::GameManager::instance(); }
  static std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::FromSamples(name, 1, 48000, std::vector<float>(4800, 0.1f));
  }
};
