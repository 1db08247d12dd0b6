// Rays and sweeps: the nearest collider, layer masks, triggers and the starting overlap.

#include <gtest/gtest.h>

#include "physics_fixture.h"

using engine::LayerBit;
using engine::Physics;
using engine::QueryTriggers;
using engine::Vec3;
using engine::World;
using testphysics::Box;

namespace {

// Three walls across +z at 5, 10 and 15 m, on layers 0, 8 and 9; the middle one a trigger.
struct Walls {
  World world;
  Walls() {
    Box(world, "Near", {0, 0, 5}, {4, 4, 0.2f}).SetLayer(0);
    auto& mid = Box(world, "Middle", {0, 0, 10}, {4, 4, 0.2f});
    mid.SetLayer(8);
    mid.GetComponent<engine::BoxCollider>()->isTrigger = true;
    Box(world, "Far", {0, 0, 15}, {4, 4, 0.2f}).SetLayer(9);
    Box(world, "Hidden", {0, 0, 2}, {4, 4, 0.2f}).SetLayer(engine::kIgnoreRaycastLayer);
  }
};

TEST(PhysicsQueries, RayHitsTheNearestColliderItsMaskAllows) {
  Walls w;
  Physics& p = Physics::Of(w.world);
  struct Case {
    engine::LayerMask mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* want;  // nullptr: no hit
    float distance;
  } cases[] = {
      {engine::kDefaultRaycastLayers, QueryTriggers::Ignore, 100, "Near", 4.9f},
      {engine::kAllLayers, QueryTriggers::Ignore, 100, "Hidden", 1.9f},
      {LayerBit(8) | LayerBit(9), QueryTriggers::Ignore, 100, "Far", 14.9f},
      {LayerBit(8) | LayerBit(9), QueryTriggers::Collide, 100, "Middle", 9.9f},
      {LayerBit(9), QueryTriggers::Ignore, 14, nullptr, 0},
      {LayerBit(3), QueryTriggers::Collide, 100, nullptr, 0},
  };
  for (const Case& c : cases) {
    auto hit = p.Raycast({0, 0, 0}, {0, 0, 3}, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(hit.has_value(), c.want != nullptr) << c.mask;
    if (!hit) continue;
    EXPECT_EQ(hit->collider->object().name(), c.want);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.want;
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
  }
  auto all = p.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, QueryTriggers::Collide);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].collider->object().name(), "Hidden");
  EXPECT_EQ(all[3].collider->object().name(), "Far");
}

// A foot feeling for a kerb's top: rays down just inside the edge of a thin stone on wide
// ground meet its top, not the ground beside it or a point in the air above it.
TEST(PhysicsQueries, RayMeetsAThinBoxsTopRightByItsEdge) {
  World world;
  Box(world, "Ground", {0, -0.5f, 0}, {520, 1, 520});
  Box(world, "Kerb", {0, 0.09f, 3.11f}, {67, 0.18f, 0.22f});  // top at 0.18, from z 3 to 3.22
  Physics& p = Physics::Of(world);
  for (float z : {3.005f, 3.012f, 3.1f, 3.215f})
    for (float from : {0.23f, 0.4f, 1.0f}) {
      auto hit = p.Raycast({0, from, z}, {0, -1, 0}, 1);
      ASSERT_TRUE(hit) << z << " from " << from;
      EXPECT_EQ(hit->collider->object().name(), "Kerb") << z << " from " << from;
      EXPECT_NEAR(hit->point.y, 0.18f, 1e-3f) << z << " from " << from;
    }
  auto beside = p.Raycast({0, 0.4f, 2.99f}, {0, -1, 0}, 1);
  ASSERT_TRUE(beside);
  EXPECT_NEAR(beside->point.y, 0, 1e-3f);
}

TEST(PhysicsQueries, RaysMeetLongThinBoxesEverywhere) {
  // A town kerb stone, a road and a turned pavement: long boxes that a general ray test misses.
  World world;
  Box(world, "Kerb", {0, 0.075f, 10.11f}, {170, 0.15f, 0.22f});
  Box(world, "Road", {300, -0.5f, 300}, {20, 1, 800});
  auto& turned = Box(world, "Pavement", {-300, 0.08f, 0}, {2.5f, 0.16f, 150});
  turned.transform().SetRotation(glm::angleAxis(glm::radians(30.0f), engine::kUp));
  Physics& p = Physics::Of(world);
  struct Case {
    const char* want;
    Vec3 from, step;  // the first ray's start and the shift between rays
    float top;
  } cases[] = {
      {"Kerb", {-84, 1, 10.11f}, {0.84f, 0, 0}, 0.15f},
      {"Road", {301, 1, -99}, {0, 0, 7.9f}, 0},
      {"Pavement", {-300, 1, 0}, {0.35f, 0, 0.6f}, 0.16f},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 100; ++i) {
      const Vec3 from = c.from + c.step * static_cast<float>(i);
      auto hit = p.Raycast(from, {0, -1, 0}, 2);
      ASSERT_TRUE(hit) << c.want << " at " << from.x << ", " << from.z;
      EXPECT_EQ(hit->collider->object().name(), c.want);
      EXPECT_NEAR(hit->point.y, c.top, 1e-3f) << c.want << " at " << from.x << ", " << from.z;
      EXPECT_NEAR(hit->normal.y, 1, 1e-4f) << c.want;
    }
  }
}

