/*
 * Each condition reads its answer afresh when checked and keeps nothing between checks. The shop
 * and fuel checks take their object from a field and throw if the component is absent, so a badly
 * wired scene isn't mistaken for a plain "no". The driving and mobile checks ignore their
 * arguments and read flags on the game manager, so their answer doesn't depend on which object
 * runs the script.
 */
#include "game/nodes/general/conditions.h"

#include "game/core/game_manager.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/vehicles/car_controller.h"
#include "kits/scripting/catalogue.h"

namespace {
// Shared by both shop conditions. The node title passed in opens the error text, which is how the
// two can be told apart when one fails. The returned reference is never null, so callers read a
// flag from it directly.
Korvani::Shop& ShopOf(const scripting::ObjectField& field, const scripting::Args& args, const char* node) {
  auto* shop = field.GetComponent<Korvani::Shop>(args);
  if (!shop) throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() + " has no Shop");
  return *shop;
}
}  // namespace

bool IsJobAvailable::Check(const scripting::Args& args) {
  return ShopOf(m_Shop, args, "Is Job Available").isJobAvailable;
}

void IsJobAvailable::Describe(engine::TypeBuilder<IsJobAvailable>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is Job Available", "Korvani/Is Job Available", "toggle on", "green");
}

bool IsWorkHere::Check(const scripting::Args& args) { return ShopOf(m_Shop, args, "Is Work Here").isWorkHere; }

void IsWorkHere::Describe(engine::TypeBuilder<IsWorkHere>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is Work Here", "Korvani/Is Work Here", "toggle on", "green");
}

bool IsDriving::Check(const scripting::Args&) { return Korvani::GameManager::Instance().isDriving; }

void IsDriving::Describe(engine::TypeBuilder<IsDriving>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is Driving", "Korvani/Is Driving", "toggle on", "green");
}

bool IsMobile::Check(const scripting::Args&) { return Korvani::GameManager::Instance().isMobile; }

void IsMobile::Describe(engine::TypeBuilder<IsMobile>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is Mobile", "Korvani/Is Mobile", "toggle on", "green");
}

bool IsFuelEmpty::Check(const scripting::Args& args) {
  auto* car = m_Vehicle.GetComponent<VantorCarController>(args);
  // Thrown before either fuel figure is read, so this pointer is known to be set in the comparison
  // below.
  if (!car)
    throw engine::MissingReferenceError("Is Fuel Empty: " + m_Vehicle.Describe() + " has no VantorCarController");
  return car->fuelCurrent < car->fuelMax;
}

void IsFuelEmpty::Describe(engine::TypeBuilder<IsFuelEmpty>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is Fuel Empty", "Korvani/Is Fuel Empty", "toggle on", "green");
}
