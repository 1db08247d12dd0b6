// Runs of instruction lists: waiting, positions, faults and owners that go away.

#include "engine/base/log.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/nodes/check_conditions.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ListRun : public ScriptTest {};

TEST_F(ListRun, AWaitingInstructionHoldsTheListWhichThenGoesOn) {
  auto* actions = Build(R"(
name: Host
components:
  - Actions:
      instructions:
        - Record: {tag: a}
        - WaitFrames: {frames: 2}
        - Record: {tag: b}
)")
                      .GetComponent<scripting::Actions>();
  actions->Start(scripting::Args(&actions->object()));
  EXPECT_THAT(Journal(), ElementsAre("a"));
  Step();
  EXPECT_THAT(Journal(), ElementsAre("a"));
  Step();
  EXPECT_THAT(Journal(), ElementsAre("a", "b"));
  EXPECT_EQ(world->scheduler().RoutineCount(), 0u);
}

TEST_F(ListRun, TwoRunsOfOneListKeepTheirOwnPlace) {
  auto* actions = Build(R"(
name: Host
components:
  - Actions:
      instructions:
        - Record: {tag: a}
        - WaitFrames: {frames: 1}
        - Record: {tag: b}
)")
                      .GetComponent<scripting::Actions>();
  actions->Start(scripting::Args(&actions->object()));
  actions->Start(scripting::Args(&actions->object()));  // while the first waits
  Step();
  EXPECT_THAT(Journal(), ElementsAre("a", "a", "b", "b"));
}

TEST_F(ListRun, AnEmptyEntryIsSkipped) {
  auto* actions = Build(R"(
name: Host
components:
  - Actions: {instructions: [{Record: {tag: a}}, null, {Record: {tag: b}}]}
)")
                      .GetComponent<scripting::Actions>();
  actions->Start(scripting::Args(&actions->object()));
  EXPECT_THAT(Journal(), ElementsAre("a", "b"));
}

// Awaits a task and keeps what it threw, so a test can look at a node's run from outside.
engine::Task<> Catching(engine::Task<> inner, std::shared_ptr<std::string> error) {
  try {
    co_await inner;
  } catch (const std::exception& e) {
    *error = e.what();
  }
}

// A branch whose own list fails: the outer run ends there with the error, and the branch never
// moves the outer list's position.
TEST_F(ListRun, AFailingBranchEndsTheOuterRunAndLeavesItsPositionAlone) {
  const char* branches[] = {
      R"(InstructionLogicCheckConditionsExecuteElse:
           m_ConditionalInstructions: [{Record: {tag: in}}, {WaitFrames: {frames: 1}}, {Fail: {message: broken}}])",
      R"(InstructionLogicCheckConditionsElse:
           m_Conditions: [{Holds: {value: false}}]
           m_Else: /Elsewhere)",
  };
  Build(R"(
name: Elsewhere
components:
  - Actions:
      instructions: [{Record: {tag: in}}, {WaitFrames: {frames: 1}}, {Fail: {message: broken}}]
)");
  for (const char* branch : branches) {
    SCOPED_TRACE(branch);
    Journal().clear();
    engine::LogCapture log;
    auto* outer = Build(std::string(R"(
name: Outer
components:
  - Actions:
      instructions:
        - )") + branch + R"(
        - Record: {tag: after}
)")
                      .GetComponent<scripting::Actions>();
    outer->Start(scripting::Args(&outer->object()));
    Step(3);
    EXPECT_THAT(Journal(), ElementsAre("in"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/Outer (Actions): broken")) << log.Lines().size();

    // The node on its own, handed a position as a list would.
    Journal().clear();
    scripting::Args args(&outer->object());
    args.position = std::make_shared<scripting::ListPosition>(scripting::ListPosition{5});
    auto error = std::make_shared<std::string>();
    outer->RunScript(Catching(outer->instructions.instructions[0]->Run(args), error));
    Step(3);
    EXPECT_EQ(*error, "broken");
    EXPECT_EQ(args.position->next, 5);
    world->Destroy(outer->object());
    Step();
  }
}

TEST_F(ListRun, ARunIsNeverResumedOnceItsOwnerIsDestroyed) {
  auto* actions = Build(R"(
name: Host
components:
  - Actions:
      instructions: [{Record: {tag: a}}, {WaitFrames: {frames: 2}}, {Record: {tag: b}}]
)")
                      .GetComponent<scripting::Actions>();
  actions->Start(scripting::Args(&actions->object()));
  world->Destroy(actions->object());  // goes at the end of the frame, after the first resume
  Step(3);
  EXPECT_THAT(Journal(), ElementsAre("a"));
  EXPECT_EQ(world->scheduler().RoutineCount(), 0u);
}

// The else list lives on another object; when that object goes during the branch, the run that
// awaits it goes too, instead of resuming into freed nodes.
TEST_F(ListRun, ARunAwaitingAnotherObjectsListEndsWhenThatObjectGoes) {
  Build(R"(
name: ElseHolder
components:
  - Actions: {instructions: [{WaitFrames: {frames: 3}}, {Record: {tag: else}}]}
)");
  auto* outer = Build(R"(
name: Outer
components:
  - Actions:
      instructions:
        - InstructionLogicCheckConditionsElse: {m_Conditions: [{Holds: {value: false}}], m_Else: /ElseHolder}
        - Record: {tag: after}
)")
                    .GetComponent<scripting::Actions>();
  outer->Start(scripting::Args(&outer->object()));
  Step();
  world->Destroy(*world->Find("/ElseHolder"));  // at the end of the next frame, mid-wait
  Step(4);
  EXPECT_THAT(Journal(), IsEmpty());
  EXPECT_EQ(world->scheduler().RoutineCount(), 0u);
}

}  // namespace
}  // namespace scripting_test
