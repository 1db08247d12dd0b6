// Value and setter fields: what each source resolves to against a record, how it describes
// itself, and the faults of global variables.

#include "kits/scripting/actions.h"
#include "kits/scripting/variables.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

// Builds a small scene with four global variables, then makes holder objects from YAML snippets
// and checks what their fields read, write and say of themselves. SetUp runs before each test, so
// a test may change a global or destroy the crate without touching the next one. Holder turns a
// snippet into an awakened component, Resolved reads its value fields against args, and Described
// formats the same fields without any record. The record holds two objects, Runner and Aim, which
// the sources Self and Target resolve to.
class Fields : public ScriptTest {
 protected:
  void SetUp() override {
    Build(R"(
name: Scene
children:
  - {name: Crate}
  - name: Globals
    active: false
    components:
      - GlobalVariables:
          variables:
            - {name: score, number: 12}
            - {name: open, bool: true}
            - {name: greeting, text: Halo}
            - {name: door, object: /Scene/Crate}
)");
    args = scripting::Args(&world->CreateObject("Runner"), &world->CreateObject("Aim"));
  }
  // Each call adds one more Holder under /Scene, so a relative path such as ../Crate climbs to the
  // scene and down to its child.
  FieldHolder& Holder(const std::string& fields) {
    engine::SceneObject& scene = *world->Find("/Scene");
    engine::Diagnostics diagnostics;
    engine::ObjectBuilder builder(*world, diagnostics);
    engine::SceneObject* made =
        builder.Build(ParseYaml("{name: Holder, components: [{FieldHolder: " + fields + "}]}"), &scene.transform());
    // The error check stands after this step, so whatever building or resolving put into
    // diagnostics fails the test with its text.
    builder.ResolveReferences();
    EXPECT_FALSE(diagnostics.HasErrors()) << diagnostics.Text();
    builder.Awaken();
    return *made->GetComponent<FieldHolder>();
  }
  // An object that resolves to null shows as a dash, so an empty holder gives -|0||True: no
  // object, number 0, empty text and a flag that defaults to true.
  std::string Resolved(const FieldHolder& h) {
    engine::SceneObject* o = h.object.Get(args);
    return (o ? o->name() : "-") + "|" + scripting::CaptionText(h.number.Get(args)) + "|" + h.text.Get(args) + "|" +
           scripting::CaptionText(h.flag.Get(args));
  }
  // Takes no record, so it shows the source and not its value: {Global: score} reads as Global
  // score here and as 12 in Resolved.
  static std::string Described(const FieldHolder& h) {
    return scripting::Compose("{0}|{1}|{2}|{3}", h.object, h.number, h.text, h.flag);
  }
  // Hands out a reference, so a test can overwrite the variable in place and later field reads see
  // the change.
  scripting::Variable& Global(const char* name) { return scripting::GlobalVariables::Require(*world, name); }

  scripting::Args args;
};

