// Taxi rides on the plaza: a rank of three stops whose lists use the real taxi nodes, a far
// rank of two stops for long rides, and a car with its passenger seat. The car is moved by
// hand into the markers, as a driver would steer it there.

#include "game/core/notifications.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "support/pedestrian_world.h"

namespace {

using Korvani::AITravelDestination;
using pedtest::AIBehaviour;
using pedtest::AIDestination;
using pedtest::Shop;
using testsupport::Note;
using TravelType = enum AITravelDestination::Type;

const char* kRanks = R"(
name: Plaza
children:
  - name: People
  - name: Ground
    components:
      - NavSurface: {size: [40, 6, 40]}
    children:
      - name: Floor
        position: [0, -0.1, 0]
        components: [BoxCollider: {size: [30, 0.2, 30]}]
  # The customer arms the pickup on arrival; when the car came (or the marker is cleared) the
  # stop's finish list lets the customer board or walk off. It waits a moment first: the car's
  # arrival starts the list before it marks the pickup as reached.
  - name: Rank
    components:
      - Shop:
          m_ShopName: Rank
          isWorkHere: true
          closeTime: 24
          jobType: Taxi
          sallarySytem: PaidDaily
          groupAIDestination: ./Stops
    children:
      - name: Stops
        children:
          - name: West
            position: [-8, 0, 8]
            components:
              - AIDestination: &stop
                  travelDestination: ./Marker
                  onReachActions:
                    - AITravelDestinationSetup: {m_AIDestination: {Self: }}
                  onFinishActions:
                    - InstructionTimeWait: {m_Seconds: 0.1}
                    - AITravelDestinationCheck: {m_AIDestination: {Self: }}
            children: [&marker {name: Marker, active: false, position: [0, 0, -3],
                                components: [BoxCollider: {isTrigger: true, size: [3, 3, 3], center: [0, 1.5, 0]},
                                             AITravelDestination: {}]}]
          - name: East
            position: [8, 0, 8]
            components: [AIDestination: *stop]
            children: [*marker]
          - name: South
            position: [-8, 0, -8]
            components: [AIDestination: *stop]
            children: [*marker]
  # Two stops whose second one tests move to the length of the ride; their lists only count.
  - name: Far Rank
    components:
      - Shop:
          m_ShopName: Far Rank
          isWorkHere: true
          closeTime: 24
          jobType: Taxi
          groupAIDestination: ./Stops
    children:
      - name: Stops
        children:
          - name: Start
            position: [50, 0, 0]
            components:
              - AIDestination: &counted
                  travelDestination: ./Marker
                  onFinishActions: [Note: {tag: finish}]
            children: [*marker]
          - name: End
            position: [60, 0, 0]
            components: [AIDestination: *counted]
            children: [*marker]
  # The seat: once the passenger sits the delivery point is chosen; at the end it gets out.
  # The vehicle's actions add the tagged probe on the root; the body is a child's.
  - name: Car
    tag: Vehicle
    position: [0, 0, -4]
    components:
      - Rigidbody: {isKinematic: true, useGravity: false}
      - VehicleActions: {}
    children:
      - name: Body
        components: [SphereCollider: {radius: 0.8, center: [0, 0.8, 0]}]
      - name: Seat
        position: [1.5, 0, 0]
        components:
          - AIDestination:
              onReachActions:
                - AIDestinationFindDeliveryPoint: {m_AIDestination: {Self: }}
              onFinishActions:
                - AIDestinationStartWander: {m_AIDestination: {Self: }, m_WithIdle: false}
  - name: Timeout
    active: false
    components: [Label: {}]
)";

class Taxi : public pedtest::PedestrianWorld {
 protected:
  void SetUp() override {
    ranks.name = "test/taxi";
    ranks.description = pedtest::Yaml(kRanks, "taxi.yaml");
    Build(false);
    engine::Instantiate(world, ranks);
    auto& shops = Korvani::ShopManager::Instance();
    shops.timeoutIndicator = world.Find("/Plaza/Timeout");
    shops.timeoutText = world.Find("/Plaza/Timeout")->GetComponent<engine::text::Label>();
    manager->notifLevelUpPrefab = &notice;  // fares raise the level
    manager->notifLevelUpParent = &world.CreateObject("Level Up").transform();
    auto& route = world.CreateObject("Route Line");
    route.AddComponent<engine::graphics::LineRenderer>();
    manager->pathDraw = &route.AddComponent<NavmeshPathDraw>();
    rank = Find<Shop>("/Plaza/Rank");
    far = Find<Shop>("/Plaza/Far Rank");
    car = world.Find("/Plaza/Car");
    seat = Find<AIDestination>("/Plaza/Car/Seat");
    world.Step(kFrame);
  }

