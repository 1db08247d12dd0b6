// The pedestrian nodes that stand apart from the queue: the walk that may hold its list until the
// pedestrian arrives, and the passenger-area pair, which does nothing.

#include "game/nodes/gameplay/pedestrian_nodes.h"

#include "engine/base/log.h"
#include "kits/scripting/actions.h"
#include "support/pedestrian_world.h"

namespace {

using pedtest::AIBehaviour;
using pedtest::PedestrianWorld;
using testsupport::Note;

class PedestrianNodes : public PedestrianWorld {
 protected:
  // A list on an object of its own: walk the pedestrian to the goal, then record "after".
  scripting::Actions& Errand(AIBehaviour& ped, engine::SceneObject& goal, bool wait) {
    auto& list = world.CreateObject("Errand").AddComponent<scripting::Actions>();
    auto move = std::make_unique<AIAgentMoveToTarget>();
    move->m_AgentBehaviour = scripting::ObjectField::Pick(&ped.object());
    move->m_Target = scripting::ObjectField::Pick(&goal);
    move->m_WaitToComplete = wait;
    list.instructions.instructions.push_back(std::move(move));
    auto after = std::make_unique<Note>();
    after->tag = "after";
    list.instructions.instructions.push_back(std::move(after));
    return list;
  }
};

TEST_F(PedestrianNodes, MoveToTargetHoldsItsListUntilArrivalOnlyWhenAskedTo) {
  Build();
  auto& goal = world.CreateObject("Goal");
  goal.transform().SetPosition({4, 0, -4});
  const std::vector<std::string> after = {"after"};

  AIBehaviour& waiting = Walker({-4, 0, -4});
  waiting.CancelCalls("Wander");
  Errand(waiting, goal, true).Start(scripting::Args());
  Seconds(1);
  EXPECT_TRUE(Note::Heard().empty());  // walking, and the list waits with it
  EXPECT_FALSE(waiting.isMovementComplete);
  ASSERT_TRUE(Within(20, [&] { return !Note::Heard().empty(); }));
  EXPECT_TRUE(waiting.isMovementComplete);
  EXPECT_LT(glm::distance(waiting.transform().position(), goal.transform().position()), 0.6f);
  EXPECT_EQ(Note::Heard(), after);

  // Not asked to wait: the next instruction runs at once, while the pedestrian sets off.
  Note::Heard().clear();
  goal.transform().SetPosition({-4, 0, 4});
  AIBehaviour& going = Walker({4, 0, 4});
  going.CancelCalls("Wander");
  Errand(going, goal, false).Start(scripting::Args());
  EXPECT_EQ(Note::Heard(), after);
  EXPECT_FALSE(going.isMovementComplete);
  EXPECT_TRUE(Within(20, [&] { return going.isMovementComplete; }));

  // A pedestrian destroyed on the way never arrives: its wait goes with it, and the list stays
  // where it was, without an error and without reading the pedestrian after it has gone.
  Note::Heard().clear();
  AIBehaviour& doomed = Walker({-4, 0, 4});
  doomed.CancelCalls("Wander");
  Errand(doomed, goal, true).Start(scripting::Args());
  world.Destroy(doomed.object());
  {
    engine::LogCapture log;
    Seconds(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
  EXPECT_TRUE(Note::Heard().empty());

  // Nobody to walk is a scene fault: it ends the run with its error, and the list goes no further.
  auto& nobody = world.CreateObject("Nobody");
  auto& errand = Errand(waiting, goal, false);
  auto* move = static_cast<AIAgentMoveToTarget*>(errand.instructions.instructions[0].get());
  move->m_AgentBehaviour = scripting::ObjectField::Pick(&nobody);
  Note::Heard().clear();
  engine::LogCapture log;
  errand.Start(scripting::Args());
  world.Step(kFrame);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/Nobody has no AIBehaviour"));
  EXPECT_TRUE(Note::Heard().empty());
}

TEST_F(PedestrianNodes, ThePassengerAreaPairDoesNothingAndTravelGoStillNeedsAStandPoint) {
  Build();
  engine::SceneObject& bare = world.CreateObject("Bare");
  const scripting::Args args(&bare);

  IsAIPassengerAreaEmpty empty;
  scripting::ConditionList negated;
  negated.conditions.push_back(std::make_unique<IsAIPassengerAreaEmpty>());
  negated.conditions[0]->negate = true;
  for (engine::SceneObject* area : {&bare, &Point(0).object()}) {
    empty.m_PassengerArea = scripting::ObjectField::Pick(area);
    EXPECT_FALSE(empty.Check(args)) << area->Path();
  }
  EXPECT_TRUE(negated.Check(args));

  AIActivatePassengerArea activate;
  activate.m_AIDestination = scripting::ObjectField::Pick(&bare);
  EXPECT_NO_THROW((void)activate.Run(args));

  AITravelDestinationGo go;
  go.m_AIDestination = scripting::ObjectField::Pick(&Point(1).object());
  EXPECT_NO_THROW((void)go.Run(args));
  go.m_AIDestination = scripting::ObjectField::Pick(&bare);
  EXPECT_THROW((void)go.Run(args), engine::MissingReferenceError);
}

}  // namespace
