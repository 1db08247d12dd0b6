#pragma once
// The hub with a floor, a car and a motorbike built as a scene would build them (body colliders
// on children, the controller, the vehicle actions and the wheels), and the HUD parts that
// driving switches: the two control panels, the hotbar, the gauges and a vehicle-control
// object whose actions run for every vehicle. Lists write what ran to the journal.

#include <array>
#include <string>

#include "../inventory/interaction_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/vehicle_actions.h"

namespace drivingtest {

using engine::SceneObject;
using engine::Vec3;
using engine::World;
using interactiontest::Add;
using interactiontest::Journal;

inline SceneObject& Child(World& w, SceneObject& parent, const std::string& name, Vec3 at = Vec3(0)) {
  auto& o = w.CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(at);
  return o;
}

inline SceneObject& StaticBox(World& w, const std::string& name, Vec3 at, Vec3 size) {
  auto& o = w.CreateObject(name);
  o.transform().SetPosition(at);
  o.AddComponent<engine::BoxCollider>().size = size;
  return o;
}

// The vehicle actions with their contact report open to the tests, which hand it contacts of
// an exactly known body speed.
class ProbeActions : public Korvani::VehicleActions {
 public:
  using VehicleActions::OnCollisionEnter;
};

// A 1000 kg car on four wheels of 0.35 m, a tank of 10 with 8 left.
struct CarRig {
  SceneObject* root = nullptr;
  engine::Rigidbody* body = nullptr;
  VantorCarController* car = nullptr;
  ProbeActions* actions = nullptr;

  CarRig(World& w, const std::string& name, Vec3 at) {
    root = &w.CreateObject(name);
    root->SetTag("Vehicle");
    root->transform().SetPosition(at);
    body = &root->AddComponent<engine::Rigidbody>();
    body->mass = 1000;
    Child(w, *root, "Shell", {0, 0.5f, 0}).AddComponent<engine::BoxCollider>().size = {1.8f, 0.7f, 4.2f};
    car = &root->AddComponent<VantorCarController>();
    car->carEngineSound = &Child(w, *root, "Engine").AddComponent<audio::AudioSource>();
    car->tireScreechSound = &Child(w, *root, "Screech").AddComponent<audio::AudioSource>();
    const Vec3 places[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    engine::Ref<engine::WheelCollider>* colliders[4] = {&car->frontLeftCollider, &car->frontRightCollider,
                                                        &car->rearLeftCollider, &car->rearRightCollider};
    engine::Ref<SceneObject>* meshes[4] = {&car->frontLeftMesh, &car->frontRightMesh, &car->rearLeftMesh,
                                           &car->rearRightMesh};
    for (int i = 0; i < 4; ++i) {
      auto& wheel = Child(w, *root, "Wheel" + std::to_string(i), places[i]);
      *colliders[i] = &wheel.AddComponent<engine::WheelCollider>();
      *meshes[i] = &Child(w, *root, "WheelMesh" + std::to_string(i), places[i]);
    }
    car->fuel = true;
    car->fuelMax = 10;
    car->fuelCurrent = 8;
    car->fuelDecreaseSpeed = 1e6f;  // burns next to nothing while the tests drive
    actions = &root->AddComponent<ProbeActions>();
  }
};

// A 200 kg scooter on two wheels, a tank of 4 with 1 left.
struct BikeRig {
  SceneObject* root = nullptr;
  engine::Rigidbody* body = nullptr;
  Tarsel::BikeController* bike = nullptr;
  ProbeActions* actions = nullptr;

  BikeRig(World& w, const std::string& name, Vec3 at) {
    root = &w.CreateObject(name);
    root->SetTag("Vehicle");
    root->transform().SetPosition(at);
    body = &root->AddComponent<engine::Rigidbody>();
    body->mass = 200;
    Child(w, *root, "Frame", {0, 0.6f, 0}).AddComponent<engine::BoxCollider>().size = {0.4f, 0.8f, 1.8f};
    root->AddComponent<audio::AudioSource>();
    root->AddComponent<Tarsel::Input_Manager>();
    bike = &root->AddComponent<Tarsel::BikeController>();
    for (float z : {-0.65f, 0.65f}) {
      auto& wheel = Child(w, *root, z < 0 ? "Rear" : "Front", {0, 0, z});
      bike->wheelColliders.emplace_back(&wheel.AddComponent<engine::WheelCollider>());
      bike->wheels.emplace_back(&Child(w, *root, z < 0 ? "RearMesh" : "FrontMesh", {0, 0, z}));
    }
    bike->forkPivot = &Child(w, *root, "Fork", {0, 0.8f, 0.5f});
    bike->fuel = true;
    bike->fuelMax = 4;
    bike->fuelCurrent = 1;
    bike->fuelDecreaseSpeed = 1e6f;
    actions = &root->AddComponent<ProbeActions>();
  }
};

class Driving : public interactiontest::Interaction {
 protected:
  void SetUp() override {
    Interaction::SetUp();
    StaticBox(world, "Floor", {0, -0.5f, 0}, {400, 1, 400});
    manager->panelMobileControl = &world.CreateObject("Walking");
    manager->panelVehicleControl = &world.CreateObject("DrivingControls");
    manager->panelInventory = &world.CreateObject("Hotbar");
    manager->vehiclesIndicator = &world.CreateObject("Gauges");
    manager->fuelIndicator = &manager->vehiclesIndicator->AddComponent<engine::ui::Image>();
    manager->speedIndicator = &world.CreateObject("Speed").AddComponent<engine::text::Label>();
    auto& control = world.CreateObject("VehicleControl");
    common = &control.AddComponent<Korvani::VehicleActions>();
    Add(common->onUseActions, "common use");
    Add(common->onExitActions, "common exit");
    manager->vehicleController = &control;
    manager->player = &world.CreateObject("Player");
  }

  // The controls, hotbar and gauges as on foot (true) or driving (false).
  void ExpectOnFoot(bool onFoot) {
    EXPECT_EQ(manager->isDriving, !onFoot);
    EXPECT_EQ(manager->panelMobileControl->activeSelf(), onFoot);
    EXPECT_EQ(manager->panelVehicleControl->activeSelf(), !onFoot);
    EXPECT_EQ(manager->panelInventory->activeSelf(), onFoot);
    EXPECT_EQ(manager->lockInteract, !onFoot);
  }

  CarRig car{world, "Car", {0, 0.4f, 0}};
  BikeRig bike{world, "Bike", {6, 0.4f, 0}};
  Korvani::VehicleActions* common = nullptr;
};

}  // namespace drivingtest
