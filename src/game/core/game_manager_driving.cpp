// Walking and driving: getting in and out of the car and the motorbike, the crash exit, the
// fuel gauge and speed read-out, refuelling from the hotbar and the route line's start.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/graphics/components.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "game/vehicles/vehicle_actions.h"
#include "kits/character/orbit_camera.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/hotspot.h"

namespace Korvani {

namespace {
constexpr float kDrivingClipDistance = 1;  // metres the camera keeps from what is in the way
constexpr float kWalkingClipDistance = 0;

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Every vehicle and the vehicle-control object carry their actions; one that does not is a
// fault of the scene, told and then passed over so that the drive still changes.
VehicleActions* ActionsOf(engine::SceneObject& object) {
  auto* actions = object.GetComponent<VehicleActions>();
  if (!actions) engine::log::Error("{} has no VehicleActions", object.Path());
  return actions;
}
void Use(engine::SceneObject& object) {
  if (VehicleActions* actions = ActionsOf(object)) actions->OnUseActions();
}
void Exit(engine::SceneObject& object) {
  if (VehicleActions* actions = ActionsOf(object)) actions->OnExitActions();
}
}  // namespace

void GameManager::UseVehicle(VantorCarController* newVehicle, Tarsel::BikeController* newBike) {
  const bool entering = newVehicle || newBike;
  if (isMobile) {
    Show(panelMobileControl, !entering);
    Show(panelVehicleControl, entering);
  }
  if (entering) {
    if (newVehicle) {
      currentVehicle = newVehicle;
      newVehicle->Drive();
      Use(newVehicle->object());
      Show(vehiclesIndicator, newVehicle->fuel);
    }
    if (newBike) {
      currentBike = newBike;
      newBike->Drive();
      Use(newBike->object());
      Show(vehiclesIndicator, newBike->fuel);
    }
    if (vehicleController) Use(*vehicleController);
    SetClipAvoidance(kDrivingClipDistance);
  } else {
    if (currentVehicle) {
      currentVehicle->UnDrive();
      Exit(currentVehicle->object());
      currentVehicle = nullptr;
    }
    if (currentBike) {
      currentBike->UnDrive();
      Exit(currentBike->object());
      currentBike = nullptr;
    }
    if (vehicleController) Exit(*vehicleController);
    SetClipAvoidance(kWalkingClipDistance);
    Show(vehiclesIndicator, false);
  }
  LockInteraction(entering);
  isDriving = entering;
  UpdateDrawPathTarget(nullptr);
  Show(panelInventory, !entering);
}

void GameManager::VehicleCrash() {
  if (isMobile) {
    Show(panelMobileControl, true);
    Show(panelVehicleControl, false);
  }
  if (currentVehicle) {
    currentVehicle->UnDrive();
    currentVehicle = nullptr;
  }
  if (currentBike) {
    currentBike->UnDrive();
    currentBike = nullptr;
  }
  SetClipAvoidance(kWalkingClipDistance);
  Show(vehiclesIndicator, false);
  LockInteraction(false);
  isDriving = false;
  UpdateDrawPathTarget(nullptr);
  Show(panelInventory, true);
}

engine::SceneObject* GameManager::GetCurrentVehicle() const {
  if (currentVehicle) return &currentVehicle->object();
  if (currentBike) return &currentBike->object();
  return nullptr;
}

// The main camera's orbit keeps off walls down to this distance; a camera without an orbit has
// nothing to set.
void GameManager::SetClipAvoidance(float minDistance) {
  engine::graphics::Camera* camera = scripting::MainCamera(world());
  if (!camera) return;
  if (auto* orbit = camera->GetComponent<character::OrbitCamera>()) orbit->minDistance = minDistance;
}

// Gauges -----------------------------------------------------------------------------------------

std::string GameManager::SpeedText(float speed) {
  return fmt::format("{}", static_cast<long long>(engine::RoundHalfEven(std::fabs(speed))));
}

// A vehicle that burns no fuel shows neither gauge nor speed: both keep what they showed.
void GameManager::UpdateVehicleGauges() {
  if (!isDriving) return;
  const auto update = [this](const auto& tank, float speed) {
    // An empty tank size shows an empty gauge rather than a division by zero.
    if (fuelIndicator) fuelIndicator->fillAmount = tank.fuelMax > 0 ? tank.fuelCurrent / tank.fuelMax : 0;
    if (speedIndicator) speedIndicator->text = SpeedText(speed);
  };
  if (currentVehicle && currentVehicle->fuel) update(*currentVehicle, currentVehicle->carSpeed);
  else if (currentBike && currentBike->fuel) update(*currentBike, currentBike->currentSpeed);
}

// Refuelling -------------------------------------------------------------------------------------

void GameManager::VehicleRefillFuelWithItem(VantorCarController* newVehicle, Tarsel::BikeController* newBike,
                                            scripting::Actions* completeAct) {
  Inventory& inventory = Inventory::Instance();
  InventoryItem* item = inventory.GetFuelItem();
  if (!item) {
    ShowNotification(NotificationType::Danger, NotificationMode::InGame, inventory.notifItemNotAvailable,
                     notice_text::kNotifications, nullptr, 0);
    return;
  }
  const auto fill = [item](auto& tank) {
    tank.fuelCurrent = std::min(tank.fuelMax, tank.fuelCurrent + item->m_StatFuel);
  };
  if (newVehicle) fill(*newVehicle);
  if (newBike) fill(*newBike);
  inventory.RemoveItem(item);
  if (completeAct) completeAct->Execute();
}

// Route line -------------------------------------------------------------------------------------

void GameManager::DrawPath(engine::Transform* destination) {
  if (!pathDraw) return;
  engine::SceneObject* start = isDriving ? GetCurrentVehicle() : player.get();
  if (!destination) return pathDraw->Stop();
  pathDraw->SetDestination(destination->position(), start);
}

void GameManager::UpdateDrawPathTarget(engine::Transform* newTarget) {
  if (!pathDraw) return;
  if (!newTarget) {
    engine::SceneObject* start = isDriving ? GetCurrentVehicle() : player.get();
    if (start) newTarget = &start->transform();
  }
  pathDraw->UpdateTargetObject(newTarget);
}

}  // namespace Korvani
