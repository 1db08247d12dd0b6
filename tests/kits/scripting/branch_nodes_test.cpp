// The branch nodes, the set-active node and the wait: what runs, where the surrounding list goes on, and
// their captions.

#include "engine/base/log.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/nodes/check_conditions.h"
#include "kits/scripting/nodes/set_all_active_from_list.h"
#include "kits/scripting/nodes/wait.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

using ::testing::ElementsAreArray;

// One row of the branch test. node is YAML text spliced into the list, and the two vectors are the
// whole journal as it stands right after Start and again three frames later.
struct BranchCase {
  const char* name;
  const char* node;                     // the middle entry of [before, node, after]
  std::vector<std::string> atOnce;      // before any frame
  std::vector<std::string> afterwards;  // once every wait is over
};

class Branch : public ScriptTest, public ::testing::WithParamInterface<BranchCase> {};

// Each branch waits a frame before it records, so that "atOnce" shows the list held.
const BranchCase kBranchCases[] = {
    {"ElseHolds",
     "InstructionLogicCheckConditionsElse: {m_Conditions: [{Holds: {value: true}}], m_Else: /ElseList}",
     {"before", "after"},
     {"before", "after"}},
    {"ElseEmptyConditionsHold",
     "InstructionLogicCheckConditionsElse: {m_Else: /ElseList}",
     {"before", "after"},
     {"before", "after"}},
    {"ElseFailsWithoutElse",
     "InstructionLogicCheckConditionsElse: {m_Conditions: [{Holds: {value: true}}, {Holds: {value: false}}]}",
     {"before"},
     {"before"}},
    {"ElseFailsRunsElseThenEnds",
     "InstructionLogicCheckConditionsElse: {m_Conditions: [{Holds: {value: false}}], m_Else: /ElseList}",
     {"before"},
     {"before", "else"}},
    {"NegatedEntryFlipsTheAnswer",
     "InstructionLogicCheckConditionsElse: {m_Conditions: [{Holds: {value: true, negate: true}}]}",
     {"before"},
     {"before"}},
    {"ExecuteHoldsRunsBranchThenEnds",
     "InstructionLogicCheckConditionsExecuteElse: {m_Conditions: [{Holds: {value: true}}], m_ConditionalInstructions: "
     "[{WaitFrames: {frames: 1}}, {Record: {tag: branch}}]}",
     {"before"},
     {"before", "branch"}},
    {"ExecuteEmptyConditionsRunBranch",
     "InstructionLogicCheckConditionsExecuteElse: {m_ConditionalInstructions: [{WaitFrames: {frames: 1}}, {Record: "
     "{tag: branch}}]}",
     {"before"},
     {"before", "branch"}},
    {"ExecuteFailsGoesOn",
     "InstructionLogicCheckConditionsExecuteElse: {m_Conditions: [{Holds: {value: false}}], m_ConditionalInstructions: "
     "[{Record: {tag: branch}}]}",
     {"before", "after"},
     {"before", "after"}},
    {"ExecuteHoldsWithNoInstructionsEnds", "InstructionLogicCheckConditionsExecuteElse: {}", {"before"}, {"before"}},
};