TEST_F(Fields, EverySourceResolvesAgainstTheRecordAndDescribesItself) {
  struct Case {
    const char* fields;
    const char* resolved;
    const char* described;
  };
  // The nested source works from the inside out: Global score gives 12 and Twice makes it 24,
  // while the description reads Twice Global score.
  const Case cases[] = {
      {"{}", "-|0||True", "(none)|0||True"},
      {"{object: ../Crate, number: 2.5, text: Halo, flag: false}", "Crate|2.5|Halo|False", "Crate|2.5|Halo|False"},
      {"{object: {Object: /Scene/Crate}, text: ''}", "Crate|0||True", "Crate|0||True"},
      {"{object: {Self: }, number: {Global: score}, text: {Global: greeting}, flag: {Global: open}}",
       "Runner|12|Halo|True", "Self|Global score|Global greeting|Global open"},
      {"{object: {Target: }, number: {Twice: {of: {Global: score}}}}", "Aim|24||True",
       "Target|Twice Global score||True"},
      {"{object: {Global: door}, number: -0.125}", "Crate|-0.125||True", "Global door|-0.125||True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    FieldHolder& holder = Holder(c.fields);
    EXPECT_EQ(Resolved(holder), c.resolved);
    EXPECT_EQ(Described(holder), c.described);
  }
}

TEST_F(Fields, ResolvingHappensOnEveryRead) {
  FieldHolder& holder = Holder("{object: {Global: door}, number: {Global: score}}");
  EXPECT_EQ(holder.number.Get(args), 12);
  // The holder is not rebuilt, so a field that had kept the 12 from its first read would fail the
  // next check.
  Global("score").value = 40.0;
  EXPECT_EQ(holder.number.Get(args), 40);
  world->Destroy(*world->Find("/Scene/Crate"));
  // The read comes after one step, so null is expected from the next frame on, not within the
  // frame of the Destroy call.
  Step();
  EXPECT_EQ(holder.object.Get(args), nullptr);  // the variable still names it, but it is gone
}

// Null has three causes here: the object lacks the component, the field is unset, or Self is read
// from an empty record. The last case also names the type at run time instead of as a template
// argument.
TEST_F(Fields, AnObjectFieldFindsAComponentOnItsObjectOrNone) {
  EXPECT_NE(Holder("{object: ../Globals}").object.GetComponent<scripting::GlobalVariables>(args), nullptr);
  EXPECT_EQ(Holder("{object: ../Globals}").object.GetComponent<scripting::Actions>(args), nullptr);
  EXPECT_EQ(Holder("{}").object.GetComponent<scripting::GlobalVariables>(args), nullptr);
  EXPECT_EQ(
      Holder("{object: {Self: }}").object.GetComponent(scripting::Args(), scripting::GlobalVariables::StaticType()),
      nullptr);
}

TEST_F(Fields, SettersWriteToTheirDestination) {
  FieldHolder& holder =
      Holder("{numberOut: {Global: score}, textOut: {RenameObject: {object: {Target: }}}, flagOut: {Global: open}}");
  holder.numberOut.Set(5, args);
  holder.textOut.Set("Door", args);
  holder.flagOut.Set(false, args);
  EXPECT_EQ(std::get<double>(Global("score").value), 5);
  EXPECT_EQ(args.target->name(), "Door");
  EXPECT_EQ(std::get<bool>(Global("open").value), false);
  // Setters can be read back: RenameObject answers with the object's present name, Global with the
  // variable's value.
  EXPECT_EQ(holder.textOut.Get(args), "Door");
  EXPECT_EQ(holder.numberOut.Get(args), 5);
  EXPECT_EQ(scripting::Compose("{0}; {1}; {2}", holder.numberOut, holder.textOut, scripting::TextOutput()),
            "Global score; RenameObject; (none)");
}

TEST_F(Fields, GlobalsOfAnotherKindOrUndeclaredAreFaults) {
  // Returns the text of what act throws, or "no error" if it returns normally, so one comparison
  // checks both that a fault occurs and what it says.
  auto message = [](auto&& act) {
    try {
      act();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // Holder expects no errors, so a global of the wrong kind passes the build; the fault comes only
  // when the field is read or written.
  FieldHolder& wrongKind = Holder("{number: {Global: greeting}, numberOut: {Global: greeting}}");
  EXPECT_EQ(message([&] { wrongKind.number.Get(args); }), "global variable \"greeting\" holds a text, not a number");
  EXPECT_EQ(message([&] { wrongKind.numberOut.Set(1, args); }),
            "global variable \"greeting\" holds a text, not a number");
  // The refused write must leave the old text in place.
  EXPECT_EQ(std::get<std::string>(Global("greeting").value), "Halo");

  FieldHolder& undeclared = Holder("{object: {Global: nope}, textOut: {Global: nope}}");
  EXPECT_EQ(message([&] { undeclared.object.Get(args); }), "no global variable \"nope\" is declared in this scene");
  EXPECT_EQ(message([&] { undeclared.textOut.Set("x", args); }),
            "no global variable \"nope\" is declared in this scene");
  // The snippet never mentions numberOut, so it has no destination, and writing to it throws
  // instead of dropping the value.
  EXPECT_EQ(message([&] { undeclared.numberOut.Set(1, args); }), "a setter field has no destination to write to");
}

}  // namespace
}  // namespace scripting_test
