/*
 * Lets script lists drive pedestrians and the stand points they queue at. Most nodes derive from
 * AIDestinationNode: its Run finds the stand point through Require and passes it to the node's
 * Act, which makes one call on it. Nodes that work on another component, or that must not fail,
 * have their own Run. Only Move To Target can hold its list, by awaiting the arrival inside Walk;
 * the others finish within the call.
 */
#include "game/nodes/gameplay/pedestrian_nodes.h"

#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

namespace {
// Turns a field into the component a node works on, or throws. The two failures read differently:
// a field that yields no object is described by the field itself, while an object lacking the
// component is named by its scene path. Callers get a reference and need no null check. The node
// argument is only the prefix of the message.
template <class C>
C& Require(const scripting::ObjectField& field, const scripting::Args& args, const char* node) {
  engine::SceneObject* object = field.Get(args);
  if (!object) throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() + " names no object");
  C* component = object->GetComponent<C>();
  if (!component)
    throw engine::MissingReferenceError(std::string(node) + ": " + object->Path() + " has no " + C::StaticType().name);
  return *component;
}
}  // namespace

// Move To Target --------------------------------------------------------------------------------

engine::Task<> AIAgentMoveToTarget::Run(scripting::Args args) { return Walk(args); }

// Keeps its own record until it ends, so two runs of the node never share one.
engine::Task<> AIAgentMoveToTarget::Walk(scripting::Args args) {
  // Both the pedestrian and the target are resolved before MoveCharacterTo, so a missing target
  // leaves the pedestrian's current move alone.
  auto& mover = Require<Korvani::AIBehaviour>(m_AgentBehaviour, args, "Move To Target");
  engine::SceneObject* target = m_Target.Get(args);
  if (!target) throw engine::MissingReferenceError("Move To Target: " + m_Target.Describe() + " names no object");
  mover.MoveCharacterTo(target->transform());
  // The walk has already started here, and m_WaitToComplete decides only when this task ends. When
  // it is false the coroutine finishes straight away and the pedestrian walks on while the list
  // continues.
  if (m_WaitToComplete) co_await mover.IsArrived();
}

// NodeEntry takes the title, the category path, the icon and the colour, in that order.
void AIAgentMoveToTarget::Describe(engine::TypeBuilder<AIAgentMoveToTarget>& type) {
  scripting::NodeEntry(type.Catalogue(), "Move To Target", "Korvani/AI/Move To Target", "walking character", "blue");
}

// Stand points ----------------------------------------------------------------------------------

engine::Task<> AIDestinationNode::Run(scripting::Args args) {
  // Require throws before Act is entered, so an Act never sees a missing stand point. The message
  // starts with the type's name here, not with the catalogue title that Move To Target uses.
  Act(Require<Korvani::AIDestination>(m_AIDestination, args, Type().name.c_str()));
  return engine::Completed();
}

void AIDestinationStartQueue::Act(Korvani::AIDestination& point) { point.StartQueueDestination(); }
void AIDestinationStartQueue::Describe(engine::TypeBuilder<AIDestinationStartQueue>& type) {
  scripting::NodeEntry(type.Catalogue(), "Start Queue Destination", "Korvani/AI/Start Queue Destination",
                       "walking character", "blue");
}

void AIDestinationStartQueueOrder::Act(Korvani::AIDestination& point) { point.StartQueueOrder(); }
void AIDestinationStartQueueOrder::Describe(engine::TypeBuilder<AIDestinationStartQueueOrder>& type) {
  scripting::NodeEntry(type.Catalogue(), "Start Queue Order", "Korvani/AI/Start Queue Order", "character", "white");
}

void AIDestinationGoToNext::Act(Korvani::AIDestination& point) { point.GoToNextDestination(); }
void AIDestinationGoToNext::Describe(engine::TypeBuilder<AIDestinationGoToNext>& type) {
  scripting::NodeEntry(type.Catalogue(), "Go To Next Destination", "Korvani/AI/Go To Next Destination", "move", "blue");
}

void AIDestinationFinishNextAction::Act(Korvani::AIDestination& point) { point.FinishNextDestinationActions(); }
void AIDestinationFinishNextAction::Describe(engine::TypeBuilder<AIDestinationFinishNextAction>& type) {
  scripting::NodeEntry(type.Catalogue(), "Finish Next AI Destination", "Korvani/AI/Finish Next AI Destination",
                       "reaction", "blue");
}

// m_WithIdle is read on each run, so a change to it counts from the next run on.
void AIDestinationStartWander::Act(Korvani::AIDestination& point) { point.AIStartWander(m_WithIdle); }
void AIDestinationStartWander::Describe(engine::TypeBuilder<AIDestinationStartWander>& type) {
  scripting::NodeEntry(type.Catalogue(), "Start Wander", "Korvani/AI/Start Wander", "walking character", "blue");
}

