// The mover on the small plaza: idle waits, wandering, walking to a stand point and giving up.

#include "support/pedestrian_world.h"

namespace {

using pedtest::AIBehaviour;
using pedtest::AIInterface;
using pedtest::PedestrianWorld;

class Mover : public PedestrianWorld {};

TEST_F(Mover, IdleWaitsAreWholeSecondsRoundedHalfToEven) {
  Build(false);
  engine::SceneObject& o = world.CreateDormantObject("Alone");
  auto& mover = o.AddComponent<pedtest::AIBehaviour>();
  world.Awaken(o);
  std::set<float> seen;
  for (int i = 0; i < 400; ++i) seen.insert(mover.GetRandomWanderTime());
  EXPECT_EQ(seen, (std::set<float>{1, 2, 3, 4, 5}));
  // A draw that falls on a half goes to the even neighbour.
  struct Case {
    float drawn, waits;
  };
  for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{4.5f, 4}, Case{1.4f, 1}}) {
    mover.idleTime = {c.drawn, c.drawn};
    EXPECT_EQ(mover.GetRandomWanderTime(), c.waits) << c.drawn;
  }
}

TEST_F(Mover, StartWanderWaitsAnIdleTimeOrATenthOfASecond) {
  Build();
  AIBehaviour& ped = Walker({0, 0, 0});
  ped.CancelCalls("Wander");
  ped.idleTime = {3, 3};
  ped.StartWander(true);
  Seconds(2.9);
  EXPECT_TRUE(ped.IsCallPending("Wander"));
  Seconds(0.2);
  EXPECT_FALSE(ped.IsCallPending("Wander"));
  EXPECT_TRUE(ped.character->hasPath() || ped.character->pathPending());

  ped.StartWander(false);
  Seconds(0.08);
  EXPECT_TRUE(ped.IsCallPending("Wander"));
  Seconds(0.04);
  EXPECT_FALSE(ped.IsCallPending("Wander"));
}

TEST_F(Mover, AWanderWithNoMeshNearbyTriesAgainAfterAnIdleWait) {
  Build();
  AIBehaviour& ped = Walker({0, 0, 0});
  ped.CancelCalls("Wander");
  ped.wanderRadius = 1;
  ped.transform().SetPosition({60, 0, 60});  // far off the floor: no mesh within a metre
  ped.Wander();
  EXPECT_TRUE(ped.IsCallPending("Wander"));
  EXPECT_FALSE(ped.isMovementComplete);
  Seconds(5.1);  // the longest idle wait: it tried again, found nothing, and waits once more
  EXPECT_TRUE(ped.IsCallPending("Wander"));
  EXPECT_FALSE(ped.character->hasPath());
}

TEST_F(Mover, ACustomerWalksToTheCounterAndOrders) {
  Build();
  AIBehaviour& ped = Walker({-4, 0, -4});
  ped.SetDestination(&Point(0));
  EXPECT_EQ(Point(0).aiCharacter.get(), &ped.object());
  EXPECT_FALSE(ped.canWandering);
  ASSERT_TRUE(Within(20, [&] { return ped.isOrderSomething; }));
  EXPECT_LT(glm::distance(ped.transform().position(), Point(0).transform().position()), 0.5f);
  AIInterface& bubble = *ped.aIInterface;
  EXPECT_TRUE(world.Find(ped.object().Path() + "/Bubble")->activeSelf());
  EXPECT_EQ(bubble.currentBuyedItem.get(), &tea);
  EXPECT_EQ(bubble.currentDestination.get(), &Point(0));
  EXPECT_EQ(manager->notifSideParent->childCount(), 1u);  // "Ordering"
}

TEST_F(Mover, ACustomerHeldNearItsPointGivesUpAfterTimeToStopButOneFartherOffNever) {
  Build();
  struct Case {
    float away;
    bool givesUp;
  };
  for (Case c : {Case{8, true}, Case{12, false}}) {
    AIBehaviour& ped = Walker(Point(0).transform().position() - engine::Vec3(0, 0, c.away));
    ped.CancelCalls("Wander");
    ped.SetDestination(&Point(0));
    ped.character->SetStopped(true);  // it never gets closer
    Seconds(9.9);
    EXPECT_EQ(Point(0).aiCharacter.get(), &ped.object()) << c.away;
    Seconds(0.3);
    EXPECT_EQ(Point(0).IsFree(), c.givesUp) << c.away;
    EXPECT_EQ(ped.canWandering, c.givesUp) << c.away;
    EXPECT_FALSE(ped.isOrderSomething);
    if (!c.givesUp) {
      Seconds(10);
      EXPECT_FALSE(Point(0).IsFree());
      Point(0).AIStartWander(false);
      ped.DestroySelf();
      continue;
    }
    // It wanders again after an idle wait, and never ran the counter's reach list.
    EXPECT_TRUE(Within(6, [&] { return ped.character->hasPath() && !ped.character->isStopped(); }));
    Seconds(10);
    EXPECT_FALSE(ped.isOrderSomething);
    ped.DestroySelf();
  }
}

TEST_F(Mover, RefusedRequestsChangeNothing) {
  Build();
  AIBehaviour& ped = Walker({-3, 0, 0});
  ped.SetDestination(&Point(2));
  ASSERT_EQ(ped.aIDestination.get(), &Point(2));
  ped.SetDestination(&Point(1));  // already bound
  EXPECT_TRUE(Point(1).IsFree());
  Point(2).AIStartWander(false);
  ped.SetDestination(&Point(2));  // its last point, though it left it
  EXPECT_TRUE(Point(2).IsFree());
  ped.AIBuyItemWithoutDestination(shop);
  ASSERT_TRUE(ped.isOrderSomething);
  ped.SetDestination(&Point(1));  // an open order
  EXPECT_TRUE(Point(1).IsFree());
  const auto* before = ped.aIInterface->currentBuyedItem.get();
  ped.AIBuyItem(shop);  // a second order while one is open
  EXPECT_EQ(ped.aIInterface->currentBuyedItem.get(), before);
  EXPECT_EQ(manager->notifSideParent->childCount(), 1u);

  AIBehaviour& queued = Walker({3, 0, 0});
  queued.SetDestination(&Point(1));
  queued.AIBuyItemWithoutDestination(shop);  // it belongs to a stand point
  EXPECT_FALSE(queued.isOrderSomething);
}

TEST_F(Mover, AMoveWithTheAgentOffNeverEndsUntilAStandPointSwitchesItOn) {
  Build();
  AIBehaviour& ped = Walker({-3, 0, -3});
  ped.CancelCalls("Wander");
  ped.SetActiveAgent(false);
  ped.MoveCharacterTo(engine::Vec3(3, 0, -3));
  Seconds(3);
  EXPECT_FALSE(ped.isMovementComplete);
  ped.SetDestination(&Point(0));
  EXPECT_TRUE(ped.character->enabled());
  EXPECT_TRUE(Within(20, [&] { return ped.isMovementComplete; }));
}

}  // namespace
