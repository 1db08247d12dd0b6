// Particles, trails and lines, simulated headless on a fixed clock.

#include "engine/graphics/effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"

namespace engine::graphics {
namespace {

class Effects : public testing::Test {
 protected:
  template <class T>
  T& Add(const char* name) {
    SceneObject& o = world_.CreateObject(name);
    return o.AddComponent<T>();
  }
  void Run(float seconds, float fps) {
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) world_.Step(1 / fps);
  }
  World world_;
};

TEST_F(Effects, EmissionFollowsTheRateAtAnyFrameRateAndTheTimeScale) {
  struct Case {
    float rate, fps, seconds, timeScale;
    int expected;
  };
  const Case cases[] = {
      {20, 30, 1, 1, 20},    {20, 60, 1, 1, 20},    {7, 60, 1, 1, 7},  {7, 30, 0.5f, 1, 3},
      {50, 30, 0.4f, 1, 20}, {20, 60, 1, 0.5f, 10}, {20, 60, 1, 0, 0}, {0, 60, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "/s at " << c.fps << " fps for " << c.seconds << " s, scale "
                                    << c.timeScale);
    world_.SetTimeScale(c.timeScale);
    ParticleSystem& smoke = Add<ParticleSystem>("Smoke");
    smoke.emissionRate = c.rate, smoke.lifetime = 5;
    smoke.Play();
    Run(c.seconds, c.fps);
    EXPECT_EQ(static_cast<int>(smoke.particles().size()), c.expected);
    smoke.Stop();
  }
}

// Stopping ends emission only: what is out rises, grows and fades until its lifetime is up.
TEST_F(Effects, StopKeepsLiveParticlesUntilTheirLifetimeEnds) {
  ParticleSystem& smoke = Add<ParticleSystem>("Smoke");
  smoke.emissionRate = 10, smoke.lifetime = 1, smoke.gravity = -2;
  smoke.startSize = 0.2f, smoke.endSize = 1;
  smoke.playOnStart = true;
  Run(0.5f, 60);
  ASSERT_EQ(smoke.particles().size(), 5u);
  smoke.Stop();
  EXPECT_FALSE(smoke.isPlaying());
  const ParticleSystem::Particle first = smoke.particles().front();
  Run(0.25f, 60);
  EXPECT_EQ(smoke.particles().size(), 5u);  // none made, none gone yet
  const ParticleSystem::Particle later = smoke.particles().front();
  EXPECT_GT(later.position.y, first.position.y);              // warm smoke rises
  EXPECT_GT(later.velocity.y, first.velocity.y);              // and ever faster
  EXPECT_GT(smoke.SizeAt(later), smoke.SizeAt(first));        // grows
  EXPECT_LT(smoke.ColorAt(later).a, smoke.ColorAt(first).a);  // fades
  Run(0.5f, 60);
  EXPECT_LT(smoke.particles().size(), 5u);
  Run(0.3f, 60);
  EXPECT_TRUE(smoke.particles().empty());
  ParticleSystem::Particle old;
  old.age = 1;
  EXPECT_NEAR(smoke.SizeAt(old), 1, 1e-6f);
  EXPECT_NEAR(smoke.ColorAt(old).a, smoke.endColor.a, 1e-6f);
}

// Particles leave in a cone around the object's up axis, from its position, and stay in the
// world when the emitter moves on.
TEST_F(Effects, ParticlesLeaveInAConeAlongUpAndStayInTheWorld) {
  ParticleSystem& exhaust = Add<ParticleSystem>("Exhaust");
  exhaust.transform().SetPosition({3, 1, -2});
  exhaust.transform().SetEulerAngles({0, 0, -90});  // up turned towards +x
  exhaust.startSpeed = 2, exhaust.spread = 20, exhaust.gravity = 0, exhaust.lifetime = 10;
  exhaust.Emit(50);
  ASSERT_EQ(exhaust.particles().size(), 50u);
  const Vec3 axis = exhaust.transform().up();
  ASSERT_GT(std::abs(axis.x), 0.99f);
  float widest = 0;
  for (const auto& p : exhaust.particles()) {
    EXPECT_LT(glm::distance(p.position, Vec3(3, 1, -2)), 1e-5f);
    EXPECT_NEAR(glm::length(p.velocity), 2, 1e-4f);
    widest = std::max(widest, glm::degrees(std::acos(std::min(1.0f, glm::dot(glm::normalize(p.velocity), axis)))));
  }
  EXPECT_LE(widest, 20.01f);
  EXPECT_GT(widest, 5);  // spread, not a single jet
  const Vec3 before = exhaust.particles()[0].position;
  exhaust.transform().SetPosition({50, 0, 0});
  Run(0.5f, 60);
  EXPECT_NEAR(glm::distance(exhaust.particles()[0].position, before), 1, 1e-3f);  // 2 m/s for half a second
}

// A car at 30 m/s and 30 fps moves a metre a frame: its smoke is an even stream along the
// way, not a puff at each frame's end; a jump across the map leaves no stream along the jump.
TEST_F(Effects, AMovingEmitterLeavesAnEvenStream) {
  ParticleSystem& smoke = Add<ParticleSystem>("Smoke");
  smoke.emissionRate = 90, smoke.startSpeed = 0, smoke.gravity = 0, smoke.lifetime = 10;
  smoke.Play();
  for (int frame = 0; frame <= 4; ++frame) {
    smoke.transform().SetPosition({static_cast<float>(frame), 0, 0});
    world_.Step(1 / 30.0f);
  }
  ASSERT_EQ(smoke.particles().size(), 15u);
  const auto& all = smoke.particles();
  for (std::size_t i = 4; i < all.size(); ++i)
    EXPECT_NEAR(all[i].position.x - all[i - 1].position.x, 1 / 3.0f, 1e-4f) << i;
  EXPECT_FLOAT_EQ(all.back().position.x, 4);
  smoke.transform().SetPosition({500, 0, 0});
  world_.Step(1 / 30.0f);
  for (std::size_t i = 15; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i].position.x, 500);
}

