#include "game/pedestrians/ai_travel_destination.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/vehicles/vehicle_actions.h"

namespace Korvani {

void AITravelDestination::Describe(engine::TypeBuilder<AITravelDestination>& type) {
  type.Operation("CheckToMoveAndWander", &AITravelDestination::CheckToMoveAndWander)
      .Operation("InitDelivery", &AITravelDestination::InitDelivery)
      .Operation("Clear", &AITravelDestination::Clear);
}

// The marker's shop is set when the shop is created; a marker without one is a scene fault.
Shop& AITravelDestination::RequireShop() const {
  if (!shop) throw engine::MissingReferenceError(object().Path() + ": the taxi marker belongs to no shop");
  return *shop;
}

void AITravelDestination::Show(bool shown) { object().SetActive(shown); }

void AITravelDestination::Init(AIDestination* newAI) { pickupAI = newAI; }

void AITravelDestination::InitPickup(AIDestination* newAI) {
  Shop& workplace = RequireShop();
  if (workplace.aIPassenger) return;  // one passenger at a time
  pickupAI = newAI;
  type = Type::Pickup;
  // Armed either way, so that the customer's check still finds the marker hidden and leaves.
  if (workplace.isWorkHere) Show(true);
}

void AITravelDestination::InitDelivery() {
  Shop& workplace = RequireShop();
  if (!workplace.aIPassenger) return;
  type = Type::Delivery;
  if (workplace.isWorkHere) Show(true);
}

void AITravelDestination::Clear() {
  type = Type::UnSet;
  isEmpty = true;
  Show(false);
}

// A tagged collider on an object without vehicle actions is a scene fault: no seat is known,
// so a delivery does not complete and a pickup's customer walks off.
void AITravelDestination::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(vehicleTag)) return;
  const auto* vehicle = other.object().GetComponent<VehicleActions>();
  if (!vehicle)
    engine::log::Error("{}: {} carries the vehicle tag but has no VehicleActions", DescribeComponent(this),
                       other.object().Path());
  vehicleDetination = vehicle ? vehicle->vehicleAIDestination.get() : nullptr;
  Setup();
}

void AITravelDestination::Setup() {
  switch (type) {
    case Type::Delivery: {
      Shop& workplace = RequireShop();
      if (!workplace.aIPassenger || !vehicleDetination) return;
      workplace.CompletePassengerDelivery(true);
      Clear();
      return;
    }
    case Type::Pickup:
      // Every entry runs the stand point's list again; it decides whether the customer boards.
      if (pickupAI) pickupAI->OnFinishActionsRun();
      isEmpty = false;
      return;
    case Type::UnSet: return;
  }
}

void AITravelDestination::CheckToMoveAndWander() {
  switch (type) {
    case Type::Delivery:
      if (pickupAI) pickupAI->AIStartWander(false);
      break;
    case Type::Pickup:
      if (!pickupAI) break;
      if (isEmpty || !vehicleDetination) {
        pickupAI->AIStartWander(false);
        break;
      }
      {
        Shop& workplace = RequireShop();
        AIDestination& seat = *vehicleDetination;
        AIBehaviour* passenger = pickupAI->currentBehaviour.get();
        // The seat learns its shop here: its own lists then choose the delivery point.
        seat.shopDestination = &workplace;
        workplace.SetupPassenger(pickupAI.get(), &seat);
        if (passenger && passenger->aIInterface) passenger->aIInterface->HideBuyerInterface();
        pickupAI->GoToNewDestination(&seat);
      }
      break;
    case Type::UnSet: break;
  }
  Clear();
}

}  // namespace Korvani