  template <class C>
  C* Find(const std::string& path) {
    return world.Find(path)->GetComponent<C>();
  }
  AIDestination& Stop(const char* name) {
    const std::string shop = std::string(name) == "Start" || std::string(name) == "End" ? "Far Rank" : "Rank";
    return *Find<AIDestination>("/Plaza/" + shop + "/Stops/" + name);
  }
  static AITravelDestination& Marker(AIDestination& stop) { return *stop.travelDestination; }
  static bool Shown(AIDestination& stop) { return Marker(stop).object().activeInHierarchy(); }

  // The car driven to a spot and held there for a few frames: past the stops' short waits.
  void DriveTo(engine::Vec3 at) {
    car->transform().SetPosition(at);
    Seconds(0.2);
  }
  void DriveInto(AIDestination& stop) { DriveTo(Marker(stop).transform().position()); }
  void DriveAway() { DriveTo({0, 0, -14}); }

  // A customer bound to a stop without walking there.
  AIBehaviour& WaitingAt(AIDestination& stop) {
    AIBehaviour& ped = Walker(stop.transform().position());
    ped.CancelCalls("Wander");
    stop.SetData(&ped);
    ped.aIDestination = &stop;
    return ped;
  }

  // A ride on the far rank: boarded at Start, the delivery point moved metres away.
  void StartFarRide(float metres) {
    Stop("End").transform().SetPosition(Stop("Start").transform().position() + engine::Vec3{metres, 0, 0});
    far->SetupPassenger(&Stop("Start"), seat);
    far->FindEmptyDeliveryPoint();
  }

  int OrdersClosed() {
    int n = 0;
    for (engine::Transform* child : manager->notifInGameParent->children())
      if (auto* notice = child->object().GetComponent<Korvani::Notifications>())
        n += notice->notifText && notice->notifText->text == "Order Closed";
    return n;
  }
  bool Counting() { return world.Find("/Plaza/Timeout")->activeSelf(); }
  std::string Clock() { return Find<engine::text::Label>("/Plaza/Timeout")->text; }
  double Gold() { return wallet->GetData(Korvani::Currency::CurrencyType::Gold); }

  engine::Template ranks;
  Shop* rank = nullptr;
  Shop* far = nullptr;
  engine::SceneObject* car = nullptr;
  AIDestination* seat = nullptr;
};

// The countdown is a quarter second a metre and the fare the rate per metre, each rounded half
// to even from the distance in centimetres; a delivery pays once, at once, and hides its marker.
TEST_F(Taxi, ADeliveryInTimePaysByDistanceAndEndsTheRide) {
  struct Case {
    float metres;
    const char* firstShown;
    const char* afterOneSecond;
    double fare;
  };
  const Case cases[] = {
      {250, "01:02", "01:01", 175},  // 62.5 s to even; 0.7f x 250 lies just below 175
      {10, "00:02", "00:01", 7},     // 2.5 s to even
      {1000, "04:10", "04:09", 700},
      {24000, "100:00", "99:59", 16800},
  };
  double paid = 0;
  int closed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres);
    AIBehaviour& passenger = WaitingAt(Stop("Start"));
    StartFarRide(c.metres);
    ASSERT_TRUE(far->aIPassenger);
    EXPECT_EQ(far->aIPassengerBehaviour.get(), &passenger);
    EXPECT_EQ(far->deliveryDestination.get(), &Stop("End"));
    EXPECT_EQ(Marker(Stop("End")).type, TravelType::Delivery);
    EXPECT_TRUE(Shown(Stop("End")));
    EXPECT_TRUE(Counting());
    EXPECT_EQ(Clock(), c.firstShown);
    Seconds(1);
    EXPECT_EQ(Clock(), c.afterOneSecond);

    DriveInto(Stop("End"));
    paid += c.fare;
    EXPECT_DOUBLE_EQ(Gold(), paid);
    EXPECT_FALSE(far->aIPassenger);
    EXPECT_EQ(far->aIPassengerBehaviour.get(), nullptr);
    EXPECT_EQ(far->deliveryDestination.get(), nullptr);
    EXPECT_EQ(far->vehicleDestination.get(), seat);  // kept after the ride
    EXPECT_FALSE(Shown(Stop("End")));
    EXPECT_EQ(Marker(Stop("End")).type, TravelType::UnSet);
    EXPECT_FALSE(Counting());
    EXPECT_EQ(OrdersClosed(), ++closed);
    DriveAway();
    DriveInto(Stop("End"));  // a hidden marker has no trigger
    EXPECT_DOUBLE_EQ(Gold(), paid);
    DriveAway();
    passenger.DestroySelf();
  }
}