TEST_F(Effects, MaxParticlesDropsTheOldestFirst) {
  ParticleSystem& smoke = Add<ParticleSystem>("Smoke");
  smoke.maxParticles = 8, smoke.lifetime = 10, smoke.emissionRate = 60;
  smoke.Emit(5);
  Run(0.1f, 60);
  smoke.Play();
  Run(1, 60);
  ASSERT_EQ(smoke.particles().size(), 8u);
  for (const auto& p : smoke.particles()) EXPECT_LT(p.age, 0.2f);  // the first five are gone
  smoke.Emit(1000);
  EXPECT_EQ(smoke.particles().size(), 8u);
  smoke.maxParticles = 2000000000;  // held to what one system may hold
  smoke.Emit(2000000000);
  EXPECT_EQ(static_cast<int>(smoke.particles().size()), ParticleSystem::kMostParticles);
  smoke.maxParticles = 3;  // lowered: the oldest beyond it go at once
  Run(0.02f, 60);
  EXPECT_EQ(smoke.particles().size(), 3u);
  smoke.maxParticles = 0;
  smoke.Emit(3);
  Run(0.1f, 60);
  EXPECT_TRUE(smoke.particles().empty());
  smoke.Clear();
  EXPECT_TRUE(smoke.particles().empty());
}

// Bad numbers from content never reach the particles as NaN.
TEST_F(Effects, NonsenseSettingsGiveNoNonFiniteParticles) {
  ParticleSystem& smoke = Add<ParticleSystem>("Smoke");
  smoke.emissionRate = NAN, smoke.startSpeed = INFINITY, smoke.spread = NAN, smoke.lifetime = 0;
  smoke.Play();
  Run(0.2f, 60);
  EXPECT_TRUE(smoke.particles().empty());
  smoke.lifetime = 1, smoke.emissionRate = -5;
  Run(0.2f, 60);
  smoke.Emit(3);
  for (const auto& p : smoke.particles())
    EXPECT_TRUE(std::isfinite(p.position.x + p.position.y + p.position.z + p.velocity.x + p.velocity.y));
  EXPECT_EQ(smoke.particles().size(), 3u);
  ParticleSystem::Particle p;
  EXPECT_TRUE(std::isfinite(smoke.SizeAt(p)));
}

// Moving 0.25 m a frame with points 0.5 m apart: a point every other frame, where the
// object was, facing its up axis.
TEST_F(Effects, TrailAddsAPointEachTimeItHasMovedFarEnough) {
  TrailRenderer& skid = Add<TrailRenderer>("Skid");
  skid.minVertexDistance = 0.5f;
  skid.transform().SetEulerAngles({0, 0, 90});
  for (int frame = 0; frame <= 8; ++frame) {
    skid.transform().SetPosition({0.25f * static_cast<float>(frame), 0, 0});
    world_.Step(1 / 60.0f);
  }
  ASSERT_EQ(skid.points().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(skid.points()[i].position.x, 0.5f * static_cast<float>(i));
    EXPECT_LT(glm::distance(skid.points()[i].normal, skid.transform().up()), 1e-5f);
  }
  EXPECT_EQ(skid.breaks(), std::vector<int>{0});
  // Standing still adds nothing.
  Run(0.5f, 60);
  EXPECT_EQ(skid.points().size(), 5u);
}