void AIDestinationSetActiveAgent::Act(Korvani::AIDestination& point) { point.SetActiveNavmeshFromAI(m_State); }
// The state is part of the caption because the same node serves both directions, and the title
// alone would not tell them apart.
std::optional<std::string> AIDestinationSetActiveAgent::Caption() const {
  return scripting::Compose("Agent {0}", m_State);
}
void AIDestinationSetActiveAgent::Describe(engine::TypeBuilder<AIDestinationSetActiveAgent>& type) {
  scripting::NodeEntry(type.Catalogue(), "Set Active Agent From Destination",
                       "Korvani/AI/Set Active Agent From Destination", "character", "blue");
}

// Taxi ------------------------------------------------------------------------------------------

void AIDestinationFindDeliveryPoint::Act(Korvani::AIDestination& point) {
  // A stand point alone is not enough for this node: it must also belong to a shop, since the
  // search for a delivery point is the shop's. This error starts with the catalogue title, while a
  // missing stand point is reported by AIDestinationNode::Run under the type's name.
  if (!point.shopDestination)
    throw engine::MissingReferenceError("Find Delivery Point: " + point.object().Path() + " belongs to no shop");
  point.shopDestination->FindEmptyDeliveryPoint();
}
void AIDestinationFindDeliveryPoint::Describe(engine::TypeBuilder<AIDestinationFindDeliveryPoint>& type) {
  scripting::NodeEntry(type.Catalogue(), "Find Delivery Point", "Korvani/AI/Find Delivery Point", "reaction", "blue");
}

void AITravelDestinationSetup::Act(Korvani::AIDestination& point) { point.TravelDestinationSetup(); }
void AITravelDestinationSetup::Describe(engine::TypeBuilder<AITravelDestinationSetup>& type) {
  scripting::NodeEntry(type.Catalogue(), "Travel Dest Setup", "Korvani/AI/Travel Dest Setup", "walking character",
                       "red");
}

void AITravelDestinationCheck::Act(Korvani::AIDestination& point) { point.TravelDestinationCheck(); }
void AITravelDestinationCheck::Describe(engine::TypeBuilder<AITravelDestinationCheck>& type) {
  scripting::NodeEntry(type.Catalogue(), "Travel Destination Check Move", "Korvani/AI/Travel Destination Check Move",
                       "walking character", "red");
}

// Act is reached only after the base Run has found a stand point, so a field without one still
// ends the run with an error.
void AITravelDestinationGo::Act(Korvani::AIDestination& point) { point.TravelDestinationGo(); }
void AITravelDestinationGo::Describe(engine::TypeBuilder<AITravelDestinationGo>& type) {
  scripting::NodeEntry(type.Catalogue(), "Travel Go To Pickup Point", "Korvani/AI/Travel Go To Pickup Point",
                       "walking character", "yellow");
}

engine::Task<> AIActivatePassengerArea::Run(scripting::Args args) {
  // The lookup does not go through Require, which would throw. An empty field gives a null object,
  // the conditional then skips GetComponent, and whatever is found is discarded.
  engine::SceneObject* object = m_AIDestination.Get(args);
  (void)(object ? object->GetComponent<Korvani::AIDestination>() : nullptr);
  return engine::Completed();
}
void AIActivatePassengerArea::Describe(engine::TypeBuilder<AIActivatePassengerArea>& type) {
  scripting::NodeEntry(type.Catalogue(), "AI Activate Passenger Area", "Korvani/AI/AI Activate Passenger Area",
                       "walking character", "yellow");
}

// Orders ----------------------------------------------------------------------------------------

engine::Task<> AIGiveBuyedItem::Run(scripting::Args args) {
  // The component is an AIInterface and not a stand point, so this node calls Require itself
  // instead of deriving from AIDestinationNode.
  Require<Korvani::AIInterface>(m_AIInterface, args, "Give Buyed Item").GiveBuyedItem();
  return engine::Completed();
}
void AIGiveBuyedItem::Describe(engine::TypeBuilder<AIGiveBuyedItem>& type) {
  scripting::NodeEntry(type.Catalogue(), "Give Buyed Item", "Korvani/AI/Give Buyed Item", "item", "blue");
}

// Neither the args nor m_PassengerArea are read, so an unset field raises no error and the answer
// is the same on every run.
bool IsAIPassengerAreaEmpty::Check(const scripting::Args&) { return false; }
void IsAIPassengerAreaEmpty::Describe(engine::TypeBuilder<IsAIPassengerAreaEmpty>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Is Passenger Area Empty";
  c.category = "Korvani/Is Passenger Area Empty";
  c.icon = "toggle on";
  c.iconColor = "green";
}
