// The baked mesh and its queries: paths round walls, partial paths, sampling by distance and
// area, area costs, and a bake with nothing to stand on.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"
#include "nav_fixture.h"

using engine::Navigation;
using engine::Vec3;
using engine::World;

namespace {

TEST(NavMesh, APathGoesRoundTheWallAndOffMeshEndsGiveNone) {
  World world;
  testnav::Yard(world);
  ASSERT_TRUE(testnav::Bake(world));
  auto& nav = Navigation::Of(world);
  bool partial = true;
  const auto path = nav.CalculatePath({-6, 0, 1}, {6, 0, -1}, engine::kAllNavAreas, &partial);
  ASSERT_GE(path.size(), 3u);
  EXPECT_FALSE(partial);
  EXPECT_NEAR(path.front().x, -6, 0.05f);
  EXPECT_NEAR(path.back().x, 6, 0.05f);
  EXPECT_NEAR(path.back().y, 0, 0.2f);
  // Round an end of the wall, kept a radius off it: no leg crosses x = 0 within the wall.
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 a = path[i - 1], b = path[i];
    if ((a.x < 0) == (b.x < 0)) continue;
    const float z = a.z + (b.z - a.z) * (0 - a.x) / (b.x - a.x);
    EXPECT_GT(std::abs(z), 6.2f) << "leg " << i << " goes through the wall";
  }
  EXPECT_GT(testnav::PathLength(path), 2 * std::hypot(6.0f, 6.0f) - 1);
  // The world is left-handed: the mesh point of (5, 0, 9) is at +z, not mirrored to -z.
  const auto hit = nav.SamplePosition({5, 0.5f, 9}, 1);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->position.z, 9, 0.05f);

  EXPECT_TRUE(nav.CalculatePath({-6, 0, 1}, {40, 0, 0}).empty()) << "the end is off the mesh";
  EXPECT_TRUE(nav.CalculatePath({-6, 20, 1}, {6, 0, 0}).empty()) << "the start is far above it";
}

TEST(NavMesh, AWalledInEndGivesAPartialPathToTheNearestPoint) {
  World world;
  testnav::Block(world, "Floor", {0, -0.5f, 0}, {30, 1, 30});
  // A closed pen round (8, 0, 8): 4 m inside, walls 3 m high.
  testnav::Block(world, "North", {8, 1.5f, 10.5f}, {5, 3, 1});
  testnav::Block(world, "South", {8, 1.5f, 5.5f}, {5, 3, 1});
  testnav::Block(world, "East", {10.5f, 1.5f, 8}, {1, 3, 5});
  testnav::Block(world, "West", {5.5f, 1.5f, 8}, {1, 3, 5});
  ASSERT_TRUE(testnav::Bake(world));
  bool partial = false;
  const auto path = Navigation::Of(world).CalculatePath({-8, 0, -8}, {8, 0, 8}, engine::kAllNavAreas, &partial);
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(partial);
  // It ends outside the pen, by one of its walls.
  const Vec3 end = path.back();
  EXPECT_TRUE(std::abs(end.x - 8) > 2.5f || std::abs(end.z - 8) > 2.5f) << end.x << ", " << end.z;
  EXPECT_GT(glm::length(path.back() - Vec3(8, 0, 8)), 2);
}

TEST(NavMesh, SamplingFindsTheNearestPointWithinTheRadiusAndTheMask) {
  World world;
  testnav::Yard(world);
  // A 4 m square of area 2, flush with the floor.
  auto& patch = testnav::Block(world, "Patch", {-8, -0.05f, -8}, {4, 0.1f, 4});
  patch.AddComponent<engine::NavArea>().area = 2;
  ASSERT_TRUE(testnav::Bake(world));
  auto& nav = Navigation::Of(world);

  const auto above = nav.SamplePosition({5, 1.2f, 3}, 2);
  ASSERT_TRUE(above.has_value());
  EXPECT_NEAR(above->position.y, 0, 0.15f);
  EXPECT_NEAR(above->position.x, 5, 0.01f);
  EXPECT_NEAR(above->distance, 1.2f, 0.15f);
  EXPECT_EQ(above->area, 0);
  EXPECT_FALSE(nav.SamplePosition({5, 1.2f, 3}, 0.5f)) << "the floor is farther than the radius";
  EXPECT_FALSE(nav.SamplePosition({14.9f, 0, 0}, 0.1f)) << "the floor's edge is kept a radius in";

  const auto inPatch = nav.SamplePosition({-8, 0, -8}, 1);
  ASSERT_TRUE(inPatch.has_value());
  EXPECT_EQ(inPatch->area, 2);
  // Masked to area 0, the nearest point lies at the patch's edge, 2 m away.
  const auto outside = nav.SamplePosition({-8, 0, -8}, 3, 1 << 0);
  ASSERT_TRUE(outside.has_value());
  EXPECT_EQ(outside->area, 0);
  EXPECT_NEAR(outside->distance, 2, 0.3f);
  EXPECT_FALSE(nav.SamplePosition({-8, 0, -8}, 1, 1 << 0));
}

// A road (area 1) across the way, with a crossing of plain ground at its far end.
TEST(NavMesh, CostsMakeAPathKeepToCheapAreas) {
  struct Case {
    float roadCost;
    bool crossesAtTheCrossing;
  };
  for (const Case c : {Case{1, false}, Case{10, true}}) {
    World world;
    testnav::Block(world, "Floor", {0, -0.5f, 0}, {30, 1, 30});
    auto& road = testnav::Block(world, "Road", {0, -0.01f, -5}, {6, 0.02f, 20});
    road.AddComponent<engine::NavArea>().area = 1;
    ASSERT_TRUE(testnav::Bake(world, {{.area = 1, .cost = c.roadCost}}));
    auto& nav = Navigation::Of(world);
    const auto path = nav.CalculatePath({-8, 0, -8}, {8, 0, -8});
    ASSERT_FALSE(path.empty());
    const float onRoad = testnav::LengthInArea(nav, path, 1);
    if (c.crossesAtTheCrossing) {
      // Round the road's end: where the path is over the road's width it is on the crossing
      // (the border between them counts, as the path runs along it).
      for (std::size_t i = 1; i < path.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
          const Vec3 p = glm::mix(path[i - 1], path[i], t);
          if (std::abs(p.x) < 2.9f) {
            EXPECT_GT(p.z, 4.9f) << "on the road at " << p.x << ", " << p.z;
          }
        }
      EXPECT_LT(onRoad, 0.5f * 6 + 0.5f) << "at most along the border";
    } else {
      EXPECT_NEAR(testnav::PathLength(path), 16, 0.1f) << "at cost 1 the road is as good as any ground";
      EXPECT_NEAR(onRoad, 6, 0.5f);
    }
  }
}

TEST(NavMesh, NothingToStandOnBakesNoMeshAndSaysSo) {
  World world;
  auto& zone = testnav::Block(world, "Zone", {0, 0, 0}, {10, 1, 10});
  zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
  int warnings = 0;
  const int id = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    warnings += level == engine::LogLevel::Warning && line.find("navigation") != std::string_view::npos;
  });
  EXPECT_FALSE(testnav::Bake(world));
  engine::log::RemoveListener(id);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(Navigation::Of(world).HasMesh());
  EXPECT_FALSE(Navigation::Of(world).SamplePosition({0, 0, 0}, 5));
  EXPECT_TRUE(Navigation::Of(world).CalculatePath({0, 0, 0}, {1, 0, 1}).empty());
}

}  // namespace
