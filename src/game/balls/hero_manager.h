#pragma once
// Owns the player balls of the scene: spawns the first one, splits grown balls into clones,
// keeps the list of live balls, ends the run when none is left and names the one to follow.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/core/vec2.h"

namespace engine {
class GameObject;
struct Template;
}  // namespace engine

namespace game {

class Hero;

class HeroManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // One pending split.
  struct HeroData {
    HeroData(engine::Vec2 p_, float g_, engine::Vec2 v_, float speed_)
        : p(p_), g(g_), v(v_), speed(speed_) {}
    engine::Vec2 p;
    float g;
    engine::Vec2 v;
    float speed;
  };

  static constexpr float kSpawnGrow = 0.5f;
  static constexpr float kSplitGrow = 0.8f;
  static constexpr float kSplitAllGrow = 1.2f;
  static constexpr float kLossSeriesSeconds = 1;

  static HeroManager* instance();

  void OnCreate() override;
  void OnFrame() override;

  void FirstSpawn(bool isInmune);
  void Spawn(engine::Vec2 p, float g, engine::Vec2 v, float speed, bool freeze);
  engine::GameObject* GetPlayer() const;
  void OnDie(Hero& o);
  void GrowOne(float gd, Hero& h);
  void GrowAll(float gd);
  void ShieldAll();
  void MagnetAll(float dur);
  void MagnetDown();
  void Morphosis();

  const std::vector<Hero*>& heroes() const { return arrHero; }
  // Length of the current series of quick losses.
  int lossSeries() const { return c_die; }
  // Balls lost in this scene, dead or fallen behind.
  int losses() const { return losses_; }

  const engine::Template* hero = nullptr;
  Clip sound_split;
  Clip sound_hop;

 private:
  static engine::StaticValue<engine::Ref<HeroManager>> _instance;

  float FreeHeight(float x) const;
  // A unit direction drawn from the scene's generator.
  engine::Vec2 RandomDirection() const;
  void PlaySingle(const Clip& clip) const;

  float lastSpeed = 0;
  engine::GameObject* layerHero = nullptr;
  std::vector<Hero*> arrHero;
  float lastDie = 0;
  int c_die = 0;
  int losses_ = 0;
};

}  // namespace game
