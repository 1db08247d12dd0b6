// The town's scooter up the main street and a hard stop: the locked rear wheel leaves a dark
// mark and a puff of smoke, and the mark is gone half a minute later.

#include "driving.h"
#include "engine/graphics/effects.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/skid_manager.h"

namespace journey {
namespace {

class ScooterSkid : public DrivingJourney {};

TEST_F(ScooterSkid, AHardStopLeavesAMarkAndSmokeThatFade) {
  auto* scooter = world.Find("/Town/Scooter");
  auto& skids = *scooter->GetComponent<Tarsel::SkidManager>();
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Scooter", Vec3(-5.4f, 0.16f, -53.5f)));
  ASSERT_NO_FATAL_FAILURE(Follow({{{-2.5f, 0, -44}, 4, 2.5f}, {{-2, 0, -22}, 12, 3}}, false));
  ASSERT_GT(Speed(), 8) << "too slow to skid";
  LetGo();
  // A spinning wheel pulling away marks the road too; rolling, that mark ends.
  ASSERT_TRUE(WaitFor(1, [&] { return !skids.skidTrails[0]; }));
  Press("S", true);
  Press("Space", true);
  ASSERT_TRUE(WaitFor(3, [&] { return bool(skids.skidTrails[0]); }))
      << "a hard stop at " << Speed() << " m/s left no mark";
  const engine::Ref<engine::SceneObject> mark = &skids.skidTrails[0]->object();
  EXPECT_FALSE(skids.skidSmoke[0]->particles().empty()) << "no smoke from the tyre";
  WaitFor(4, [&] { return std::abs(Speed()) < 0.3f; });
  Press("S", false);
  Press("Space", false);
  Picture("scooter_skid");
  ASSERT_TRUE(WaitFor(2, [&] { return !skids.skidTrails[0]; })) << "the mark never ended";
  Seconds(29);
  EXPECT_TRUE(mark) << "it lies on the road a while";
  Seconds(1.5f);
  EXPECT_FALSE(mark) << "and is gone after half a minute";
  EXPECT_GT(scooter->transform().up().y, 0.9f);
}

}  // namespace
}  // namespace journey
