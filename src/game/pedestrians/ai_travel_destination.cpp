#include "game/pedestrians/ai_travel_destination.h"

#include "engine/physics/collider.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"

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

// The seat point that the vehicle's actions find at start: the stand point under the vehicle.
AIDestination* AITravelDestination::SeatOf(engine::SceneObject& vehicle) {
  return vehicle.GetComponentInChildren<AIDestination>(engine::Search::IncludeInactive);
}

void AITravelDestination::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(vehicleTag)) return;
  vehicleDetination = SeatOf(other.object());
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
