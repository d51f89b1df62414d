#pragma once
// The autoplay's picture of the moving hazards over the next second or two: laser bullets in
// flight and the shots turrets are about to fire (every direction a single turret may pick),
// spike balls along their tracks, spinning crosses and black holes. Built from the game's state
// once per look-ahead; then answers whether a ball at a point would be hit at a time from now.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "game/hazards/spikle.h"

namespace engine {
class Scene;
}

namespace app {

class HazardForecast {
 public:
  // Bullets fly through everything, so a shot is watched for as long as the look-ahead lasts.
  static constexpr float kBulletMargin = 10;
  static constexpr float kSpikleMargin = 4;
  static constexpr float kCrossMargin = 8;
  static constexpr float kHoleMargin = 12;

  explicit HazardForecast(engine::Scene& scene) : scene_(scene) {}

  // Takes in every hazard with a part between fromX and toX, for a look-ahead of `horizon` s.
  void Refresh(float fromX, float toX, float horizon);
  // Whether a ball of `radius` at `at`, `t` seconds from now, would touch a hazard.
  bool Hits(engine::Vec2 at, float radius, float t) const;

 private:
  struct Shot {
    engine::Vec2 from;
    engine::Vec2 velocity;
    float fired = 0;
  };
  struct Track {
    game::Spikle::SpikleBehav behav;
    engine::Vec2 origin;
    engine::Vec2 at;
    float size = 0;
    float speed = 0;
    float sign = 1;
    float radius = 0;
  };
  struct Bar {
    engine::Vec2 offset;
    engine::Vec2 half;
  };
  struct Spinner {
    engine::Vec2 centre;
    float angle = 0;
    float spin = 0;
    std::vector<Bar> bars;
  };
  struct Hole {
    engine::Vec2 centre;
    float radius = 0;
  };
  struct Seen {
    engine::Ref<game::Spikle> spikle;
    engine::Vec2 at;
  };

  void ReadBullets(float fromX, float toX);
  void ReadTurrets(float fromX, float toX, float horizon);
  void ReadSpikles(float fromX, float toX);
  void ReadCrosses(float fromX, float toX);
  void ReadHoles(float fromX, float toX);
  static engine::Vec2 Where(const Track& track, float t);
  static bool TouchesBar(engine::Vec2 local, float radius, const Bar& bar);

  engine::Scene& scene_;
  bool frozen_ = false;
  std::vector<Shot> shots_;
  std::vector<Track> tracks_;
  std::vector<Spinner> spinners_;
  std::vector<Hole> holes_;
  // Where each spike ball was at the last look-ahead, to tell which way it runs.
  std::vector<Seen> seen_;
};

}  // namespace app
