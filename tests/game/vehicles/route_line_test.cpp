// The route line over a walled yard: the path around the wall, the ground points, the zero
// destination, stopping and the recomputation interval.

#include <gtest/gtest.h>

#include "../core/hub_fixture.h"
#include "engine/graphics/effects.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/vehicles/navmesh_path_draw.h"

namespace {

using engine::Vec3;

// A fixture with a floor, a wall across its middle and a navigation mesh baked over both. The
// walker stands 8 m to one side of the wall and most destinations lie 8 m to the other, so a drawn
// route has to bend. Tests read the line renderer's points directly: the first point shows which
// start was used and whether the path was computed again.
class Route : public ::testing::Test {
 protected:
  Route() { world.MakeCurrent(); }

  void SetUp() override {
    // The floor's top is at y = 0, its origin half a metre lower; the wall runs along z at x = 0.
    Block("Floor", {0, -0.5f, 0}, {30, 1, 30});
    // Spans z from -6 to 6 on a floor reaching 15 either way, which leaves a way round at both
    // ends.
    Block("Wall", {0, 1.5f, 0}, {1, 3, 12});
    // Baked after the blocks exist, since the mesh is made from their colliders.
    ASSERT_TRUE(engine::Navigation::Of(world).Bake({-15, -2, -15}, {15, 6, 15}, {}, {}));
    auto& lineObject = world.CreateObject("Route");
    lr = &lineObject.AddComponent<engine::graphics::LineRenderer>();
    // Set to the opposite of what the line needs, so that a test can see the component switch it
    // on.
    lr->useWorldSpace = false;
    line = &lineObject.AddComponent<NavmeshPathDraw>();
    line->offsetHeight = 0.2f;
    line->recalculationTime = 0.5f;
    walker.transform().SetPosition({-8, 1, 0});
    // Runs the component's first frame, so tests begin with it started.
    world.Step(0.02f);
  }
  engine::SceneObject& Block(const char* name, Vec3 at, Vec3 size) {
    auto& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>().size = size;
    return o;
  }
  void Seconds(float s) {
    // The small slack absorbs the rounding error of repeated adding, which could otherwise cost
    // one step too many: 0.3 s is 15 steps.
    for (float t = 0; t < s - 1e-4f; t += 0.02f) world.Step(0.02f);
  }