// A countdown that runs out ends the ride unpaid; at 2 m or less it is 0 and the ride ends as
// soon as the destination is chosen.
TEST_F(Taxi, ALapsedCountdownEndsTheRideUnpaid) {
  struct Case {
    float metres;
    double seconds;
  };
  int closed = 0;
  for (const Case c : {Case{10, 2}, Case{2, 0}, Case{1.5f, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.metres);
    AIBehaviour& passenger = WaitingAt(Stop("Start"));
    Note::Heard().clear();
    StartFarRide(c.metres);
    if (c.seconds > 0) {
      Seconds(c.seconds - 0.1);
      EXPECT_TRUE(far->aIPassenger);
      EXPECT_EQ(OrdersClosed(), closed);
      Seconds(0.2);
    }
    EXPECT_FALSE(far->aIPassenger);
    EXPECT_FALSE(Counting());
    EXPECT_FALSE(Shown(Stop("End")));
    EXPECT_EQ(OrdersClosed(), ++closed);
    EXPECT_DOUBLE_EQ(Gold(), 0);
    passenger.DestroySelf();
  }
}

// The countdown belongs to its ride: a delivered ride's countdown stops with it and never ends
// the next ride, which runs its own.
TEST_F(Taxi, ADeliveredRidesCountdownNeverEndsALaterRide) {
  AIBehaviour& first = WaitingAt(Stop("Start"));
  StartFarRide(10);  // 2 s
  Seconds(1);
  DriveInto(Stop("End"));
  ASSERT_EQ(OrdersClosed(), 1);
  ASSERT_DOUBLE_EQ(Gold(), 7);
  DriveAway();
  first.DestroySelf();

  AIBehaviour& second = WaitingAt(Stop("Start"));
  StartFarRide(40);  // 10 s
  EXPECT_EQ(Clock(), "00:10");
  Seconds(3);  // well past the first ride's countdown
  EXPECT_TRUE(far->aIPassenger);
  EXPECT_EQ(far->aIPassengerBehaviour.get(), &second);
  EXPECT_EQ(OrdersClosed(), 1);
  EXPECT_TRUE(Counting());
  EXPECT_EQ(Clock(), "00:07");
  Seconds(7.1);  // its own countdown does run out
  EXPECT_FALSE(far->aIPassenger);
  EXPECT_EQ(OrdersClosed(), 2);
  EXPECT_DOUBLE_EQ(Gold(), 7);

  // A ride cleared from the pedestrian's side stops its countdown too.
  AIBehaviour& third = WaitingAt(Stop("Start"));
  StartFarRide(40);
  Stop("Start").ResetDestinationData(true);
  EXPECT_FALSE(far->aIPassenger);
  EXPECT_FALSE(Counting());
  EXPECT_EQ(OrdersClosed(), 3);
  Seconds(11);
  EXPECT_EQ(OrdersClosed(), 3);
  third.DestroySelf();
}

// Every entry into an armed pickup runs the stop's finish list again; the marker stays armed
// with a vehicle come.
TEST_F(Taxi, APickupEnteredTwiceRunsTheFinishListTwice) {
  AIBehaviour& customer = WaitingAt(Stop("Start"));
  Stop("Start").TravelDestinationSetup();
  ASSERT_TRUE(Shown(Stop("Start")));
  EXPECT_EQ(Marker(Stop("Start")).type, TravelType::Pickup);
  EXPECT_TRUE(Marker(Stop("Start")).isEmpty);
  Note::Heard().clear();
  DriveInto(Stop("Start"));
  EXPECT_EQ(Note::Heard().size(), 1u);
  DriveAway();  // leaving does nothing
  EXPECT_FALSE(Marker(Stop("Start")).isEmpty);
  DriveInto(Stop("Start"));
  EXPECT_EQ(Note::Heard().size(), 2u);
  EXPECT_EQ(Marker(Stop("Start")).type, TravelType::Pickup);
  EXPECT_FALSE(Marker(Stop("Start")).isEmpty);
  EXPECT_EQ(Marker(Stop("Start")).seatPoint(), seat);
  EXPECT_FALSE(far->aIPassenger);  // only the check boards
  (void)customer;
}

// Where the player does not work the marker is armed but never shown, so the customer's check
// finds it hidden and walks off; a check before any car came also sends the customer off.
TEST_F(Taxi, ACustomerWalksOffWhenNoCarCanCome) {
  enum class Why { NotWorkingHere, NoCarYet };
  for (Why why : {Why::NotWorkingHere, Why::NoCarYet}) {
    SCOPED_TRACE(static_cast<int>(why));
    far->isWorkHere = why != Why::NotWorkingHere;
    AIBehaviour& customer = WaitingAt(Stop("Start"));
    Stop("Start").TravelDestinationSetup();
    EXPECT_EQ(Marker(Stop("Start")).type, TravelType::Pickup);
    EXPECT_EQ(Shown(Stop("Start")), why == Why::NoCarYet);
    Stop("Start").TravelDestinationCheck();
    EXPECT_TRUE(Stop("Start").IsFree());
    EXPECT_EQ(customer.aIDestination.get(), nullptr);
    EXPECT_TRUE(customer.canWandering);
    EXPECT_FALSE(Shown(Stop("Start")));
    // A hidden marker is left armed: only a shown one is checked, and cleared after.
    EXPECT_EQ(Marker(Stop("Start")).type, why == Why::NoCarYet ? TravelType::UnSet : TravelType::Pickup);
    EXPECT_FALSE(far->aIPassenger);
    customer.DestroySelf();
  }
}

// A whole ride through the stops' own lists: two customers wait at their stops, the car comes to
// one, that customer boards, the other gives up its pickup, the passenger walks to the seat, the
// seat chooses the destination, and driving there pays and lets the passenger out.
TEST_F(Taxi, ARideThroughTheStopsListsFromPickupToDelivery) {
  AIBehaviour& rider = Walker({-6, 0, 4});
  AIBehaviour& other = Walker({6, 0, 4});
  for (auto [ped, stop] : {std::pair{&rider, "West"}, std::pair{&other, "East"}}) {
    ped->CancelCalls("Wander");
    ped->SetDestination(&Stop(stop));
  }
  ASSERT_TRUE(Within(20, [&] { return Shown(Stop("West")) && Shown(Stop("East")); }));
  EXPECT_FALSE(Shown(Stop("South")));

  DriveInto(Stop("West"));  // the finish list boards the customer after its wait
  ASSERT_TRUE(rank->aIPassenger);
  EXPECT_EQ(rank->aIPassengerBehaviour.get(), &rider);
  EXPECT_EQ(rank->pickupDestination.get(), &Stop("West"));
  EXPECT_EQ(seat->shopDestination.get(), rank);
  EXPECT_FALSE(Shown(Stop("West")));
  EXPECT_FALSE(Shown(Stop("East")));  // boarding cleared the other pickup
  EXPECT_TRUE(Stop("West").IsFree());
  EXPECT_EQ(rider.aIDestination.get(), seat);
  // The other customer's finish list found its marker hidden and sent it off.
  EXPECT_TRUE(Within(1, [&] { return Stop("East").IsFree() && other.canWandering; }));

  ASSERT_TRUE(Within(20, [&] { return rank->deliveryDestination; }));
  AIDestination& delivery = *rank->deliveryDestination;
  EXPECT_NE(&delivery, &Stop("West"));
  EXPECT_TRUE(Shown(delivery));
  EXPECT_EQ(Clock(), "00:04");  // 16 m from West either way
  EXPECT_EQ(rider.aIDestination.get(), seat);
  EXPECT_FALSE(manager->pathDraw->stopped);  // the route leads there
  EXPECT_EQ(manager->pathDraw->destination, delivery.transform().position());

  DriveInto(delivery);
  EXPECT_DOUBLE_EQ(Gold(), 11);  // 0.7 x 16 = 11.2
  EXPECT_FALSE(rank->aIPassenger);
  EXPECT_FALSE(Shown(delivery));
  EXPECT_EQ(OrdersClosed(), 1);
  EXPECT_TRUE(manager->pathDraw->stopped);
  // The seat's finish list lets the passenger out to wander.
  EXPECT_TRUE(Within(1, [&] { return seat->IsFree() && rider.canWandering; }));
}

// A stand point without a marker cannot arm or check one: a fault of the scene, reported
// before anything changes. The go step changes nothing either way.
TEST_F(Taxi, TravelStepsOnAStopWithoutAMarkerAreSceneFaults) {
  AIDestination& bare = world.CreateObject("Bare").AddComponent<AIDestination>();
  EXPECT_THROW(bare.TravelDestinationSetup(), engine::MissingReferenceError);
  EXPECT_THROW(bare.TravelDestinationCheck(), engine::MissingReferenceError);
  bare.TravelDestinationGo();
  AIBehaviour& customer = WaitingAt(Stop("Start"));
  Stop("Start").TravelDestinationGo();
  EXPECT_EQ(Stop("Start").currentBehaviour.get(), &customer);
  EXPECT_EQ(Marker(Stop("Start")).type, TravelType::UnSet);
}

}  // namespace
