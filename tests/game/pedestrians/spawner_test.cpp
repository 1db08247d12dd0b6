// The crowd spawner on the small plaza: its list and count, removal by the destroyer zone, the
// fresh return from the pool, and the customer passes to the warung and the two depots.

#include "support/pedestrian_world.h"

namespace {

using pedtest::AIBehaviour;
using pedtest::AIDestination;
using pedtest::PedestrianWorld;
using pedtest::Shop;

class Spawner : public PedestrianWorld {
 protected:
  // The player stands in the north gate, so the spawner's attempts there succeed.
  void Crowd(int wanted) {
    Player({-8, 0, -8});
    ASSERT_TRUE(Within(5.0 + 2.0 * wanted + 1, [&] { return spawner->currentSpawned >= wanted; }));
  }
  AIBehaviour& Listed(std::size_t i) { return *spawner->pedestriansData.at(i)->GetComponent<AIBehaviour>(); }
  int Entries(const engine::SceneObject& ped) const {
    return static_cast<int>(std::count_if(spawner->pedestriansData.begin(), spawner->pedestriansData.end(),
                                          [&](const auto& o) { return o.get() == &ped; }));
  }
  Shop& Depot(const char* name) { return *world.Find(std::string("/Plaza/") + name)->GetComponent<Shop>(); }
};

// RegisterPed runs at every initialisation, pre-warm and re-enable included; only the spawn
// itself lists, once.
TEST_F(Spawner, EachLivePedestrianIsListedOnceAndNoOtherIs) {
  Build();
  EXPECT_TRUE(spawner->pedestriansData.empty());  // the pre-warmed one went back unlisted
  EXPECT_EQ(spawner->currentSpawned, 0);
  EXPECT_FALSE(Within(4.9, [&] { return spawner->currentSpawned > 0; }));  // the first attempt comes at 5 s
  ASSERT_NO_FATAL_FAILURE(Crowd(2));
  AIBehaviour& first = Listed(0);
  first.object().SetActive(false);
  first.object().SetActive(true);  // initialises and registers again
  AIBehaviour& byHand = Walker({2, 0, 2});
  EXPECT_EQ(Entries(first.object()), 1);
  EXPECT_EQ(Entries(byHand.object()), 0);
  EXPECT_EQ(spawner->pedestriansData.size(), static_cast<std::size_t>(spawner->currentSpawned));
  EXPECT_EQ(first.object().name(), "Pedestrian 0");
}

// A despawned customer frees its stand point and drops its order; only a listed pedestrian
// lowers the count; one taken from the pool again comes back with nothing of its last life.
TEST_F(Spawner, RemovalCountsListedPedestriansOnlyAndTheReturnIsFresh) {
  Build();
  ASSERT_NO_FATAL_FAILURE(Crowd(1));
  world.Find("/Player")->transform().SetPosition({40, 0, 40});  // no more spawns for now
  world.Step(kFrame);
  AIBehaviour& ped = Listed(0);
  ped.SetDestination(&Point(0));
  ASSERT_TRUE(Within(20, [&] { return ped.isOrderSomething; }));
  world.Step(kFrame);
  const engine::Ref<engine::SceneObject> glass = world.Find("/Tea Glass");
  ASSERT_TRUE(glass);

  spawner->RemovePedestrian(ped.object());  // bound to a point: the shop keeps it
  EXPECT_EQ(spawner->currentSpawned, 1);
  EXPECT_TRUE(ped.object().activeSelf());

  spawner->shopIntegration = false;
  spawner->RemovePedestrian(ped.object());
  EXPECT_EQ(spawner->currentSpawned, 0);
  EXPECT_TRUE(spawner->pedestriansData.empty());
  EXPECT_FALSE(ped.object().activeSelf());
  EXPECT_TRUE(Point(0).IsFree());
  EXPECT_EQ(ped.aIInterface->currentBuyedItem.get(), nullptr);
  world.Step(kFrame);
  EXPECT_FALSE(glass);

  AIBehaviour& byHand = Walker({2, 0, 2});
  spawner->RemovePedestrian(byHand.object());
  EXPECT_EQ(spawner->currentSpawned, 0);
  EXPECT_FALSE(byHand.object().activeSelf());

  // Back out of the pool: no point, no order, and the counter it stood at is open to it.
  world.Find("/Player")->transform().SetPosition({-8, 0, -8});
  ASSERT_TRUE(Within(5, [&] { return spawner->currentSpawned == 1; }));
  AIBehaviour& again = Listed(0);
  EXPECT_FALSE(again.isOrderSomething);
  EXPECT_EQ(again.aIDestination.get(), nullptr);
  EXPECT_FALSE(world.Find(again.object().Path() + "/Bubble")->activeSelf());
  again.SetDestination(&Point(0));
  EXPECT_EQ(again.aIDestination.get(), &Point(0));
}

// The courier count is shared by the depots, and a due pass goes to the depot where the
// player works, wherever it stands in the list.
TEST_F(Spawner, ADueCourierPassServesTheDepotWhereThePlayerWorks) {
  Build();
  ASSERT_NO_FATAL_FAILURE(Crowd(3));
  shop->isShopOpen = false;  // the warung takes nobody in these passes
  struct Case {
    const char* worksAt;
  };
  for (Case c : {Case{"Depot B"}, Case{"Depot A"}}) {
    Depot("Depot A").isWorkHere = Depot("Depot B").isWorkHere = false;
    Depot(c.worksAt).isWorkHere = true;
    spawner->buyerTimeMultiplier = 0;
    auto ordersAt = [&](const char* depot) {
      int n = 0;
      for (auto& o : spawner->pedestriansData)
        if (auto* b = o->GetComponent<AIBehaviour>())
          if (b->isOrderSomething && b->aIInterface->currentShop.get() == &Depot(depot)) ++n;
      return n;
    };
    for (int pass = 1; pass < spawner->buyerSpawnMultiplier; ++pass) spawner->SpawnBuyers();
    EXPECT_EQ(ordersAt(c.worksAt), 0) << c.worksAt;
    spawner->SpawnBuyers();  // the fifth pass is due
    EXPECT_EQ(ordersAt(c.worksAt), 1) << c.worksAt;
    EXPECT_EQ(spawner->buyerTimeMultiplier, 0);
    for (auto& o : spawner->pedestriansData) o->GetComponent<AIBehaviour>()->aIInterface->CancelOrder();
    for (auto& o : spawner->pedestriansData) o->GetComponent<AIBehaviour>()->ResetBehaviour();
  }
}

TEST_F(Spawner, APassSendsACustomerToTheFirstFreePointOfAnOpenWarungOnly) {
  Build();
  ASSERT_NO_FATAL_FAILURE(Crowd(2));
  shop->isShopOpen = false;
  spawner->SpawnBuyers();
  EXPECT_TRUE(Point(0).IsFree());
  shop->isShopOpen = true;
  // A draw may land on a pedestrian who refuses; a few passes fill the counter.
  for (int pass = 0; pass < 10 && Point(0).IsFree(); ++pass) spawner->SpawnBuyers();
  ASSERT_FALSE(Point(0).IsFree());
  EXPECT_EQ(Entries(*Point(0).aiCharacter), 1);
  EXPECT_TRUE(Point(1).IsFree());
}

// A taxi rank takes one customer at a time to a free stop, and none while a passenger rides.
TEST_F(Spawner, ATaxiRankTakesNobodyWhileAPassengerRides) {
  Build();
  ASSERT_NO_FATAL_FAILURE(Crowd(2));
  shop->jobType = Korvani::ShopManager::JobType::Taxi;
  shop->aIPassenger = true;
  for (int pass = 0; pass < 10; ++pass) spawner->SpawnBuyers();
  EXPECT_TRUE(Point(0).IsFree());
  shop->aIPassenger = false;
  for (int pass = 0; pass < 10 && Point(0).IsFree(); ++pass) spawner->SpawnBuyers();
  EXPECT_FALSE(Point(0).IsFree());
}

}  // namespace
