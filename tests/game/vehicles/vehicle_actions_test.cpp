// Vehicle actions: the probe collider and seat at start, the use, exit and crash lists with the
// chase camera, when crash handling is armed, and which contacts end which drive.

#include <algorithm>

#include "driving_rig.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/vehicles/vehicle_camera.h"

namespace {

using drivingtest::Add;
using drivingtest::BikeRig;
using drivingtest::Driving;
using drivingtest::Journal;
using drivingtest::ProbeActions;
using engine::Vec3;
using Strings = std::vector<std::string>;

bool Heard(const std::string& tag) { return std::find(Journal().begin(), Journal().end(), tag) != Journal().end(); }

class Actions : public Driving {
 protected:
  // Gets into the car and waits out the arming after a use list that ends at once.
  void DriveArmed() {
    manager->UseVehicle(car.car, nullptr);
    Seconds(1.1f);
  }
  engine::Collision Contact(engine::SceneObject& other) {
    engine::Collision c;
    c.object = &other;
    return c;
  }
};

TEST_F(Actions, StartAddsAPointSizedProbeOnTheRootAndFindsTheSeatInTheChildren) {
  auto& seat = drivingtest::Child(world, *car.root, "Seat");
  auto& point = seat.AddComponent<Korvani::AIDestination>();
  auto& bodiless = world.CreateObject("Cart");
  bodiless.AddComponent<Korvani::VehicleActions>();
  Frames(1);
  auto* probe = car.root->GetComponent<engine::BoxCollider>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->size, Vec3(0));
  EXPECT_EQ(probe->center, (Vec3{0, 0.25f, 0}));
  EXPECT_EQ(car.root->transform().Find("Shell")->object().GetComponent<engine::BoxCollider>()->size,
            (Vec3{1.8f, 0.7f, 4.2f}));
  EXPECT_EQ(car.actions->vehicleAIDestination.get(), &point);
  EXPECT_EQ(bodiless.GetComponent<engine::BoxCollider>(), nullptr);  // no body, no probe
}

TEST_F(Actions, CrashHandlingArmsOneSecondAfterTheUseListHasFinished) {
  Add(car.actions->onUseActions, "use", 10);  // a list of 0.2 s
  Add(car.actions->onCrashActions, "crash");
  Frames(1);
  manager->UseVehicle(car.car, nullptr);
  Seconds(0.1f);
  car.actions->InvokeCrash();  // during the list
  Seconds(1.0f);
  car.actions->InvokeCrash();  // 0.9 s after it
  EXPECT_FALSE(Heard("crash"));
  EXPECT_TRUE(manager->isDriving);
  Seconds(0.2f);
  car.actions->InvokeCrash();
  EXPECT_TRUE(Heard("crash"));
  EXPECT_FALSE(manager->isDriving);
}

TEST_F(Actions, AFinishedCrashListDisarmsAndAPlainExitDoesNot) {
  Add(car.actions->onCrashActions, "crash");
  Frames(1);
  DriveArmed();
  car.actions->InvokeCrash();
  ASSERT_TRUE(Heard("crash"));
  Seconds(0.5f);
  Journal().clear();
  manager->UseVehicle(car.car, nullptr);
  car.actions->InvokeCrash();  // disarmed by the crash list: ignored until armed again
  EXPECT_TRUE(Journal() == (Strings{"common use"}));
  EXPECT_TRUE(manager->isDriving);

  Seconds(1.1f);
  manager->UseVehicle(nullptr, nullptr);
  manager->UseVehicle(car.car, nullptr);
  car.actions->InvokeCrash();  // still armed from before the exit: acts at once
  EXPECT_TRUE(Heard("crash"));
  EXPECT_FALSE(manager->isDriving);
}

TEST_F(Actions, AFaultingUseListLeavesCrashHandlingUnarmed) {
  Add(car.actions->onUseActions, "use", 1, true);
  Add(car.actions->onCrashActions, "crash");
  Frames(1);
  manager->UseVehicle(car.car, nullptr);
  Seconds(2);
  car.actions->InvokeCrash();
  EXPECT_FALSE(Heard("crash"));
  EXPECT_TRUE(manager->isDriving);
}

TEST_F(Actions, ContactsCountFromTheCrashSpeedUpAndOnlyWithTheTagWhenOneIsSet) {
  auto& post = world.CreateObject("Post");
  post.SetTag("Post");
  car.actions->crashFunction = true;
  car.actions->velocity = 5;
  Add(car.actions->onCrashActions, "crash");
  car.body->useGravity = false;
  Frames(1);
  struct Case {
    const char* tagg;
    Vec3 velocity;
    bool crash;
  };
  for (const Case c :
       {Case{"", {3, 0, 4}, true},  // exactly the crash speed
        Case{"", {3, 0, 3.99f}, false}, Case{"Post", {0, 0, 9}, true}, Case{"Wall", {0, 0, 90}, false}}) {
    Journal().clear();
    car.actions->tagg = c.tagg;
    DriveArmed();
    car.body->SetVelocity(c.velocity);
    car.actions->OnCollisionEnter(Contact(post));
    EXPECT_EQ(Heard("crash"), c.crash) << c.tagg << " " << glm::length(c.velocity);
    EXPECT_EQ(manager->isDriving, !c.crash);
    manager->UseVehicle(nullptr, nullptr);
    Seconds(0.5f);
  }
}

