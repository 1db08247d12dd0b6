// The node catalogue as the scene tool prints it, and the text forms captions are made of.

#include "kits/scripting/catalogue.h"

#include "engine/scene/register.h"
#include "kits/scripting/register.h"
#include "kits/scripting/trigger.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

using ::testing::HasSubstr;

// ScriptTest's constructor has already filled its own registry with the kit's types and the test
// nodes. The tests of this class pass the second registry instead, so a listing made from it can
// be compared as a whole.
class Catalogue : public ScriptTest {
 protected:
  // Only the kit's types: the test nodes above have no catalogue entries, but keep them out.
  Catalogue() {
    engine::RegisterSceneTypes(kitOnly);
    scripting::RegisterScriptingTypes(kitOnly);
  }
  engine::TypeRegistry kitOnly;
};

// The whole listing is compared, so a node added to the kit, retitled or moved to another category
// changes the expected text. A line is the type name, the title and the category path, split by
// tabs. The lines follow the path and not the kind of node: the condition under "Math/" stands
// between the instructions under "Logic/" and "Scenes/".
TEST_F(Catalogue, ListsEveryNodeOnALineByCategory) {
  EXPECT_EQ(scripting::CatalogueListing(kitOnly),
            "InstructionSetActive\tSet Active\tApplication/Set Active\n"
            "InstructionSetAllActiveFomList\tSet all Active from List\tApplication/Set all Active from List\n"
            "InstructionCameraChangeShot\tChange Shot\tCameras/Change Shot\n"
            "InstructionLogicCheckConditionsExecuteElse\tCheck Conditions and Branch to Alternative Instructions\t"
            "Logic/Check Conditions and execute, else execute remaining instructions\n"
            "InstructionLogicCheckConditionsElse\tCheck Conditions with Else\tLogic/Check Conditions with Else\n"
            "ConditionMathCompareNumbers\tCompare Numbers\tMath/Compare Numbers\n"
            "InstructionLoadScene\tLoad Scene\tScenes/Load Scene\n"
            "InstructionTimeWait\tWait\tTime/Wait\n");
}

TEST_F(Catalogue, DescribesOneNodeWithItsDefaults) {
  // An entry opens with the node's line from the listing. A setting then takes two lines: its
  // name, accepted forms and default, and below that its description, indented further.
  EXPECT_EQ(scripting::CatalogueEntry(kitOnly, "InstructionLogicCheckConditionsElse"),
            "InstructionLogicCheckConditionsElse\tCheck Conditions with Else\tLogic/Check Conditions with Else\n"
            "kind: instruction\n"
            "description: If any of the Conditions list is false it early exits and executes another Actions\n"
            "keywords: Execute, Call, Check, Evaluate\n"
            "icon: condition mark, green, arrow-right overlay\n"
            "settings:\n"
            "  m_Conditions (a list of conditions) = (empty)\n"
            "    List of Conditions that can evaluate to true or false\n"
            "  m_Else (the path of an object with Actions) = None\n"
            "    Actions object that is executed if the Conditions return false\n"
            "caption: (none)\n");

  // An absent entry becomes an empty text here, so the checks below would fail with a message
  // instead of reading an empty optional.
  const std::string setActive = scripting::CatalogueEntry(kitOnly, "InstructionSetAllActiveFomList").value_or("");
  EXPECT_THAT(setActive, HasSubstr("description: Changes the active state of all game objects of the targeted list\n"));
  EXPECT_THAT(setActive, HasSubstr("keywords: Component, Behaviour, Script, Activate, Deactivate, Enable, Disable\n"));
  EXPECT_THAT(setActive, HasSubstr("icon: solid cube, yellow, arrow-right overlay\n"));
  EXPECT_THAT(setActive, HasSubstr("  m_ListVariable (the object of a ListVariables, as an object field) = (none)\n"));
  EXPECT_THAT(setActive, HasSubstr("  m_SetActive (true or false, {Global: name} or a BoolGetter) = True\n"));
  EXPECT_THAT(setActive, HasSubstr("caption: Set all Active from List\n"));

  const std::string branch =
      scripting::CatalogueEntry(kitOnly, "InstructionLogicCheckConditionsExecuteElse").value_or("");
  EXPECT_THAT(branch, HasSubstr("keywords: Execute, Call, Check, Evaluate, Else, Branch\n"));
  EXPECT_THAT(branch,
              HasSubstr("description: Based on conditions it either branches to the attached instructions or to "
                        "the instructions thereafter\n"));

  EXPECT_EQ(scripting::CatalogueEntry(kitOnly, "Trigger"), std::nullopt);  // a component, not a node
  // An unregistered name gets the same answer as a registered type that is not a node, so a caller
  // cannot tell the two apart by the result.
  EXPECT_EQ(scripting::CatalogueEntry(kitOnly, "Nope"), std::nullopt);
}

TEST(CaptionText, GivesEachSettingItsTextForm) {
  EXPECT_EQ(scripting::Compose("Add Money + {0}", 250.0), "Add Money + 250");
  EXPECT_EQ(scripting::Compose("Lock Interaction {0}", true), "Lock Interaction True");
  // A number takes a short decimal form, 0.1 without its binary tail, and a large one an exponent
  // with a capital E and a plus sign.
  EXPECT_EQ(scripting::Compose("{0} {1}", 0.1, 1e20), "0.1 1E+20");
  EXPECT_EQ(scripting::Compose("{0}", scripting::TriggerEvent::OnCall), "OnCall");
  // An empty asset reference adds no text, and the spaces on both sides of the placeholder stay,
  // which leaves two at the end.
  EXPECT_EQ(scripting::Compose("Add {0} ", engine::AssetRef<engine::Template>()), "Add  ");
  // Placeholders choose their argument by index: {1} puts "a" first although it is passed last.
  EXPECT_EQ(scripting::Compose("{1}{0}", std::string("b"), "a"), "ab");
}

TEST(SettingLabel, IsTheFieldNameAsTheEditorShowsIt) {
  // The "m_" prefix goes and a space comes before the inner capital.
  EXPECT_EQ(scripting::SettingLabel("m_ConditionalInstructions"), "Conditional Instructions");
  EXPECT_EQ(scripting::SettingLabel("m_Else"), "Else");
  EXPECT_EQ(scripting::SettingLabel("negate"), "Negate");
  // Neighbouring capitals stay together, so this does not become "I D".
  EXPECT_EQ(scripting::SettingLabel("m_ID"), "ID");
}

}  // namespace
}  // namespace scripting_test
