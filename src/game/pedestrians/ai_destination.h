#pragma once
// A stand point of a shop's customers: the first child of the shop's group is the counter
// (index 0), the others queue behind it. The point records the pedestrian bound to it and owns
// two lists, started when that pedestrian arrives and when its business here ends; the scene
// fills them with the queue nodes, which call back into the operations below.

#include "engine/scene/component.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "kits/scripting/lists.h"

namespace Korvani {

class AIBehaviour;
class Shop;

class AIDestination : public engine::Component {
 public:
  KORVANI_NESTED_ENUM(DestinationType, Default)

  engine::Ref<engine::SceneObject> aiCharacter;  // the bound pedestrian's object
  int index = 0;                                 // set by the shop; 0 is the counter
  DestinationType type = DestinationType::Default;
  engine::Ref<Shop> shopDestination;  // set by the shop
  bool isEmpty = true;                // set true whenever the point is freed; nothing sets it false
  scripting::InstructionList onReachActions;
  scripting::InstructionList onFinishActions;
  engine::Ref<AIBehaviour> currentBehaviour;
  engine::Ref<AITravelDestination> travelDestination;  // the taxi marker, at taxi workplaces only
  KORVANI_TYPE(AIDestination, engine::Component, aiCharacter, index, type, shopDestination, isEmpty, onReachActions,
               onFinishActions, currentBehaviour, travelDestination)
  static void Describe(engine::TypeBuilder<AIDestination>& type);

  void SetData(AIBehaviour* behaviour);
  void ResetDestinationData(bool clearPassenger);
  void OnReachActionsRun();
  void OnFinishActionsRun();
  void StopAllActions();
  void StopOnReachActionsRun();
  void StopOnFinishActionsRun();
  void AIBuyItem();
  void AIStartWander(bool idle);
  void StartQueueDestination();
  void FinishNextDestinationActions();
  void GoToNextDestination();
  void StartQueueOrder();
  void GoToNewDestination(AIDestination* newDestination);
  void SetActiveNavmeshFromAI(bool state);
  // The bound customer gave up on the way here.
  void CustomerGaveUp(AIBehaviour* who);
  // Taxi: arm the marker as this point's pickup; board or walk away; a step that does nothing.
  void TravelDestinationSetup();
  void TravelDestinationCheck();
  void TravelDestinationGo() {}

  bool IsFree() const { return isEmpty && !aiCharacter; }

 protected:
  void OnStart() override;

 private:
  Shop& RequireShop() const;
  AITravelDestination& RequireTravel() const;

  engine::RoutineId reachRun_{};
  engine::RoutineId finishRun_{};
};

}  // namespace Korvani
