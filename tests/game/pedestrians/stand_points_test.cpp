// The warung's stand points on the small plaza: the queue moving up through the points' own
// lists, and a point that is kept by a customer who would not move.

#include "support/pedestrian_world.h"

namespace {

using pedtest::AIBehaviour;
using pedtest::AIDestination;
using pedtest::PedestrianWorld;

class StandPoints : public PedestrianWorld {
 protected:
  // A customer sent to a point, arrived and standing there.
  AIBehaviour& Standing(int index, engine::Vec3 from) {
    AIBehaviour& ped = Walker(from);
    ped.CancelCalls("Wander");
    ped.SetDestination(&Point(index));
    EXPECT_TRUE(Within(20, [&] { return ped.isMovementComplete; })) << index;
    return ped;
  }
  AIDestination* Free() { return shop->GetEmptyDestination(AIDestination::DestinationType::Default); }
};

TEST_F(StandPoints, AServedCounterMovesTheQueueUpOnePlaceAndTheNextCustomerOrders) {
  Build();
  AIBehaviour& first = Standing(0, {-4, 0, 0});
  AIBehaviour& second = Standing(1, {4, 0, 0});
  AIBehaviour& third = Standing(2, {0, 0, -6});
  ASSERT_TRUE(first.isOrderSomething);  // the counter's reach list took the order
  EXPECT_FALSE(second.isOrderSomething);
  EXPECT_EQ(Free(), nullptr);

  HoldOrderedItem(*first.aIInterface);
  first.aIInterface->GiveBuyedItem();
  // After its idle wait the counter's finish list waits and steps the queue: the counter is
  // free at once, the point behind moves up after its own wait, and so on to the back.
  ASSERT_TRUE(Within(15, [&] { return Point(0).currentBehaviour.get() == &second; }));
  ASSERT_TRUE(Within(5, [&] { return Point(1).currentBehaviour.get() == &third; }));
  EXPECT_EQ(Free(), &Point(2));
  EXPECT_TRUE(first.canWandering);
  EXPECT_EQ(first.aIDestination.get(), nullptr);
  ASSERT_TRUE(Within(15, [&] { return second.isOrderSomething; }));
  EXPECT_EQ(second.aIInterface->currentDestination.get(), &Point(0));
  EXPECT_FALSE(third.isOrderSomething);
  EXPECT_EQ(third.aIDestination.get(), &Point(1));
}

// A point is freed only when its customer took the point ahead: one that refused (the point
// ahead still taken) stays bound where it stands, and the shop must not hand that point to a second customer.
TEST_F(StandPoints, StepForwardFreesThePointOnlyWhenTheCustomerTookThePointAhead) {
  Build();
  enum class Ahead { Free, Held };
  for (Ahead ahead : {Ahead::Free, Ahead::Held}) {
    SCOPED_TRACE(static_cast<int>(ahead));
    AIBehaviour* other = nullptr;
    AIBehaviour& ped = Walker({-3, 0, -2});
    ped.CancelCalls("Wander");
    if (ahead == Ahead::Held) {
      other = &Walker({3, 0, -2});
      other->CancelCalls("Wander");
      other->SetDestination(&Point(0));
    }
    ped.SetDestination(&Point(1));
    ASSERT_EQ(ped.aIDestination.get(), &Point(1));

    Point(1).GoToNextDestination();
    if (ahead == Ahead::Free) {
      EXPECT_EQ(ped.aIDestination.get(), &Point(0));
      EXPECT_EQ(Point(0).currentBehaviour.get(), &ped);
      EXPECT_TRUE(Point(1).IsFree());
    } else {
      EXPECT_EQ(ped.aIDestination.get(), &Point(1));
      EXPECT_EQ(Point(1).currentBehaviour.get(), &ped);
      EXPECT_FALSE(Point(1).IsFree());
      EXPECT_EQ(Free(), &Point(2));
    }
    Point(0).GoToNextDestination();  // nothing ahead of the counter
    EXPECT_FALSE(Point(0).IsFree());
    for (int i = 0; i < 3; ++i) Point(i).AIStartWander(false);
    ped.DestroySelf();
    if (other) other->DestroySelf();
    EXPECT_EQ(Free(), &Point(0));
  }
}

TEST_F(StandPoints, OrderingHappensAtTheCounterOnlyAndAnEmptyCounterMovesTheQueueOn) {
  Build();
  AIBehaviour& back = Standing(2, {0, 0, -6});
  Point(2).StartQueueOrder();
  EXPECT_FALSE(back.isOrderSomething);
  AIBehaviour& queued = Standing(1, {4, 0, 0});
  // Nobody at the counter: its finish list runs and the queue steps up into it.
  Point(0).StartQueueOrder();
  ASSERT_TRUE(Within(3, [&] { return Point(0).currentBehaviour.get() == &queued; }));
  EXPECT_TRUE(Within(3, [&] { return Point(1).currentBehaviour.get() == &back; }));
}

// The customer bound for the counter never gets there (held within reach, as when someone
// stands in its place) and gives up: the queue behind must move up into the counter, or it
// stands behind an empty counter for good.
TEST_F(StandPoints, ACustomerWhoGivesUpOnTheCounterLetsTheQueueMoveUp) {
  Build();
  AIBehaviour& queued = Standing(1, {4, 0, 0});
  AIBehaviour& walker = Walker(Point(0).transform().position() - engine::Vec3(0, 0, 6));
  walker.CancelCalls("Wander");
  walker.SetDestination(&Point(0));
  walker.character->SetStopped(true);
  ASSERT_EQ(Point(0).currentBehaviour.get(), &walker);
  ASSERT_TRUE(Within(15, [&] { return walker.aIDestination.get() == nullptr; }));
  EXPECT_TRUE(Within(3, [&] { return Point(0).currentBehaviour.get() == &queued; }));
  EXPECT_TRUE(Point(1).IsFree());
  EXPECT_TRUE(Within(15, [&] { return queued.isOrderSomething; }));
  EXPECT_FALSE(walker.isOrderSomething);
}

}  // namespace
