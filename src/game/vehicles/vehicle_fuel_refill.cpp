#include "game/vehicles/vehicle_fuel_refill.h"

#include "engine/base/rounding.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/economy/currency.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"

namespace Korvani {

namespace {
constexpr float kRateDivisor = 30;  // refillSpeed / 30 units a second
constexpr const char* kTitle = notice_text::kNotifications;
constexpr const char* kNotEnough = notice_text::kNotEnough;
}  // namespace

void VehicleFuelRefill::Describe(engine::TypeBuilder<VehicleFuelRefill>& type) {
  type.Operation("PayFuel", &VehicleFuelRefill::PayFuel)
      .Operation("StopRefill", &VehicleFuelRefill::StopRefill)
      .Operation("Reset", &VehicleFuelRefill::Reset);
}

// Triggers ---------------------------------------------------------------------------------------

// Each tagged collider that enters starts its own routine: two of one vehicle fill it twice as
// fast, and share the amounts.
void VehicleFuelRefill::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(vehiclesTag) || currentRefill) return;
  StartRoutine(Refill(&other.object()));
}

void VehicleFuelRefill::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag(vehiclesTag)) return;
  StopAllRoutines();
  CallLater("PayFuel", refillDelay);
}

void VehicleFuelRefill::StartToRefill(engine::SceneObject* target) {
  if (currentRefill) return;
  StartRoutine(Refill(target));
  currentRefill = true;
}

void VehicleFuelRefill::StopRefill() {
  StopAllRoutines();
  CallLater("PayFuel", refillDelay);
  currentRefill = false;
}

// Filling ----------------------------------------------------------------------------------------

// One step a frame until full; the step that reaches the top may pass it by less than a step.
template <class Tank>
engine::Task<> VehicleFuelRefill::Fill(engine::Ref<Tank> tank) {
  while (tank && tank->fuelCurrent < tank->fuelMax) {
    tank->fuelCurrent += refillSpeed * world().deltaTime() / kRateDivisor;
    totalRefillFuel = tank->fuelCurrent - currentFuel;
    co_await engine::wait::NextFrame{};
  }
}

// The checks stop every routine of the station, this one included, so that a second routine
// of the same visit stops too; the routine then returns before it next waits.
engine::Task<> VehicleFuelRefill::Refill(engine::Ref<engine::SceneObject> other) {
  co_await engine::wait::Seconds{refillDelay};
  if (!vehicle && other) vehicle = other->GetComponent<VantorCarController>();
  if (vehicle) {
    if (!vehicle->fuel) {
      StopAllRoutines();
      co_return;
    }
    currentFuel = vehicle->fuelCurrent;
    if (!MoneyAvailable()) {
      StopAllRoutines();
      co_return;
    }
    engine::Ref<VantorCarController> car = vehicle;
    co_await Fill(car);
  }
  if (!bike && other) bike = other->GetComponent<Tarsel::BikeController>();
  if (bike) {
    if (!bike->fuel) {
      StopAllRoutines();
      co_return;
    }
    currentFuel = bike->fuelCurrent;
    if (!MoneyAvailable()) {
      StopAllRoutines();
      co_return;
    }
    engine::Ref<Tarsel::BikeController> motorbike = bike;
    co_await Fill(motorbike);
  }
  Complete();
}

void VehicleFuelRefill::Complete() {
  GameManager::Instance().ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::InGame,
                                           notifComplete, kTitle, nullptr, 0);
}

// Paying -----------------------------------------------------------------------------------------

bool VehicleFuelRefill::MoneyAvailable() {
  float need = 0;
  if (vehicle) need = (vehicle->fuelMax - currentFuel) * refillCost;
  else if (bike) need = (bike->fuelMax - currentFuel) * refillCost;
  else return false;
  if (Currency::Instance().GetData(Currency::CurrencyType::Gold) > static_cast<double>(need)) return true;
  GameManager::Instance().ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::InGame,
                                           kNotEnough, kTitle, nullptr, 0);
  return false;
}

// Single precision, as the amounts are, then rounded half to even: 7.25 units at 10 is 72.
void VehicleFuelRefill::PayFuel() {
  const float amount = engine::RoundHalfEven(totalRefillFuel * refillCost);
  Currency::Instance().ReduceMoney(Currency::CurrencyType::Gold, static_cast<double>(amount), true);
  Reset();
}

void VehicleFuelRefill::Reset() {
  vehicle = nullptr;
  bike = nullptr;
  currentFuel = 0;
  totalRefillFuel = 0;
}

}  // namespace Korvani
