#include "game/pedestrians/ai_destination.h"

#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

void AIDestination::Describe(engine::TypeBuilder<AIDestination>&) {}

// The queue steps need the shop to find the points ahead and behind; a point without one is
// a fault of the scene, reported before anything changes.
Shop& AIDestination::RequireShop() const {
  if (!shopDestination) throw engine::MissingReferenceError(object().Path() + ": the stand point belongs to no shop");
  return *shopDestination;
}

AITravelDestination& AIDestination::RequireTravel() const {
  if (!travelDestination) throw engine::MissingReferenceError(object().Path() + ": the stand point has no taxi marker");
  return *travelDestination;
}

// The marker may be hidden (inactive) from the start; it is told its stand point all the same.
void AIDestination::OnStart() {
  if (travelDestination) travelDestination->Init(this);
}

void AIDestination::SetData(AIBehaviour* behaviour) {
  currentBehaviour = behaviour;
  aiCharacter = behaviour ? &behaviour->object() : nullptr;
}

void AIDestination::ResetDestinationData(bool clearPassenger) {
  if (clearPassenger && shopDestination) shopDestination->ClearPassenger(currentBehaviour.get());
  aiCharacter = nullptr;
  currentBehaviour = nullptr;
  isEmpty = true;
}

// Lists -----------------------------------------------------------------------------------------

// Script runs, so that a list outlives the point's object being switched off; a fault inside
// ends that run only.
void AIDestination::OnReachActionsRun() { reachRun_ = RunScript(onReachActions.Run(scripting::Args(&object()))); }

void AIDestination::OnFinishActionsRun() { finishRun_ = RunScript(onFinishActions.Run(scripting::Args(&object()))); }

void AIDestination::StopAllActions() {
  StopOnReachActionsRun();
  StopOnFinishActionsRun();
}

void AIDestination::StopOnReachActionsRun() {
  if (reachRun_) StopRoutine(reachRun_);
  reachRun_ = {};
}

void AIDestination::StopOnFinishActionsRun() {
  if (finishRun_) StopRoutine(finishRun_);
  finishRun_ = {};
}

// The customer ----------------------------------------------------------------------------------

void AIDestination::AIBuyItem() {
  if (AIBehaviour* behaviour = currentBehaviour.get()) return behaviour->AIBuyItem(&RequireShop());
  OnFinishActionsRun();  // nobody here: the queue goes on
}

void AIDestination::StartQueueOrder() {
  if (index == 0) AIBuyItem();
}

void AIDestination::AIStartWander(bool idle) {
  AIBehaviour* behaviour = currentBehaviour.get();
  if (!behaviour) return;
  behaviour->StartWander(idle);
  behaviour->ResetBehaviour();
  ResetDestinationData(false);
}

void AIDestination::SetActiveNavmeshFromAI(bool state) {
  if (AIBehaviour* behaviour = currentBehaviour.get()) behaviour->SetActiveAgent(state);
}

// The queue -------------------------------------------------------------------------------------

// The point behind starts its finish list before this point's customer goes: a list that
// moves up must therefore wait a moment before it steps forward, or it finds this point still
// taken.
void AIDestination::StartQueueDestination() {
  FinishNextDestinationActions();
  if (index == 0) AIStartWander(false);
  else GoToNextDestination();
}

void AIDestination::FinishNextDestinationActions() {
  if (AIDestination* behind = RequireShop().GetAIDestination(index + 1, DestinationType::Default))
    behind->OnFinishActionsRun();
}

void AIDestination::GoToNextDestination() {
  Shop& shop = RequireShop();
  GoToNewDestination(shop.GetAIDestination(index - 1, DestinationType::Default));
}

// The point is freed only when its customer took the new one: a customer who refused stays
// here, and freeing the point under it would let the spawner book it twice.
void AIDestination::GoToNewDestination(AIDestination* newDestination) {
  AIBehaviour* behaviour = currentBehaviour.get();
  if (!newDestination || !behaviour) return;
  behaviour->SetNewDestination(newDestination);
  if (behaviour->aIDestination.get() == newDestination) ResetDestinationData(false);
}

// A customer who cannot get within reach of the point (someone stands in the way) frees it.
// The queue behind then moves up, as when a customer leaves: otherwise it would stand behind an
// empty place for good, since only a leaving customer starts its lists. Taxi stops are no
// queue: each waits for a taxi of its own.
void AIDestination::CustomerGaveUp(AIBehaviour* who) {
  if (!who || currentBehaviour.get() != who) return;
  ResetDestinationData(true);
  if (!travelDestination && shopDestination) FinishNextDestinationActions();
}

// Taxi ------------------------------------------------------------------------------------------

void AIDestination::TravelDestinationSetup() { RequireTravel().InitPickup(this); }

// A hidden marker means no vehicle can come (or the player does not work here): the customer
// gives up at once.
void AIDestination::TravelDestinationCheck() {
  AITravelDestination& marker = RequireTravel();
  if (marker.object().activeInHierarchy()) marker.CheckToMoveAndWander();
  else AIStartWander(false);
}

}  // namespace Korvani