  // Declared before the walker, whose initialiser creates an object in this world.
  engine::World world{{.types = &hubtest::Types()}};
  engine::graphics::LineRenderer* lr = nullptr;
  NavmeshPathDraw* line = nullptr;
  engine::SceneObject& walker = world.CreateObject("Walker");
};

TEST_F(Route, StartsStoppedAndDrawsTheWayAroundTheWallRaisedAboveTheGround) {
  EXPECT_TRUE(line->stopped);
  EXPECT_EQ(lr->positionCount(), 0);
  EXPECT_TRUE(lr->useWorldSpace);
  line->SetDestination({8, 1, 0}, &walker);
  EXPECT_FALSE(line->stopped);
  ASSERT_GE(lr->positionCount(), 3);  // a straight line would go through the wall
  EXPECT_NEAR(lr->positions.front().x, -8, 0.5f);
  EXPECT_NEAR(lr->positions.back().x, 8, 0.5f);
  bool rounds = false;
  for (const Vec3& p : lr->positions) {
    EXPECT_NEAR(p.y, 0.2f, 0.15f);  // the walkable top plus the offset
    // The wall ends at 6 m either side, so a point at least that far out proves the route passes
    // an end.
    rounds = rounds || std::abs(p.z) >= 6;
  }
  EXPECT_TRUE(rounds);
}

TEST_F(Route, GroundPointsTakeTheHeightOfTheHitObjectsOrigin) {
  auto& deck = Block("Deck", {10, 3, 10}, {4, 1, 4});
  // Origin and top differ here on purpose: a height taken from the hit point would give 2, not 3.
  deck.GetComponent<engine::BoxCollider>()->center = {0, -1.5f, 0};  // top at 2, origin at 3
  deck.SetLayer(8);
  world.Step(0.02f);
  struct Case {
    Vec3 from;
    engine::LayerMask layers;
    float y;
  };
  // The wall gives its middle, 1.5, though its top is at 3. With the deck's layer masked out, the
  // ray goes on to the floor, whose origin is at -0.5.
  for (const Case c : {Case{{10, 9, 10}, engine::kAllLayers, 3}, Case{{0, 9, 5}, engine::kAllLayers, 1.5f},
                       Case{{10, 9, 10}, ~engine::LayerBit(8), -0.5f}, Case{{-5, 9, 5}, engine::kAllLayers, -0.5f},
                       Case{{40, 9, 40}, engine::kAllLayers, 9}}) {  // nothing below: unchanged
    line->groundLayers = c.layers;
    const Vec3 p = line->GroundPoint(c.from);
    EXPECT_EQ(p, (Vec3{c.from.x, c.y, c.from.z})) << c.from.x << " " << c.from.z;
  }
}

TEST_F(Route, AZeroDestinationIsNeverDrawn) {
  line->SetDestination(Vec3(0), &walker);
  EXPECT_TRUE(line->stopped);
  EXPECT_EQ(lr->positionCount(), 0);

  line->SetDestination({8, 1, 0}, &walker);
  const auto shown = lr->positions;
  line->SetDestination(Vec3(0), nullptr);
  // Moved so that a recomputation would show in the points; the wait is three times the 0.5 s
  // interval.
  walker.transform().SetPosition({-8, 1, 8});
  Seconds(1.5f);
  EXPECT_FALSE(line->stopped);
  EXPECT_EQ(lr->positions, shown);  // the old line, no longer recomputed
}

TEST_F(Route, AStoppedLineIgnoresANewStartAndDrawsFromTheOldOneLater) {
  auto& car = world.CreateObject("Car");
  // Same x as the walker but 10 m along z, so the first point's z tells the two starts apart.
  car.transform().SetPosition({-8, 1, -10});
  line->SetDestination({8, 1, 0}, &walker);
  line->Stop();
  EXPECT_EQ(lr->positionCount(), 0);
  line->UpdateTargetObject(&car.transform());
  EXPECT_EQ(line->target.get(), &walker.transform());
  // A null start keeps the remembered one, which is still the walker because the stopped line
  // ignored the car.
  line->SetDestination({8, 1, 0}, nullptr);
  EXPECT_NEAR(lr->positions.front().z, 0, 0.5f);  // from the walker, not the car

  line->UpdateTargetObject(&car.transform());  // shown: moves the start and redraws at once
  EXPECT_EQ(line->target.get(), &car.transform());
  // No step has run since the call, so the redraw cannot have waited for a frame.
  EXPECT_NEAR(lr->positions.front().z, -10, 0.5f);
}

TEST_F(Route, RecomputesAtItsIntervalOnlyWhileShownAndWhenAsked) {
  struct Case {
    bool recalculate;
    float interval;
    float wait;
    bool moved;
  };
  // With an interval of 0.5 s, 0.3 s is too short and 0.6 s is enough; an interval of 0 recomputes
  // on the very next frame. With recalculation off, even 2 s change nothing.
  for (const Case c : {Case{true, 0.5f, 0.3f, false}, Case{true, 0.5f, 0.6f, true}, Case{true, 0, 0.02f, true},
                       Case{false, 0, 2, false}}) {
    line->recalculatePath = c.recalculate;
    line->recalculationTime = c.interval;
    walker.transform().SetPosition({-8, 1, 0});
    line->SetDestination({8, 1, 0}, &walker);
    // Restarts the interval, or time left over from the case before could bring the recomputation
    // early.
    line->time = 0;
    // Moved only after the line is drawn from z = 0, so a first point near -10 can only come from
    // a recomputation.
    walker.transform().SetPosition({-8, 1, -10});
    Seconds(c.wait);
    const bool moved = std::abs(lr->positions.front().z + 10) < 0.5f;
    EXPECT_EQ(moved, c.moved) << c.recalculate << " " << c.interval << " " << c.wait;
  }
}

}  // namespace
