#include "engine/graphics/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::graphics {

namespace {

// Hands each particle system of a world its own seed, in the order they first ask.
struct ParticleSeeds {
  std::uint64_t next = 0x5eedULL;
};

// 0 to 1 through a span of seconds; a span of 0 or less is over at once.
float Fraction(float age, float span) { return span > 0 ? std::clamp(age / span, 0.0f, 1.0f) : 1.0f; }

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A unit vector within angle degrees of axis, uniform over the cone's cap.
Vec3 InCone(Random& random, Vec3 axis, float angle) {
  const float half = glm::radians(std::clamp(angle, 0.0f, 180.0f));
  const float cosTheta = 1 - random.Value01() * (1 - std::cos(half));
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = random.Value01() * glm::two_pi<float>();
  // Any two directions square to the axis and to each other.
  const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 u = glm::normalize(glm::cross(axis, helper));
  const Vec3 v = glm::cross(axis, u);
  return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

bool Finite(float x) { return std::isfinite(x); }

}  // namespace

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() {
  playing_ = false;
  owed_ = 0;
}

void ParticleSystem::Emit(int count) {
  const Vec3 at = transform().position();
  count = std::min(count, Capacity());
  for (int i = 0; i < count; ++i) Spawn(at, 0);
}

void ParticleSystem::Clear() {
  particles_.clear();
  owed_ = 0;
}

Color ParticleSystem::ColorAt(const Particle& p) const { return Mix(startColor, endColor, Fraction(p.age, lifetime)); }

float ParticleSystem::SizeAt(const Particle& p) const {
  const float t = Fraction(p.age, lifetime);
  return std::max(0.0f, startSize + (endSize - startSize) * t);
}

void ParticleSystem::OnStart() {
  if (playOnStart) Play();
}

void ParticleSystem::Age(float dt) {
  const Vec3 pull(0, -gravity * dt, 0);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += pull;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  const auto most = static_cast<std::size_t>(Capacity());
  if (particles_.size() > most) particles_.erase(particles_.begin(), particles_.end() - static_cast<long>(most));
}

void ParticleSystem::OnLateUpdate() {
  const float dt = world().deltaTime();
  Age(dt);
  const Vec3 here = transform().position();
  // Further than this in one frame is a jump (a car put back on the road), not a path.
  constexpr float kMostStreamMetres = 5;
  const bool along = hasLast_ && glm::distance(lastPosition_, here) <= kMostStreamMetres;
  const Vec3 from = along ? lastPosition_ : here;
  lastPosition_ = here, hasLast_ = true;
  if (!playing_ || dt <= 0) return;
  const float rate = Finite(emissionRate) ? std::max(emissionRate, 0.0f) : 0.0f;
  owed_ += rate * dt;
  // Sums of a frame's share drift below a whole number: 30 frames of 20/30 add up to
  // 19.9999, which must still give 20.
  const float whole = std::floor(owed_ + 1e-3f);
  owed_ -= whole;
  const int count = static_cast<int>(std::min(whole, static_cast<float>(Capacity())));
  // Spread over the frame along the emitter's path, the last one made just now, so that a
  // moving emitter leaves an even stream rather than a puff a frame.
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i + 1) / static_cast<float>(count);
    Spawn(from + (here - from) * t, (1 - t) * dt);
  }
}

void ParticleSystem::Spawn(Vec3 p, float age) {
  const int capacity = Capacity();
  if (capacity == 0) return;
  if (!seeded_) {
    random_.Seed(world().Statics<ParticleSeeds>().next++);
    seeded_ = true;
  }
  Vec3 axis = transform().up();
  axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(0, 1, 0);
  const float speed = Finite(startSpeed) ? startSpeed : 0.0f;
  const Vec3 velocity = InCone(random_, axis, Finite(spread) ? spread : 0.0f) * speed;
  if (static_cast<int>(particles_.size()) >= capacity)
    particles_.erase(particles_.begin(), particles_.begin() + (static_cast<int>(particles_.size()) - capacity + 1));
  particles_.push_back({p + velocity * age, velocity, age});
}

void TrailRenderer::Clear() {
  points_.clear();
  breaks_.clear();
  broken_ = true;
}

void TrailRenderer::Break() { broken_ = true; }

void TrailRenderer::DropOldest(int count) {
  count = std::min(count, static_cast<int>(points_.size()));
  if (count <= 0) return;
  points_.erase(points_.begin(), points_.begin() + count);
  for (int& b : breaks_) b = std::max(b - count, 0);
  // Ribbons wholly dropped leave their starts at 0; one start there is enough.
  breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
  if (points_.empty()) breaks_.clear();
}

void TrailRenderer::OnLateUpdate() {
  const float dt = world().deltaTime();
  for (Point& p : points_) p.age += dt;
  const auto alive = std::find_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age <= time; });
  DropOldest(static_cast<int>(alive - points_.begin()));
  if (!emitting) {
    // What is left stays; a later mark starts a ribbon of its own rather than bridging the gap.
    broken_ = true;
    return;
  }
  const Vec3 here = transform().position();
  const bool far = points_.empty() || glm::distance(here, points_.back().position) >= minVertexDistance;
  if (!broken_ && !far) return;
  if (broken_ || points_.empty()) breaks_.push_back(static_cast<int>(points_.size()));
  broken_ = false;
  points_.push_back({here, transform().up(), 0});
  if (static_cast<int>(points_.size()) > kMaxPoints) DropOldest(static_cast<int>(points_.size()) - kMaxPoints);
}

void LineRenderer::SetPositionCount(int count) {
  const Vec3 last = positions.empty() ? Vec3(0) : positions.back();
  positions.resize(static_cast<std::size_t>(std::max(0, count)), last);
}

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = point;
}

Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 p = positions.at(static_cast<std::size_t>(index));
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine::graphics