TEST(PhysicsQueries, RaySeesACollidersLatestPlace) {
  Walls w;
  w.world.Find("Near")->transform().SetPosition({0, 0, 7});
  auto hit = Physics::Of(w.world).Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6.9f, 1e-3f);
  w.world.Find("Near")->SetActive(false);
  EXPECT_EQ(Physics::Of(w.world).Raycast({0, 0, 0}, {0, 0, 1})->collider->object().name(), "Far");
}

// A wall two levels down: what moves it may be any ancestor, and a query just before the move
// must not leave a stale place or shape behind for the next one.
TEST(PhysicsQueries, RaySeesACollidersLatestPlaceWhenAnAncestorChanges) {
  struct Case {
    const char* what;
    void (*change)(World&);
    float distance;  // from the origin along +z to the wall's near face
  };
  const Case cases[] = {
      {"grandparent moved",
       [](World& w) {
         w.Find("Top")->transform().SetLocalPosition({0, 0, 3});
       },
       7.9f},
      {"parent moved",
       [](World& w) {
         w.Find("Top/Mid")->transform().SetPosition({0, 0, -2});
       },
       2.9f},
      {"grandparent turned",
       [](World& w) {
         w.Find("Top")->transform().SetLocalRotation(engine::QuatFromEuler({0, 180, 0}));
       },
       0},
      {"parent reparented",
       [](World& w) { w.Find("Top/Mid")->transform().SetParent(&w.Find("Other")->transform(), false); }, 9.9f},
      {"grandparent scaled",
       [](World& w) {
         w.Find("Top")->transform().SetLocalScale({1, 1, 2});
       },
       9.8f},
      {"wall made thicker",
       [](World& w) { w.Find("Top/Mid/Wall")->GetComponent<engine::BoxCollider>()->size.z = 2.2f; }, 3.9f},
  };
  for (const Case& c : cases) {
    World world;
    auto& top = world.CreateObject("Top");
    auto& mid = world.CreateObject("Mid");
    mid.transform().SetParent(&top.transform());
    world.CreateObject("Other").transform().SetPosition({0, 0, 5});
    auto& wall = Box(world, "Wall", {0, 0, 5}, {4, 4, 0.2f});
    wall.transform().SetParent(&mid.transform());
    Physics& p = Physics::Of(world);
    auto before = p.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(before) << c.what;
    EXPECT_NEAR(before->distance, 4.9f, 1e-3f) << c.what;
    c.change(world);
    auto after = p.Raycast({0, 0, 0}, {0, 0, 1});
    if (c.distance == 0) {
      EXPECT_FALSE(after) << c.what;  // turned round behind the origin
      EXPECT_TRUE(p.Raycast({0, 0, 0}, {0, 0, -1})) << c.what;
      continue;
    }
    ASSERT_TRUE(after) << c.what;
    EXPECT_NEAR(after->distance, c.distance, 1e-3f) << c.what;
  }
}

TEST(PhysicsQueries, SphereCastStopsWhereTheSphereTouches) {
  Walls w;
  Physics& p = Physics::Of(w.world);
  // Passing 2.3 m to the side, a ray misses the 4 m wide wall but a 0.5 m sphere grazes it.
  EXPECT_FALSE(p.Raycast({2.3f, 0, 0}, {0, 0, 1}, 100));
  auto hit = p.SphereCast({2.3f, 0, 0}, 0.5f, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Near");
  auto straight = p.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100);
  ASSERT_TRUE(straight);
  EXPECT_NEAR(straight->distance, 4.4f, 0.01f);
  EXPECT_FALSE(p.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 4));
}

TEST(PhysicsQueries, OverlapSphereFindsTouchingColliders) {
  Walls w;
  auto found = Physics::Of(w.world).OverlapSphere({0, 0, 5.5f}, 0.5f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->object().name(), "Near");
  EXPECT_TRUE(Physics::Of(w.world).OverlapSphere({0, 0, 7.5f}, 0.5f).empty());
}

}  // namespace
