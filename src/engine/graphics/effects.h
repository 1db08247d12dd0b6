#pragma once
// Effects that change every frame: particles (tyre smoke, exhaust), trails left behind by a
// moving object (skid marks), and lines through given points (a route on the ground). They
// simulate in OnLateUpdate from game time, with or without drawing, so tests read them
// headless; the render folder draws what they hold as camera-facing quads and ribbons.

#include <algorithm>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine::graphics {

// Puffs that rise, grow and fade. Particles live in world space once emitted, so smoke stays
// where it was made while the emitter drives on.
class ParticleSystem : public Component {
  KORVANI_TYPE(ParticleSystem, Component, playOnStart, emissionRate, maxParticles, lifetime, startSpeed, startSize,
               endSize, startColor, endColor, gravity, spread, material)

 public:
  bool playOnStart = false;
  float emissionRate = 20;  // particles a second while playing
  int maxParticles = 200;   // the oldest goes first beyond this
  float lifetime = 1.5f;    // seconds
  float startSpeed = 0.5f;  // m/s along the object's up axis, spread in a cone
  float startSize = 0.3f;   // metres across
  float endSize = 1.2f;
  Color startColor{0.9f, 0.9f, 0.9f, 0.6f};
  Color endColor{0.9f, 0.9f, 0.9f, 0};
  float gravity = -0.2f;  // m/s² pulling down along world up; negative rises, as warm smoke does
  float spread = 25;      // degrees from the up axis at most: the emission cone's half angle
  AssetRef<Material> material;

  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;  // seconds
  };

  // However many content asks for, no system holds more than this.
  static constexpr int kMostParticles = 1 << 16;

  void Play();
  void Stop();           // stops emitting; particles already out live their lifetime
  void Emit(int count);  // count more at once, at the object's position, playing or not
  void Clear();
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Colour and size of a particle at its age, for drawing: from the start values to the end
  // ones over the lifetime, linearly.
  Color ColorAt(const Particle& p) const;
  float SizeAt(const Particle& p) const;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  // One particle at p, already age seconds old (those made during a frame are spread over it).
  void Spawn(Vec3 p, float age);
  void Age(float dt);
  int Capacity() const { return std::clamp(maxParticles, 0, kMostParticles); }
  bool playing_ = false;
  float owed_ = 0;                   // fraction of a particle carried to the next frame
  std::vector<Particle> particles_;  // oldest first
  // Each system draws from its own generator, so that smoke never shifts the world's
  // sequence; seeded from a per-world count when first needed, for repeatable runs.
  Random random_;
  bool seeded_ = false;
  Vec3 lastPosition_{0};  // the emitter's at the last frame, when hasLast_
  bool hasLast_ = false;
};

// A ribbon along the path its object travelled, lying flat on the ground when the object's up
// axis is the ground's normal (a skid mark's object faces down into the road). Points older
// than time fade out and drop.
class TrailRenderer : public Component {
  KORVANI_TYPE(TrailRenderer, Component, emitting, time, width, minVertexDistance, color, material)

 public:
  bool emitting = true;
  float time = 20;                 // seconds a point lives
  float width = 0.2f;              // metres
  float minVertexDistance = 0.1f;  // metres between points
  Color color{0.08f, 0.08f, 0.08f, 0.8f};
  AssetRef<Material> material;

  struct Point {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};  // the ribbon's face
    float age = 0;
  };

  // Beyond this many points the oldest go first, whatever time says.
  static constexpr int kMaxPoints = 1 << 16;

  void Clear();
  // A break: the next point starts a new ribbon instead of joining the last one.
  void Break();
  const std::vector<Point>& points() const { return points_; }
  // Indices that start a ribbon, ascending; the first is 0 while there are points.
  const std::vector<int>& breaks() const { return breaks_; }

 protected:
  void OnLateUpdate() override;

 private:
  void DropOldest(int count);
  std::vector<Point> points_;
  std::vector<int> breaks_;
  bool broken_ = true;
};

// A strip through positions, in world space or the object's frame, facing up (lying on the
// ground): world up in world space, the object's up axis in its frame; for routes and markers.
class LineRenderer : public Component {
  KORVANI_TYPE(LineRenderer, Component, useWorldSpace, positions, width, color, materials)

 public:
  bool useWorldSpace = true;
  std::vector<Vec3> positions;
  float width = 0.4f;  // metres
  Color color{1, 0.8f, 0.2f, 0.9f};
  std::vector<AssetRef<Material>> materials;  // the first one draws

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count);  // new points repeat the last (or the origin)
  void SetPositions(const std::vector<Vec3>& points) { positions = points; }
  void SetPosition(int index, Vec3 point);
  Vec3 WorldPosition(int index) const;
};

}  // namespace engine::graphics
