// Content: scripts written in scene files, loaded through the object builder, and the faults
// that the loader reports for them.

#include "engine/scene/event.h"
#include "kits/scripting/trigger.h"
#include "kits/scripting/variables.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Content : public ScriptTest {};

TEST_F(Content, ATriggerRunsItsLoadedListWithItsValueFields) {
  // Both conditions must pass for the list to run: Holds answers false and is negated to true, and
  // Quiet answers true. The paths and {Self: } are read from Shop, which carries the trigger.
  Build(R"(
name: Shop
children:
  - name: Counter
components:
  - GlobalVariables:
      variables: [{name: price, number: 7.5}, {name: sign, text: Buka}]
  - Trigger:
      event: OnStart
      conditions:
        - Holds: {value: false, negate: true}
        - Quiet:
      instructions:
        - Probe: {object: ./Counter, number: {Global: price}, text: {Global: sign}, flag: false}
        - Probe: {object: {Self: }, number: {Twice: {of: 2}}, text: Tutup}
)");
  EXPECT_TRUE(Journal().empty());  // OnStart comes with the first frame
  Step();
  // The first Probe reads both global variables, 7.5 and Buka. The second gets Shop from {Self: },
  // 2 * 2 = 4 from Twice, and False from a flag that the content leaves out.
  EXPECT_THAT(Journal(), ElementsAre("Counter|7.5|Buka|False", "Shop|4|Tutup|False"));
}

// The component is put on the third line of a small description, which is why the expected
// position is the same for all cases.
TEST_F(Content, FaultsAreReportedWithTheirLine) {
  struct Case {
    const char* component;
    const char* fault;
  };
  // A type can be registered and still be refused for its place: Record is known, yet it is
  // neither a Condition in a conditions list nor a source for a number.
  const Case cases[] = {
      {"Trigger: {instructions: [{Nope: }]}", "unknown type \"Nope\""},
      {"Trigger: {instructions: [{Holds: }]}", "Holds is not a Instruction"},
      {"Trigger: {conditions: [{Record: }]}", "Record is not a Condition"},
      {"Trigger: {instructions: {Record: }}", "expected a list of instructions, found a map"},
      {"Trigger: {event: OnLanding}", "expected one of OnStart OnEnable OnCall"},
      {"Trigger: {instructions: [{Record: {label: x}}]}", "Record has no field \"label\""},
      {"FieldHolder: {object: {Self: x}}", "{Self: } takes nothing"},
      {"FieldHolder: {object: {Global: }}", "{Global: name} needs the variable's name"},
      {"FieldHolder: {number: {Nope: }}",
       "unknown source \"Nope\": expected a number, {Global: name} or a NumberGetter"},
      {"FieldHolder: {number: {Record: }}", "unknown source \"Record\""},
      {"FieldHolder: {number: abc}", "expected a number, found \"abc\""},
      {"FieldHolder: {flag: {Global: a, Self: }}",
       "expected true or false, {Global: name} or a BoolGetter, found a map"},
      {"FieldHolder: {textOut: name}", "expected {Global: name} or a TextSetter, found a single value"},
      {"FieldHolder: {object: /Nowhere}", "no object at \"/Nowhere\""},
      {"GlobalVariables: {variables: [{name: a, number: 1, text: b}]}", "a variable has one kind"},
      {"GlobalVariables: {variables: [{number: 1}]}", "a variable needs a name"},
      {"GlobalVariables: {variables: [{name: a}]}", "a variable needs its kind"},
      {"ListVariables: {values: [{colour: red}]}", "expected a value written as"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // BuildFaults returns the diagnostics as text and does not fail the test on them, as Build
    // would.
    const std::string faults = BuildFaults(std::string("name: Bad\ncomponents:\n  - ") + c.component + "\n");
    EXPECT_THAT(faults, HasSubstr(std::string("test.yaml:3: ") + c.fault));
  }
}

// A component whose event content can bind, as a button's click would.
class Pinger : public engine::Component {
  KORVANI_TYPE(Pinger, engine::Component, onPing)

 public:
  engine::Event<> onPing;
};

TEST_F(Content, TriggersFireOnTheirOwnEvent) {
  // The fixture's registry does not hold this type, so it has to be added before the content that
  // names it is built.
  types.Add<Pinger>();
  // Lamp's triggers are used by index further down, so their order here matters: 0 is OnEnable, 1
  // OnStart, 2 OnCall, and 3 the one whose condition is false.
  Build(R"(
name: Hall
children:
  - name: Lamp
    components:
      - Trigger: {event: OnEnable, instructions: [{Record: {tag: enable}}]}
      - Trigger: {event: OnStart, instructions: [{Record: {tag: start}}]}
      - Trigger: {event: OnCall, instructions: [{Record: {tag: call}}]}
      - Trigger: {event: OnStart, conditions: [{Holds: {value: false}}], instructions: [{Record: {tag: barred}}]}
components:
  - Pinger:
      onPing: [{object: ./Lamp, component: Trigger, operation: Fire}]
)");
  // Build awakens what it makes, so OnEnable has fired before any frame is stepped, while OnStart
  // is still to come.
  EXPECT_THAT(Journal(), ElementsAre("enable"));
  Step();
  EXPECT_THAT(Journal(), ElementsAre("enable", "start"));

  Journal().clear();
  engine::SceneObject& lamp = *world->Find("/Hall/Lamp");
  // Switching the object off and on enables its components again, which fires OnEnable a second
  // time.
  lamp.SetActive(false);
  lamp.SetActive(true);
  Step();
  EXPECT_THAT(Journal(), ElementsAre("enable"));  // OnStart comes once

  // The event binds to the first Trigger of the object, whatever its own event.
  Journal().clear();
  auto triggers = lamp.GetComponents<scripting::Trigger>();
  // This reaches triggers[0], the OnEnable one, and records "enable".
  world->Find("/Hall")->GetComponent<Pinger>()->onPing.Invoke();
  triggers[2]->Fire();
  // A disabled trigger ignores even a direct Fire, so "start" is missing from the journal below.
  triggers[1]->SetEnabled(false);
  triggers[1]->Fire();
  EXPECT_THAT(Journal(), ElementsAre("enable", "call"));
}

TEST_F(Content, AnOnDisableTriggerFiresAsItsObjectGoesInactiveAndAsTheSceneCloses) {
  Build(R"(
name: Hall
children:
  - name: Lamp
    components:
      - Trigger: {event: OnDisable, instructions: [{Record: {tag: off}}]}
)");
  Step();
  EXPECT_TRUE(Journal().empty());
  engine::SceneObject& lamp = *world->Find("/Hall/Lamp");
  // The list runs inside this call, as the journal is checked with no Step between.
  lamp.SetActive(false);
  EXPECT_THAT(Journal(), ElementsAre("off"));
  // The lamp has to be active again, or closing the scene would have nothing to switch off.
  // Clearing the journal then separates the second "off" from the first.
  lamp.SetActive(true);
  Step();
  Journal().clear();
  world->Unload();
  EXPECT_THAT(Journal(), ElementsAre("off")) << "closing switches everything off first";
}

}  // namespace
}  // namespace scripting_test
