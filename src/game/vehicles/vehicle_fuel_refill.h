#pragma once
// The fuel pump: a trigger volume that fills the tank of a vehicle standing in it, a delay
// after it enters, at a fixed rate, and charges the fuel in gold a delay after it leaves.
// Before filling it checks that the player could pay for a full tank ("Not Enough" when the
// balance is not strictly above that price). Only the entering collider's tag counts, so a
// parked vehicle is filled as well as a driven one. Refuelling never starts the engine.
//
//   - name: Pump
//     components:
//       - BoxCollider: {isTrigger: true, size: [4, 3, 6]}
//       - VehicleFuelRefill: {refillCost: 10}

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

class VantorCarController;
namespace Tarsel {
class BikeController;
}

namespace Korvani {

class VehicleFuelRefill : public engine::Component {
  KORVANI_TYPE(VehicleFuelRefill, engine::Component, vehiclesTag, refillDelay, refillSpeed, refillCost, notifComplete)
  static void Describe(engine::TypeBuilder<VehicleFuelRefill>& type);

 public:
  std::string vehiclesTag = "Vehicle";
  float refillDelay = 1;                            // seconds: entry to the first fuel, and exit to the charge
  float refillSpeed = 5;                            // the tank gains refillSpeed / 30 units a second
  float refillCost = 10;                            // gold a fuel unit
  std::string notifComplete = "Pengisian Selesai";  // translation key of the "tank full" notice

  // A refill of target that no trigger started; StopRefill ends it and charges.
  void StartToRefill(engine::SceneObject* target);
  void StopRefill();
  // Whether the balance is strictly above the price of the missing fuel; says "Not Enough"
  // when it is not.
  bool MoneyAvailable();
  void PayFuel();
  void Reset();

  // State, for the HUD and tests.
  engine::Ref<VantorCarController> vehicle;  // remembered until the charge
  engine::Ref<Tarsel::BikeController> bike;
  float currentFuel = 0;      // the tank when filling began
  float totalRefillFuel = 0;  // units added so far: the amount to charge
  bool currentRefill = false;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Task<> Refill(engine::Ref<engine::SceneObject> other);
  template <class Tank>
  engine::Task<> Fill(engine::Ref<Tank> tank);
  void Complete();
};

}  // namespace Korvani
