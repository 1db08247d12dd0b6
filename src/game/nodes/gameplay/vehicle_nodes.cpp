/*
 * These nodes turn scene objects into controller pointers and hand them to the game manager, which
 * does the actual entering, leaving and refuelling. A null pointer means that the object has no
 * such controller, and a pair of nulls is how leaving is asked for. No node keeps state between
 * runs, and each returns a completed task as soon as the manager's call returns.
 */
#include "game/nodes/gameplay/vehicle_nodes.h"

#include "game/core/game_manager.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

namespace {
using Korvani::GameManager;
}  // namespace

// The controllers are looked up before the manager is asked for.
engine::Task<> VehicleEnter::Run(scripting::Args args) {
  auto* car = m_Vehicle.GetComponent<VantorCarController>(args);
  auto* bike = m_Vehicle.GetComponent<Tarsel::BikeController>(args);
  // Both pointers are passed on even when one is null; for a car without a bike controller the
  // call is UseVehicle(car, nullptr).
  if (GameManager::HasReference()) GameManager::Instance().UseVehicle(car, bike);
  return engine::Completed();
}
std::optional<std::string> VehicleEnter::Caption() const { return scripting::Compose("Use {0} Vehicle", m_Vehicle); }
void VehicleEnter::Describe(engine::TypeBuilder<VehicleEnter>& type) {
  scripting::NodeEntry(type.Catalogue(), "Enter Vehicle", "Korvani/Vehicle/Enter Vehicle", "character state", "green");
}

engine::Task<> VehicleExit::Run(scripting::Args) {
  if (GameManager::HasReference()) GameManager::Instance().UseVehicle(nullptr, nullptr);
  return engine::Completed();
}
std::optional<std::string> VehicleExit::Caption() const { return "Exit Vehicle"; }
void VehicleExit::Describe(engine::TypeBuilder<VehicleExit>& type) {
  scripting::NodeEntry(type.Catalogue(), "Exit Vehicle", "Korvani/Vehicle/Exit Vehicle", "character state", "red");
}

engine::Task<> VehicleExitOnImpact::Run(scripting::Args) {
  // A separate manager call, not UseVehicle with two nulls as in VehicleExit, is what keeps the
  // two ways out apart.
  if (GameManager::HasReference()) GameManager::Instance().VehicleCrash();
  return engine::Completed();
}
std::optional<std::string> VehicleExitOnImpact::Caption() const { return "Exit Vehicle On Impact"; }
void VehicleExitOnImpact::Describe(engine::TypeBuilder<VehicleExitOnImpact>& type) {
  scripting::NodeEntry(type.Catalogue(), "Exit Vehicle On Impact", "Korvani/Vehicle/Exit Vehicle On Impact",
                       "character state", "red");
}

engine::Task<> VehicleRefillFuel::Run(scripting::Args args) {
  // The manager is fetched first and without a HasReference test, unlike in the other nodes.
  GameManager& manager = GameManager::Instance();
  auto* car = m_Vehicle.GetComponent<VantorCarController>(args);
  auto* bike = m_Vehicle.GetComponent<Tarsel::BikeController>(args);
  // The actions are only looked up here and handed over; this node neither starts them nor waits
  // for them.
  auto* actions = m_OnCompleteAction.GetComponent<scripting::Actions>(args);
  manager.VehicleRefillFuelWithItem(car, bike, actions);
  return engine::Completed();
}
std::optional<std::string> VehicleRefillFuel::Caption() const {
  return scripting::Compose("Refill Fuel Of {0}", m_Vehicle);
}
void VehicleRefillFuel::Describe(engine::TypeBuilder<VehicleRefillFuel>& type) {
  scripting::NodeEntry(type.Catalogue(), "Refill Fuel", "Korvani/Vehicle/Refill Fuel", "item", "blue");
}
