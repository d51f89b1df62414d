#pragma once
// Particles thrown from the object's position: a rate while playing, bursts by Emit(n). Each
// particle draws its lifetime, speed, size and colour from the ranges, flies in a direction
// inside `spread` degrees around `direction`, falls with `gravity`, and is drawn as the
// material's main texture (a soft disc when there is none), tinted and faded over its life.
// Simulated on game time, in world space unless `worldSpace` is off.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/vec2.h"
#include "engine/render/render_component.h"

namespace engine {

struct FloatRange {
  float min = 0;
  float max = 0;
};

class ParticleSystem : public RenderComponent {
 public:
  // Seconds of one emission cycle while playing; `loop` starts the next one.
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;
  // Particles per second while playing.
  float rateOverTime = 0;
  int maxParticles = 1000;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{100, 100};
  FloatRange startSize{10, 10};
  Color startColorMin = Color::White();
  Color startColorMax = Color::White();
  // World units per second squared; (0, -980) is a gentle fall for our 640-unit view.
  Vec2 gravity{0, 0};
  // Degrees, counter-clockwise from +x.
  float direction = 90;
  float spread = 360;
  // Particles start anywhere inside this radius around the object.
  float shapeRadius = 0;
  // Size and alpha multipliers reached at the end of a particle's life.
  float endSizeFactor = 1;
  float endAlphaFactor = 0;
  bool worldSpace = true;
  // Particle draws come from their own generator so they never shift the game's draws.
  std::uint64_t randomSeed = 1;

  void Play();
  void Stop();
  // Removes every live particle.
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnCreate() override;
  void Advance(float gameDelta, double gameTime) override;
  void Draw(Painter& painter, const Camera& camera) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };
  void EmitOne();
  Vec2 Origin() const;

  // In the scene's blocks: a fresh ball's burst reuses a gone one's buffer.
  std::vector<Particle, RecyclingAllocator<Particle>> particles_;
  std::shared_ptr<Texture> soft_disc_;
  Random random_;
  bool playing_ = false;
  float cycle_time_ = 0;
  float emit_debt_ = 0;
};

}  // namespace engine