// Points age with game time and drop once older than time; the ribbon starts keep up.
TEST_F(Effects, TrailPointsAgeAndDropAfterTheirTime) {
  TrailRenderer& skid = Add<TrailRenderer>("Skid");
  skid.time = 1, skid.minVertexDistance = 0.5f;
  auto moveTo = [&](float x) {
    skid.transform().SetPosition({x, 0, 0});
    world_.Step(0.25f);
  };
  auto wait = [&](int quarters) {
    for (int i = 0; i < quarters; ++i) world_.Step(0.25f);
  };
  moveTo(0), moveTo(1), moveTo(2);
  skid.Break();
  moveTo(3), moveTo(4);  // ages of the five: 1, 0.75, 0.5, 0.25, 0
  EXPECT_EQ(skid.breaks(), (std::vector<int>{0, 3}));
  EXPECT_FLOAT_EQ(skid.points().front().age, 1);
  skid.emitting = false;
  wait(1);  // the first is now over its time
  ASSERT_EQ(skid.points().size(), 4u);
  EXPECT_FLOAT_EQ(skid.points().front().position.x, 1);
  EXPECT_EQ(skid.breaks(), (std::vector<int>{0, 2}));
  wait(2);  // the whole first ribbon is gone
  EXPECT_EQ(skid.breaks(), std::vector<int>{0});
  EXPECT_FLOAT_EQ(skid.points().front().position.x, 3);
  wait(2);
  EXPECT_TRUE(skid.points().empty());
  EXPECT_TRUE(skid.breaks().empty());
}

// A skid mark that stops stays on the road; the next one starts its own ribbon instead of
// bridging the gap, as does one after Break.
TEST_F(Effects, TrailKeepsItsPointsWhileNotEmittingAndStartsAfreshAfter) {
  TrailRenderer& skid = Add<TrailRenderer>("Skid");
  skid.minVertexDistance = 0.5f;
  float x = 0;
  auto drive = [&](int frames) {
    for (int i = 0; i < frames; ++i, x += 1) {
      skid.transform().SetPosition({x, 0, 0});
      world_.Step(1 / 30.0f);
    }
  };
  drive(3);
  skid.emitting = false;
  drive(4);
  EXPECT_EQ(skid.points().size(), 3u);
  skid.emitting = true;
  drive(2);
  EXPECT_EQ(skid.points().size(), 5u);
  EXPECT_EQ(skid.breaks(), (std::vector<int>{0, 3}));
  EXPECT_FLOAT_EQ(skid.points()[3].position.x, 7);
  skid.Break();
  drive(1);
  EXPECT_EQ(skid.breaks(), (std::vector<int>{0, 3, 5}));
  skid.Clear();
  EXPECT_TRUE(skid.points().empty());
  drive(1);
  EXPECT_EQ(skid.breaks(), std::vector<int>{0});
}

TEST_F(Effects, LinePositionsAreInTheWorldOrInTheObjectsFrame) {
  LineRenderer& line = Add<LineRenderer>("Route");
  line.transform().SetPosition({10, 0, 5});
  line.transform().SetEulerAngles({0, 90, 0});  // local +z points to world +x
  line.transform().SetLocalScale(Vec3(2));
  line.SetPositions({{0, 0, 0}, {0, 0.5f, 1}});
  struct Case {
    bool world;
    Vec3 first, second;
  };
  const Case cases[] = {{true, {0, 0, 0}, {0, 0.5f, 1}}, {false, {10, 0, 5}, {12, 1, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world ? "world" : "local");
    line.useWorldSpace = c.world;
    EXPECT_LT(glm::distance(line.WorldPosition(0), c.first), 1e-5f);
    EXPECT_LT(glm::distance(line.WorldPosition(1), c.second), 1e-5f);
  }
  line.SetPositionCount(4);  // new points repeat the last
  EXPECT_EQ(line.positions[3], Vec3(0, 0.5f, 1));
  line.SetPosition(9, Vec3(1));  // out of range: ignored
  line.SetPositionCount(-1);
  EXPECT_EQ(line.positionCount(), 0);
  EXPECT_THROW(line.WorldPosition(0), std::out_of_range);
}

}  // namespace
}  // namespace engine::graphics
