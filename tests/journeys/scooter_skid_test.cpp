// The town's scooter up the main street and a hard stop: the locked rear wheel leaves a dark
// mark and a puff of smoke, and the mark is gone half a minute later.

#include "driving.h"
#include "engine/graphics/effects.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/skid_manager.h"

namespace journey {
namespace {

class ScooterSkid : public DrivingJourney {
 protected:
  std::size_t Marks() const { return world.FindComponents<engine::graphics::TrailRenderer>().size(); }
};

TEST_F(ScooterSkid, AHardStopLeavesAMarkAndSmokeThatFade) {
  auto* scooter = world.Find("/Town/Scooter");
  auto& skids = *scooter->GetComponent<Tarsel::SkidManager>();
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Scooter", Vec3(-5.4f, 0.16f, -53.5f)));
  ASSERT_NO_FATAL_FAILURE(Follow({{{-2.5f, 0, -44}, 4, 2.5f}, {{-2, 0, -22}, 12, 3}}, false));
  ASSERT_GT(Speed(), 8) << "too slow to skid";
  EXPECT_EQ(Marks(), 0u);
  LetGo();
  Press("S", true);
  Press("Space", true);
  bool smoke = false;
  const bool marked = WaitFor(3, [&] {
    smoke = smoke || !skids.skidSmoke[0]->particles().empty();
    return Marks() > 0;
  });
  ASSERT_TRUE(marked) << "a hard stop at " << Speed() << " m/s left no mark";
  WaitFor(4, [&] { return std::abs(Speed()) < 0.3f; });
  Press("S", false);
  Press("Space", false);
  EXPECT_TRUE(smoke) << "no smoke from the tyre";
  Picture("scooter_skid");
  ASSERT_TRUE(WaitFor(2, [&] { return !skids.skidTrails[0]; })) << "the mark never ended";
  EXPECT_GT(Marks(), 0u) << "it lies on the road a while";
  Seconds(31);
  EXPECT_EQ(Marks(), 0u) << "and is gone after half a minute";
  EXPECT_GT(scooter->transform().up().y, 0.9f);
}

}  // namespace
}  // namespace journey