// Builds /ElseList first so that a node can name it by path, then a Host whose list records
// "before", runs the node and records "after". When a condition is false and m_Else is set, the
// journal holds "before" at once; ElseList waits its frame and adds "else", and "after" stays out
// because the Host's list has ended.
TEST_P(Branch, RunsTheRightInstructionsAndEndsTheListWhenItBranches) {
  const BranchCase& c = GetParam();
  Build(R"(
name: ElseList
components:
  - Actions: {instructions: [{WaitFrames: {frames: 1}}, {Record: {tag: else}}]}
)");
  auto* list = Build(std::string(R"(
name: Host
components:
  - Actions:
      instructions:
        - Record: {tag: before}
        - )") + c.node +
                     R"(
        - Record: {tag: after}
)")
                   .GetComponent<scripting::Actions>();
  list->Start(scripting::Args(&list->object()));
  EXPECT_THAT(Journal(), ElementsAreArray(c.atOnce));
  // Three frames outlast the one-frame waits in the branches, so a list that went on after its
  // branch would have recorded "after" by now.
  Step(3);
  EXPECT_THAT(Journal(), ElementsAreArray(c.afterwards));
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Branch, ::testing::ValuesIn(kBranchCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CaptionCase {
  const char* conditions;
  const char* caption;
};

class BranchCaption : public ScriptTest, public ::testing::WithParamInterface<CaptionCase> {};

// Puts the same conditions into both kinds of branch node, since both must give the same caption.
TEST_P(BranchCaption, SummarisesTheConditionList) {
  auto* list = Build(std::string(R"(
name: Host
components:
  - Actions:
      instructions:
        - InstructionLogicCheckConditionsElse: {m_Conditions: )") +
                     GetParam().conditions + R"(}
        - InstructionLogicCheckConditionsExecuteElse: {m_Conditions: )" +
                     GetParam().conditions + R"(}
)")
                   .GetComponent<scripting::Actions>();
  for (auto& node : list->instructions.instructions) EXPECT_EQ(scripting::DisplayCaption(*node), GetParam().caption);
}

// An empty list reads "(none)"; a single condition is described after "Check", with "(unknown)"
// standing in for null and for Quiet; two are given as a count, even though the first could be
// described.
INSTANTIATE_TEST_SUITE_P(Cases, BranchCaption,
                         ::testing::Values(CaptionCase{"[]", "(none)"},
                                           CaptionCase{"[{Holds: {value: false}}]", "Check Holds False"},
                                           CaptionCase{"[{Quiet: }]", "Check (unknown)"},
                                           CaptionCase{"[null]", "Check (unknown)"},
                                           CaptionCase{"[{Holds: }, {Quiet: }]", "Check 2 Conditions"}));

class SetAllActive : public ScriptTest {
 protected:
  // Lamps A, B and C, a fourth lamp that is destroyed before the run, and a list that holds
  // them with a number, a text and an empty entry between.
  void SetUp() override {
    Build(R"(
name: Street
children:
  - {name: A}
  - {name: B, active: false}
  - {name: C}
  - {name: Gone}
components:
  - ListVariables:
      values: [{object: ./A}, {number: 3}, {object: ./B}, null, {object: ./Gone}, {text: A}, {object: ./C}]
)");
    // Destroyed after Build, so that ./Gone names a real object when the list is read and the
    // entry outlives it; the Step lets a frame pass before the test body runs.
    world->Destroy(*world->Find("/Street/Gone"));
    Step();
  }
  // In the order A, B, C. After SetUp this is {true, false, true}, so switching on and switching
  // off both have something to change.
  std::vector<bool> States() {
    return {world->Find("/Street/A")->activeSelf(), world->Find("/Street/B")->activeSelf(),
            world->Find("/Street/C")->activeSelf()};
  }
  // Builds a new Host for the node and starts its list at once. The Record behind the node shows
  // whether the list went on: the journal gains "after" if it did.
  void Run(const std::string& node) {
    auto* list = Build("{name: Host, components: [{Actions: {instructions: [" + node + ", {Record: {tag: after}}]}}]}")
                     .GetComponent<scripting::Actions>();
    list->Start(scripting::Args(&list->object()));
  }
};

TEST_F(SetAllActive, SwitchesEveryObjectOfTheListAndSkipsTheRest) {
  // C is the last entry, so it changes just when the number, the null, the destroyed lamp and the
  // text before it are passed over without ending the run.
  Run("{InstructionSetAllActiveFomList: {m_ListVariable: /Street, m_SetActive: false}}");
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  Run("{InstructionSetAllActiveFomList: {m_ListVariable: /Street}}");  // m_SetActive is true by default
  EXPECT_EQ(States(), (std::vector<bool>{true, true, true}));
  EXPECT_THAT(Journal(), ElementsAreArray({"after", "after"}));
}

TEST_F(SetAllActive, SetActiveSwitchesTheOneObjectItNamesAndAFieldNamingNoneIsAFault) {
  // B was off and goes on, A was on and goes off, C is not named and keeps its state.
  Run("{InstructionSetActive: {m_GameObject: /Street/B}}");  // on by default
  Run("{InstructionSetActive: {m_GameObject: /Street/A, m_Active: false}}");
  EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
  EXPECT_THAT(Journal(), ElementsAreArray({"after", "after"}));
  engine::LogCapture log;
  Run("{InstructionSetActive: {m_Active: false}}");
  EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SetAllActive, ACollectorWithoutAListEndsTheRunBeforeAnythingChanges) {
  // An object without a ListVariables, the running object (which has none), an empty collector.
  for (const char* collector : {"/Street/A", "{Self: }", "null"}) {
    SCOPED_TRACE(collector);
    // The world is shared by the three rounds, so the journal is cleared; the lamps are not reset,
    // and must still be as SetUp left them.
    Journal().clear();
    engine::LogCapture log;
    Run(std::string("{InstructionSetAllActiveFomList: {m_ListVariable: ") + collector + ", m_SetActive: false}}");
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
}

}  // namespace
}  // namespace scripting_test

namespace scripting_test {
namespace {

// A wait holds its list for game time, and a wait of nothing still lets one frame pass.
TEST_F(ScriptTest, WaitHoldsTheListForItsSeconds) {
  auto* list = Build(R"(
name: Host
components:
  - Actions:
      instructions:
        - Record: {tag: before}
        - InstructionTimeWait: {m_Seconds: 0.5}
        - Record: {tag: half}
        - InstructionTimeWait: {m_Seconds: 0}
        - Record: {tag: after}
)")
                   .GetComponent<scripting::Actions>();
  list->Start(scripting::Args(&list->object()));
  EXPECT_THAT(Journal(), ElementsAreArray({"before"}));
  Step(20);  // 0.4 s
  EXPECT_THAT(Journal(), ElementsAreArray({"before"}));
  // Counts on from the 20 frames already stepped. The limit of 40 ends the loop if "half" is not
  // recorded, so the check below fails instead of hanging.
  int frames = 20;
  while (Journal().size() < 2 && frames < 40) Step(), ++frames;
  EXPECT_EQ(frames, 25);  // 0.5 s of 0.02 s frames
  EXPECT_THAT(Journal(), ElementsAreArray({"before", "half"}));
  // The zero wait follows "half" directly, yet the journal still lacked "after" when that frame
  // ended; one more frame has to release it.
  Step(1);
  EXPECT_THAT(Journal(), ElementsAreArray({"before", "half", "after"}));
  // Entry 1 is the half-second wait; entry 0 is the first Record.
  EXPECT_EQ(scripting::DisplayCaption(*list->instructions.instructions[1]), "Wait 0.5 s");
}

}  // namespace
}  // namespace scripting_test
