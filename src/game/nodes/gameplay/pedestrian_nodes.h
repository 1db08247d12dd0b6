#pragma once
// The pedestrian nodes: a shop's stand-point lists walk their queue forward, let the customer
// at the counter order and send customers off with these; "Give Buyed Item" hands the ordered
// item over; "Move To Target" walks a pedestrian and may hold its list until it arrives.
//
// Each acts on a component found on the object its field names. A field that names no object,
// or an object without the component, is a fault of the scene: the run ends with an error
// before anything changes. A stand point without a customer is no fault; the point then does
// what it does without one (mostly nothing).

#include "kits/scripting/condition.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

namespace Korvani {
class AIDestination;
}

// Walks m_AgentBehaviour's pedestrian to m_Target; with m_WaitToComplete the list waits until
// the pedestrian's move ends (checked every half second), which for a pedestrian that never
// arrives is never.
class AIAgentMoveToTarget : public scripting::Instruction {
  KORVANI_TYPE(AIAgentMoveToTarget, scripting::Instruction, m_AgentBehaviour, m_Target, m_WaitToComplete)

 public:
  scripting::ObjectField m_AgentBehaviour;
  scripting::ObjectField m_Target;
  bool m_WaitToComplete = false;

  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<AIAgentMoveToTarget>& type);

 private:
  engine::Task<> Walk(scripting::Args args);
};

// The base of the nodes that make one call on a stand point.
class AIDestinationNode : public scripting::Instruction {
  KORVANI_TYPE(AIDestinationNode, scripting::Instruction, m_AIDestination)

 public:
  scripting::ObjectField m_AIDestination;

  engine::Task<> Run(scripting::Args args) override;

 protected:
  virtual void Act(Korvani::AIDestination& point) = 0;
};

// The point behind starts its finish list; then the counter's customer walks off at once, or a
// customer further back moves one place forward.
class AIDestinationStartQueue : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationStartQueue, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AIDestinationStartQueue>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// At the counter the customer orders; anywhere else nothing.
class AIDestinationStartQueueOrder : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationStartQueueOrder, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AIDestinationStartQueueOrder>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

class AIDestinationGoToNext : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationGoToNext, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AIDestinationGoToNext>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

class AIDestinationFinishNextAction : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationFinishNextAction, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AIDestinationFinishNextAction>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// The customer wanders again, after an idle wait when m_WithIdle; the point is freed.
class AIDestinationStartWander : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationStartWander, AIDestinationNode, m_WithIdle)

 public:
  bool m_WithIdle = true;
  static void Describe(engine::TypeBuilder<AIDestinationStartWander>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

class AIDestinationSetActiveAgent : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationSetActiveAgent, AIDestinationNode, m_State)

 public:
  bool m_State = false;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<AIDestinationSetActiveAgent>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// Taxi: with a passenger on board, the point's shop chooses, arms and routes to a delivery
// point and starts the countdown. Run by the vehicle's seat point once the passenger sits.
class AIDestinationFindDeliveryPoint : public AIDestinationNode {
  KORVANI_TYPE(AIDestinationFindDeliveryPoint, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AIDestinationFindDeliveryPoint>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// Taxi: the point's marker is armed as the pickup of its customer.
class AITravelDestinationSetup : public AIDestinationNode {
  KORVANI_TYPE(AITravelDestinationSetup, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AITravelDestinationSetup>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// Taxi: with the marker shown the customer boards the vehicle that came, or walks off; with it
// hidden the customer walks off.
class AITravelDestinationCheck : public AIDestinationNode {
  KORVANI_TYPE(AITravelDestinationCheck, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AITravelDestinationCheck>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// Changes nothing, but still wants a stand point on its object.
class AITravelDestinationGo : public AIDestinationNode {
  KORVANI_TYPE(AITravelDestinationGo, AIDestinationNode)

 public:
  static void Describe(engine::TypeBuilder<AITravelDestinationGo>& type);

 protected:
  void Act(Korvani::AIDestination& point) override;
};

// Kept for the passenger area of older scenes: it changes nothing and never fails.
class AIActivatePassengerArea : public scripting::Instruction {
  KORVANI_TYPE(AIActivatePassengerArea, scripting::Instruction, m_AIDestination)

 public:
  scripting::ObjectField m_AIDestination;
  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<AIActivatePassengerArea>& type);
};

// The player hands the ordered item to m_AIInterface's customer.
class AIGiveBuyedItem : public scripting::Instruction {
  KORVANI_TYPE(AIGiveBuyedItem, scripting::Instruction, m_AIInterface)

 public:
  scripting::ObjectField m_AIInterface;
  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<AIGiveBuyedItem>& type);
};

// Answers no, whatever its setting; the passenger area it once asked about is gone.
class IsAIPassengerAreaEmpty : public scripting::Condition {
  KORVANI_TYPE(IsAIPassengerAreaEmpty, scripting::Condition, m_PassengerArea)

 public:
  scripting::ObjectField m_PassengerArea;
  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsAIPassengerAreaEmpty>& type);
};
