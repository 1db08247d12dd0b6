// The taxi job, played: from a save one level up, hired at the rank, then three rides. The
// first passenger is fetched from a stop, driven along the route line to the stop the rank
// picks and pays the fare to the coin; the second is kept waiting at the pickup until the
// countdown runs out and pays nothing; the third works again.

#include "engine/base/rounding.h"
#include "engine/graphics/effects.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "town_roads.h"

namespace journey {
namespace {

using Korvani::Shop;

class Taxi : public DrivingJourney {
 protected:
  void PrepareSave() override { WriteSave(R"("currentLevel0": {"int": 2})"); }

  Shop& Rank() { return *world.Find("/Town/Pangkalan Taksi/Taksi")->GetComponent<Shop>(); }
  double Gold() { return Korvani::Currency::Instance().m_GoldValue; }

  // The armed marker a player would see (the lit ring), as it shows: pickup or delivery.
  engine::SceneObject* ShownMarker(enum Korvani::AITravelDestination::Type type) {
    for (auto* marker : world.FindComponents<Korvani::AITravelDestination>())
      if (marker->object().activeInHierarchy() && marker->type == type) return &marker->object();
    return nullptr;
  }
  static Vec3 MarkerMiddle(engine::SceneObject& marker) { return marker.transform().position(); }

  // A pickup is come to facing the crossroads, so that the ride starts without turning round.
  void DriveToMarker(engine::SceneObject& marker, bool pickup) {
    engine::SceneObject* v = Vehicle();
    ASSERT_NE(v, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        Follow(RouteTo(v->transform().position(), v->transform().forward(), MarkerMiddle(marker), pickup)));
  }

  // The fare of a ride as the rank reckons it, from where its two stand points are.
  static double Fare(const Shop& shop, Vec3 a, Vec3 b) {
    const float centimetres = engine::RoundHalfEven(glm::distance(a, b) * 100.0f);
    return engine::RoundHalfEven(shop.sallaryPerMeter * static_cast<double>(centimetres / 100.0f));
  }

  // Waits at the pickup until the passenger has got in and the rank has picked a stop; the
  // delivery marker then shows, with the route line drawn to it. The marker lights as the
  // customer sets out, so one from across the town walks up to two minutes after the taxi is
  // there.
  engine::SceneObject* WaitForBoarding() {
    engine::SceneObject* delivery = nullptr;
    EXPECT_TRUE(WaitFor(120, [&] {
      return (delivery = ShownMarker(Korvani::AITravelDestination::Type::Delivery)) != nullptr;
    })) << "nobody got in";
    return delivery;
  }
};

TEST_F(Taxi, HiredAtTheRankThenPaidForARideUnpaidForALateOneAndPaidAgain) {
  Shop& rank = Rank();
  // Into the taxi by the home, and up the street to the rank, across the road from it.
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-4.6f, 0.16f, -55.5f)));
  ASSERT_NO_FATAL_FAILURE(DriveTo({{-2, 0, -14}}, 12, 2.5f));
  ASSERT_NO_FATAL_FAILURE(GetOut());
  ASSERT_NO_FATAL_FAILURE(WalkTo({{1, 0.16f, -12.5f}, {4.6f, 0.16f, -12.5f}}));
  auto* desk = world.Find("/Town/Pangkalan Taksi/Taksi/Desk/Interaction")->GetComponent<Korvani::InteractedObject>();
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(90));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return desk; }));
  Tap("E");
  Seconds(0.5f);
  ASSERT_TRUE(Korvani::ShopManager::Instance().isJobInterfaceActive());
  Picture("taxi_job");
  TapUi(*world.Find("/Town/Managers/Job Panel/Panel/Card/Apply"));
  Seconds(0.5f);
  ASSERT_TRUE(rank.isWorkHere);
  ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-0.5f, 0.16f, -12.5f)));

  for (int ride = 1; ride <= 3; ++ride) {
    SCOPED_TRACE("ride " + std::to_string(ride));
    // A customer walks to a stop and its marker lights up; the route line does not lead there.
    engine::SceneObject* pickup = nullptr;
    ASSERT_TRUE(WaitFor(120, [&] {
      return (pickup = ShownMarker(Korvani::AITravelDestination::Type::Pickup)) != nullptr;
    })) << "no customer came to a stop";
    ASSERT_NO_FATAL_FAILURE(DriveToMarker(*pickup, true));
    engine::SceneObject* delivery = WaitForBoarding();
    ASSERT_NE(delivery, nullptr);
    ASSERT_TRUE(rank.aIPassenger);
    const Vec3 from = rank.pickupDestination->transform().position();
    const Vec3 to = rank.deliveryDestination->transform().position();
    auto& shops = Korvani::ShopManager::Instance();
    ASSERT_TRUE(shops.timeoutIndicator->activeInHierarchy()) << "the countdown shows";
    Frames(2);  // the countdown is laid out
    // The route line leads from the taxi to the stop.
    const auto& line =
        world.Find("/Town/Managers/Route Line")->GetComponent<engine::graphics::LineRenderer>()->positions;
    ASSERT_GT(line.size(), 1u) << "no route line";
    EXPECT_LT(glm::distance(line.back(), to), 3.0f);
    if (ride == 1) Picture("taxi_route");
    const double before = Gold();
    if (ride == 2) {
      // Kept waiting: the countdown runs out where the passenger got in.
      const float seconds = engine::RoundHalfEven(glm::distance(from, to) * 100.0f) / 100.0f * 0.25f;
      Seconds(seconds + 1.5f);
      EXPECT_FALSE(rank.aIPassenger) << "the late ride ended";
      EXPECT_FALSE(shops.timeoutIndicator->activeInHierarchy());
      EXPECT_FALSE(delivery->activeSelf()) << "its marker is gone";
      EXPECT_EQ(Gold(), before) << "a late ride pays nothing";
      EXPECT_TRUE(NoticeSays("Order Closed"));
      Seconds(3);
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(DriveToMarker(*delivery, false));
    ASSERT_TRUE(WaitFor(2, [&] { return !rank.aIPassenger; })) << "the ride did not end at its stop";
    EXPECT_EQ(Gold() - before, Fare(rank, from, to)) << "the fare, to the coin";
    EXPECT_TRUE(WaitFor(3, [&] { return NoticeSays("Order Closed"); }));
    EXPECT_FALSE(shops.timeoutIndicator->activeInHierarchy());
    if (ride == 1) Picture("taxi_paid");
    Seconds(3);  // the passenger gets out and walks off
  }
}

}  // namespace
}  // namespace journey
