#include "game/nodes/general/conditions.h"

#include "game/core/game_manager.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/vehicles/car_controller.h"

namespace {

Korvani::Shop& ShopOf(const scripting::ObjectField& field, const scripting::Args& args, const char* node) {
  auto* shop = field.GetComponent<Korvani::Shop>(args);
  if (!shop) throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() + " has no Shop");
  return *shop;
}

void Entry(engine::CatalogueInfo& c, const char* title, const char* category) {
  c.title = title;
  c.category = category;
  c.icon = "toggle on";
  c.iconColor = "green";
}

}  // namespace

bool IsJobAvailable::Check(const scripting::Args& args) {
  return ShopOf(m_Shop, args, "Is Job Available").isJobAvailable;
}

void IsJobAvailable::Describe(engine::TypeBuilder<IsJobAvailable>& type) {
  Entry(type.Catalogue(), "Is Job Available", "Korvani/Is Job Available");
}

bool IsWorkHere::Check(const scripting::Args& args) { return ShopOf(m_Shop, args, "Is Work Here").isWorkHere; }

void IsWorkHere::Describe(engine::TypeBuilder<IsWorkHere>& type) {
  Entry(type.Catalogue(), "Is Work Here", "Korvani/Is Work Here");
}

bool IsDriving::Check(const scripting::Args&) { return Korvani::GameManager::Instance().isDriving; }

void IsDriving::Describe(engine::TypeBuilder<IsDriving>& type) {
  Entry(type.Catalogue(), "Is Driving", "Korvani/Is Driving");
}

bool IsMobile::Check(const scripting::Args&) { return Korvani::GameManager::Instance().isMobile; }

void IsMobile::Describe(engine::TypeBuilder<IsMobile>& type) {
  Entry(type.Catalogue(), "Is Mobile", "Korvani/Is Mobile");
}

bool IsFuelEmpty::Check(const scripting::Args& args) {
  auto* car = m_Vehicle.GetComponent<VantorCarController>(args);
  if (!car)
    throw engine::MissingReferenceError("Is Fuel Empty: " + m_Vehicle.Describe() + " has no VantorCarController");
  return car->fuelCurrent < car->fuelMax;
}

void IsFuelEmpty::Describe(engine::TypeBuilder<IsFuelEmpty>& type) {
  Entry(type.Catalogue(), "Is Fuel Empty", "Korvani/Is Fuel Empty");
}