TEST_F(Actions, ContactsRightAfterACrashAndContactsOnFootDoNothing) {
  auto& post = world.CreateObject("Post");
  car.actions->crashFunction = true;
  car.actions->velocity = 1;
  Add(car.actions->onCrashActions, "crash");
  Add(car.actions->onCrashActions, "crash end", 100);  // still running, so still armed
  car.body->useGravity = false;
  Frames(1);
  DriveArmed();
  car.body->SetVelocity({0, 0, 20});
  car.actions->OnCollisionEnter(Contact(post));
  Seconds(0.04f);
  EXPECT_TRUE(Heard("crash"));
  EXPECT_FALSE(manager->isDriving);

  manager->UseVehicle(nullptr, bike.bike);  // driving again, within the 0.3 s
  Seconds(0.1f);
  car.body->SetVelocity({0, 0, 20});
  car.actions->OnCollisionEnter(Contact(post));
  EXPECT_TRUE(manager->isDriving);  // ignored: too soon after the crash
  manager->VehicleCrash();
  Seconds(0.4f);
  car.body->SetVelocity({0, 0, 20});
  car.actions->OnCollisionEnter(Contact(post));  // on foot: nothing to end
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "crash"), 1);
  EXPECT_FALSE(Heard("crash end"));
  EXPECT_FALSE(manager->isDriving);
}

// The body's speed is read after the contact: a crate (unlike a wall) leaves the car most of it.
TEST_F(Actions, ACarDrivenIntoACrateCrashes) {
  auto& crate = drivingtest::StaticBox(world, "Crate", {0, 0.5f, 6}, {1, 1, 1});
  crate.AddComponent<engine::Rigidbody>().mass = 20;
  car.actions->crashFunction = true;
  car.actions->velocity = 2;
  Add(car.actions->onCrashActions, "crash");
  Frames(1);
  DriveArmed();
  car.body->SetVelocity({0, 0, 12});
  Seconds(1);
  EXPECT_TRUE(Heard("crash"));
  EXPECT_FALSE(manager->isDriving);
}

TEST_F(Actions, OnlyTheDrivenVehicleEndsTheDrive) {
  Add(car.actions->onCrashActions, "car crash");
  Add(bike.actions->onCrashActions, "bike crash");
  Frames(1);
  manager->UseVehicle(nullptr, bike.bike);  // arms the bike, then it is parked
  Seconds(1.1f);
  manager->UseVehicle(nullptr, nullptr);
  DriveArmed();

  bike.actions->InvokeCrash();  // the parked bike is hit
  EXPECT_TRUE(Heard("bike crash"));
  EXPECT_TRUE(manager->isDriving);
  EXPECT_EQ(manager->GetCurrentVehicle(), car.root);

  car.actions->InvokeCrash();
  EXPECT_TRUE(Heard("car crash"));
  EXPECT_FALSE(manager->isDriving);
}

TEST_F(Actions, TheMotorbikesCrashTagEndsItsArmedDrive) {
  auto& cone = drivingtest::StaticBox(world, "Cone", {40, 1, 40}, {1, 2, 1});
  cone.SetTag("Obstacle");
  cone.GetComponent<engine::BoxCollider>()->isTrigger = true;
  bike.bike->crashTag = {"Obstacle"};
  bike.actions->crashFunction = true;  // which also gates the bike's own tests
  Add(bike.actions->onCrashActions, "bike crash");
  Frames(1);
  manager->UseVehicle(nullptr, bike.bike);
  Seconds(0.5f);
  cone.transform().SetPosition(bike.root->transform().position());  // too early: not armed
  Seconds(0.1f);
  cone.transform().SetPosition({40, 1, 40});
  EXPECT_TRUE(manager->isDriving);
  EXPECT_FALSE(Heard("bike crash"));
  Seconds(1);
  cone.transform().SetPosition(bike.root->transform().position());
  Seconds(0.1f);
  EXPECT_TRUE(Heard("bike crash"));
  EXPECT_FALSE(manager->isDriving);
}

TEST_F(Actions, TheChaseCameraIsOnWhileDrivenAndOffAfterAnExitOrACrash) {
  auto& cameraObject = world.CreateObject("ChaseCamera");
  auto& camera = cameraObject.AddComponent<Korvani::VehicleCamera>();
  camera.SetEnabled(false);
  car.actions->vehicleCamera = &camera;
  bike.actions->vehicleCamera = &camera;
  Frames(1);
  manager->UseVehicle(car.car, nullptr);
  EXPECT_TRUE(camera.enabled());
  EXPECT_EQ(camera.target.get(), &car.root->transform());
  manager->UseVehicle(nullptr, nullptr);
  EXPECT_FALSE(camera.enabled());
  manager->UseVehicle(nullptr, bike.bike);
  EXPECT_TRUE(camera.enabled());
  EXPECT_EQ(camera.target.get(), &bike.root->transform());  // shared: follows the one entered last
  Seconds(1.1f);
  bike.actions->InvokeCrash();
  EXPECT_FALSE(camera.enabled());
}

}  // namespace
