/*
 * Simulates particles and draws them as one batch of triangles. Advance moves the live ones, drops
 * the expired, then turns playing time into new ones through Emit and EmitOne. Draw builds two
 * triangles per particle in the painter's shared scratch buffers. OnCreate comes first: it
 * replaces the particle vector and seeds the generator.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_painter.h"

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;

// Drawn for a particle system whose material has no texture.
const Texture& SoftDisc(std::shared_ptr<Texture>& holder) {
  // Built on first use and kept by the caller's holder; white, so the particle's colour alone
  // decides the tint.
  if (!holder) {
    PixelBuffer pixels(32, 32);
    PixelPainter::RadialGlow(pixels, Color::White());
    holder = Texture::Create(std::move(pixels));
  }
  return *holder;
}
}  // namespace

void ParticleSystem::OnCreate() {
  RenderComponent::OnCreate();
  particles_ = decltype(particles_)(RecyclingAllocator<Particle>(scene().blocks()));
  random_.Seed(randomSeed);
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  cycle_time_ = 0;
  emit_debt_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

Vec2 ParticleSystem::Origin() const {
  return transform().position().xy();
}

void ParticleSystem::EmitOne() {
  // A particle over the limit is dropped, not postponed: Advance has already taken it off the
  // debt.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  Vec2 offset = random_.InsideUnitCircle() * shapeRadius;
  // Local particles store only their offset; Draw adds the current origin, so they follow the
  // object.
  p.position = worldSpace ? Origin() + offset : offset;
  float angle = (direction + random_.Range(-spread * 0.5f, spread * 0.5f)) * kDegrees;
  float speed = random_.Range(startSpeed.min, startSpeed.max);
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
  // The floor keeps the age / lifetime division in Draw away from zero.
  p.lifetime = std::max(random_.Range(startLifetime.min, startLifetime.max), 1e-3f);
  p.size = random_.Range(startSize.min, startSize.max);
  p.color = Color::Lerp(startColorMin, startColorMax, random_.Value());
  particles_.push_back(p);
}

void ParticleSystem::Advance(float gameDelta, double /*gameTime*/) {
  if (gameDelta <= 0) return;
  for (Particle& p : particles_) {
    p.age += gameDelta;
    p.velocity += gravity * gameDelta;
    p.position += p.velocity * gameDelta;
  }
  // Removing before emitting frees room under maxParticles and keeps age / lifetime below 1 in
  // Draw.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  cycle_time_ += gameDelta;
  emit_debt_ += rateOverTime * gameDelta;
  // The fraction is carried over: a rate of 10 over 0.25 s owes 2.5, so two are emitted, and the
  // next such step owes 3.
  int due = static_cast<int>(emit_debt_);
  emit_debt_ -= static_cast<float>(due);
  Emit(due);
  if (cycle_time_ >= duration) {
    if (loop) {
      // Keeps the overshoot, so the next cycle starts as far in as this one ran over.
      cycle_time_ -= duration;
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera) {
  if (particles_.empty()) return;
  const Texture& texture =
      material().mainTexture() ? *material().mainTexture() : SoftDisc(soft_disc_);
  Color tint = material().color();
  Vec2 base = worldSpace ? Vec2{} : Origin();
  float scale = camera.pixelsPerUnit();
  std::vector<Vertex>& vertices = painter.scratch().vertices;
  std::vector<int>& indices = painter.scratch().indices;
  vertices.clear();
  indices.clear();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    // With size 10, endSizeFactor 0.5, t 0.5 and scale 2, half is 10 * 0.75 * 2 * 0.5 = 7.5
    // pixels.
    float half = p.size * (1 + (endSizeFactor - 1) * t) * scale * 0.5f;
    Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b,
            p.color.a * tint.a * (1 + (endAlphaFactor - 1) * t)};
    Vec2 at = camera.WorldToScreenPoint(base + p.position);
    int first = static_cast<int>(vertices.size());
    vertices.push_back({{at.x - half, at.y - half}, c, {0, 0}});
    vertices.push_back({{at.x + half, at.y - half}, c, {1, 0}});
    vertices.push_back({{at.x + half, at.y + half}, c, {1, 1}});
    vertices.push_back({{at.x - half, at.y + half}, c, {0, 1}});
    // This index order, with one colour and straight texture coordinates, lets the offscreen
    // backend draw the pair as a single quad.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  painter.DrawTriangles(&texture, vertices, indices);
}

}  // namespace engine
