// The crowd spawner on the small plaza: its list and count, removal by the destroyer zone, the
// fresh return from the pool, and the customer passes to the warung and the two depots.

#include <algorithm>
#include <cmath>
#include <set>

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

// Spawner points mirror the spawner-tag colliders in them entry by entry: a point with two such
// colliders is listed twice and drawn twice as often; once one leaves, its flag is off and it
// spawns nothing although it is still listed once. Other tags change nothing.
TEST_F(Spawner, SpawnerPointsAreListedOnceForEachTaggedColliderInThem) {
  Build();
  auto* north = world.Find("/Plaza/North Gate")->GetComponent<Korvani::PedestrianSpawnerPoint>();
  auto* south = world.Find("/Plaza/South Gate")->GetComponent<Korvani::PedestrianSpawnerPoint>();
  auto entries = [&](const Korvani::PedestrianSpawnerPoint* point) {
    return std::count_if(spawner->activeSpawnerPoints.begin(), spawner->activeSpawnerPoints.end(),
                         [&](const auto& p) { return p.get() == point; });
  };
  engine::SceneObject& stranger = Player({8, 0, -8});
  stranger.SetTag("Untagged");
  engine::SceneObject& first = Player({-8, 0, -8});
  engine::SceneObject& second = Player({-8, 0, -7});
  engine::SceneObject& third = Player({8, 0, -7});
  world.Step(kFrame);
  EXPECT_EQ(spawner->spawnerPoints.size(), 2u);
  EXPECT_TRUE(north->isTriggered);
  EXPECT_EQ(entries(north), 2);
  EXPECT_EQ(entries(south), 1) << "the untagged collider is not counted";

  int drawnNorth = 0;
  for (int i = 0; i < 600; ++i)
    if (spawner->GetRandomSpawnAndWaypointTransform(true) == &north->transform()) ++drawnNorth;
  EXPECT_GT(drawnNorth, 340);  // two thirds of 600 is 400
  EXPECT_LT(drawnNorth, 460);

  third.transform().SetPosition({40, 0, 40});
  first.transform().SetPosition({40, 0, 40});
  world.Step(kFrame);
  EXPECT_FALSE(south->isTriggered);
  EXPECT_EQ(entries(south), 0);
  EXPECT_FALSE(north->isTriggered) << "the other collider is still in it";
  EXPECT_EQ(entries(north), 1);
  for (int attempt = 0; attempt < 20; ++attempt) spawner->RunSpawner();
  EXPECT_EQ(spawner->currentSpawned, 0) << "a listed point whose flag is off spawns nobody";

  second.transform().SetPosition({40, 0, 40});
  world.Step(kFrame);
  EXPECT_TRUE(spawner->activeSpawnerPoints.empty());
  EXPECT_EQ(spawner->GetRandomSpawnAndWaypointTransform(true), nullptr);
  EXPECT_NE(spawner->GetRandomSpawnAndWaypointTransform(false), nullptr) << "every point, on or off, for wandering";
}

// The customer passes come 15 s after start and every 15 s after, whatever shopIntegration
// says; the courier count turns over on every fifth pass, 75 s after start.
TEST_F(Spawner, CustomerPassesComeEveryFifteenSecondsAndACourierOrderEveryFifth) {
  Build();
  spawner->shopIntegration = false;
  Player({-8, 0, -8});  // a crowd, so that every pass has somebody to send
  Seconds(14.9);
  EXPECT_EQ(spawner->buyerTimeMultiplier, 0);
  Seconds(0.2);
  EXPECT_EQ(spawner->buyerTimeMultiplier, 1);
  Seconds(44.8);
  EXPECT_EQ(spawner->buyerTimeMultiplier, 3);
  Seconds(0.2);
  EXPECT_EQ(spawner->buyerTimeMultiplier, 4);
  Seconds(15);
  EXPECT_EQ(spawner->buyerTimeMultiplier, 0) << "the fifth pass sent the courier order";
  Seconds(15);
  EXPECT_EQ(spawner->buyerTimeMultiplier, 1);
}

// A stall that takes a random place of its group: 0.3 s after creation it stands exactly on
// one of the group's children, with that child's rotation when asked; an empty group leaves
// it where it was.
TEST_F(Spawner, ARandomSpawnPositionStandsOnOneChildOfItsGroupAThirdOfASecondLater) {
  Build(false);
  engine::SceneObject& group = world.CreateObject("Places");
  const engine::Vec3 places[] = {{3, 0, 1}, {-4, 0, 2}, {1, 0, -5}};
  const float turns[] = {30, 120, 250};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& place = world.CreateObject("Place", &group.transform());
    place.transform().SetPosition(places[i]);
    place.transform().SetEulerAngles({0, turns[i], 0});
  }
  engine::SceneObject& empty = world.CreateObject("No Places");
  struct Stall {
    Korvani::RandomSpawnPosition* spot;
    bool fromEmpty;
  };
  std::vector<Stall> stalls;
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject& o = world.CreateDormantObject("Stall");
    o.transform().SetPosition({0, 0, 9});
    auto& spot = o.AddComponent<Korvani::RandomSpawnPosition>();
    const bool fromEmpty = i == 9;
    spot.transformGroup = fromEmpty ? &empty : &group;
    spot.rotateObject = i % 2 == 1;
    world.Awaken(o);
    stalls.push_back({&spot, fromEmpty});
  }
  Seconds(0.28);
  for (const Stall& s : stalls) EXPECT_EQ(s.spot->transform().position(), engine::Vec3(0, 0, 9));
  Seconds(0.04);
  std::set<int> chosen;
  for (const Stall& s : stalls) {
    const engine::Transform& t = s.spot->transform();
    if (s.fromEmpty) {
      EXPECT_EQ(t.position(), engine::Vec3(0, 0, 9));
      continue;
    }
    int at = -1;
    for (int i = 0; i < 3; ++i)
      if (t.position() == places[i]) at = i;
    ASSERT_GE(at, 0) << "not on a child of the group";
    chosen.insert(at);
    const float yaw = s.spot->rotateObject ? turns[at] : 0;
    EXPECT_NEAR(std::remainder(t.eulerAngles().y - yaw, 360.0f), 0, 0.01f);
  }
  EXPECT_GE(chosen.size(), 2u) << "the children are drawn at random";
}
