// Schemas: fields load from content with their faults reported, copy, print, and templates
// build with references that point into each copy.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/builder.h"
#include "recorder.h"
#include "support/data.h"

using testdata::List;
using testdata::Map;

namespace {

// Content spells the values with these names, and the fault for a wrong one lists them in this
// order.
KORVANI_ENUM(Weather, Clear, Cloudy, Rain)

struct Stop {
  // A nested record, used as the element of a list, so that loading and faults are also tested one
  // level down.
  std::string label;
  float wait = 0;
  KORVANI_RECORD(Stop, label, wait)
};

// Has one field for each kind of value the loader is tested with.
class Everything : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  double money = 0;
  std::string text;
  Weather weather = Weather::Clear;
  engine::Vec3 offset{0};
  engine::Quat turn{1, 0, 0, 0};
  engine::Color tint;
  std::vector<int> numbers;
  std::vector<Stop> stops;
  engine::Ref<engine::SceneObject> buddy;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<testscene::Recorder> recorder;
  // The names listed here are the keys that content uses, and a fault message quotes the type by
  // its name.
  KORVANI_TYPE(Everything, engine::Component, flag, count, speed, money, text, weather, offset, turn, tint, numbers,
               stops, buddy, anchor, recorder)
};

// Built on first use and kept for the whole run, so the pointer that each world gets stays valid.
engine::TypeRegistry& Types() {
  static engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    r.Add<Everything>();
    r.Add<testscene::Recorder>();
    return r;
  }();
  return registry;
}

// Gives each test, or each case of a table, its own world and an empty list of faults.
struct Built {
  engine::World world{{.types = &Types()}};
  engine::Diagnostics diagnostics;
  // The order matters. Build makes the whole tree first, because a path such as "./Child" may name
  // an object further down; then the references are resolved; the objects awaken last, so their
  // callbacks can find the references filled in.
  engine::SceneObject* Load(const engine::DataNode& description) {
    engine::ObjectBuilder builder(world, diagnostics);
    engine::SceneObject* o = builder.Build(description);
    builder.ResolveReferences();
    builder.Awaken();
    return o;
  }
};

TEST(Schema, LoadsEveryKindOfField) {
  Built b;
  // Scalars are given as text and converted by the type of the field. Of the references, "./Child"
  // and "." start from the object that holds the component, while "Root/Child" starts from the top
  // of the world. The anchor and recorder fields want a component, which is taken from the object
  // the path leads to.
  engine::SceneObject* o = b.Load(Map({
      {"name", "Root"},
      {"components", List({Map({{"Everything", Map({{"flag", "true"},
                                                    {"count", "-3"},
                                                    {"speed", "2.5"},
                                                    {"money", "1e300"},
                                                    {"text", "Warung Bu Sari"},
                                                    {"weather", "Rain"},
                                                    {"offset", List({"1", "2", "3"})},
                                                    {"turn", List({"0", "90", "0"})},
                                                    {"tint", "#ff800080"},
                                                    {"numbers", List({"1", "2"})},
                                                    {"stops", List({Map({{"label", "a"}, {"wait", "1.5"}})})},
                                                    {"buddy", "./Child"},
                                                    {"anchor", "."},
                                                    {"recorder", "Root/Child"}})}})})},
      {"children", List({Map({{"name", "Child"}, {"components", List({Map({{"Recorder", Map({})}})})}})})},
  }));
  // Stops the test here, so that a failed load is reported by its fault lines and not by a row of
  // wrong fields.
  ASSERT_FALSE(b.diagnostics.HasErrors()) << b.diagnostics.Text();
  auto* e = o->GetComponent<Everything>();
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, -3);
  // An exact comparison is fine, since 2.5 has an exact binary form.
  EXPECT_EQ(e->speed, 2.5f);
  EXPECT_EQ(e->money, 1e300);
  EXPECT_EQ(e->text, "Warung Bu Sari");
  EXPECT_EQ(e->weather, Weather::Rain);
  EXPECT_EQ(e->offset, engine::Vec3(1, 2, 3));
  // The angle passes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(engine::EulerFromQuat(e->turn).y, 90.0f, 1e-3f);
  // The second pair of hex digits, 80, is 128, and the channel is stored as 128 / 255, about
  // 0.502.
  EXPECT_NEAR(e->tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(e->numbers, (std::vector<int>{1, 2}));
  ASSERT_EQ(e->stops.size(), 1u);
  EXPECT_EQ(e->stops[0].wait, 1.5f);
  EXPECT_EQ(e->buddy->name(), "Child");
  EXPECT_EQ(&e->anchor->object(), o);
  EXPECT_EQ(e->recorder.get(), o->transform().GetChild(0)->object().GetComponent<testscene::Recorder>());
  EXPECT_EQ(Everything::StaticType().FieldText(*e, "weather"), "Rain");
  // Printing gives "True" with a capital, although content wrote "true".
  EXPECT_EQ(Everything::StaticType().FieldText(*e, "flag"), "True");
  EXPECT_EQ(Everything::StaticType().FieldText(*e, "speed"), "2.5");
}

TEST(Schema, ReportsEveryFaultWithItsPlace) {
  struct Case {
    const char* field;
    // Holds either plain text or a list, so one table can cover both kinds of value.
    testdata::Node value;
    const char* message;
  };
  const Case cases[] = {
      {"nonsense", "1", "Everything has no field \"nonsense\""},
      {"count", "1.5", "expected a whole number, found \"1.5\""},
      {"speed", "fast", "expected a number, found \"fast\""},
      {"flag", "yes please", "expected true or false"},
      {"weather", "Snow", "expected one of Clear Cloudy Rain"},
      {"offset", List({"1", "2"}), "expected a list of 3 numbers"},
      {"tint", "#12345", "expected a colour"},
      {"text", List({"a"}), "expected a text, found a list"},
      {"buddy", "./Nobody", "no object at \"./Nobody\""},
      {"recorder", ".", "\".\" has no Recorder"},
      {"stops", List({Map({{"lable", "x"}})}), "Stop has no field \"lable\""},
  };
  for (const Case& c : cases) {
    Built b;
    // A copy, because the cases are const and the position is set on the node.
    engine::DataNode value = c.value.node;
    value.SetPos({std::make_shared<const std::string>("town.yaml"), 12});
    engine::DataNode fields = engine::DataNode::Map();
    fields.Set(c.field, value);
    b.Load(Map({{"name", "X"}, {"components", List({Map({{"Everything", fields}})})}}));
    // Exactly one line is wanted: a fault must neither be lost nor bring further ones after it.
    ASSERT_EQ(b.diagnostics.Lines().size(), 1u) << c.field << ": " << b.diagnostics.Text();
    EXPECT_NE(b.diagnostics.Lines()[0].find(c.message), std::string::npos) << b.diagnostics.Lines()[0];
    // Faults at a nested place carry their own position; the rest carry the field's.
    if (std::string(c.field) != "stops") {
      // rfind with position 0 finds the text at the very start or not at all, so this tests the
      // prefix.
      EXPECT_EQ(b.diagnostics.Lines()[0].rfind("town.yaml:12: ", 0), 0u);
    }
  }
}

TEST(Schema, UnknownComponentsAndObjectFieldsAreFaultsThatSpareTheRest) {
  Built b;
  b.Load(Map({{"name", "X"},
              {"colour", "red"},
              {"components", List({Map({{"Nonexistent", Map({})}}), Map({{"Recorder", Map({{"value", "4"}})}})})}}));
  // One fault is for the key "colour" and one for the unknown component. The Recorder listed after
  // it still loads with its value of 4.
  EXPECT_EQ(b.diagnostics.Lines().size(), 2u) << b.diagnostics.Text();
  EXPECT_EQ(b.world.Find("/X")->GetComponent<testscene::Recorder>()->value, 4);
}

TEST(Templates, ReferencesInsideATemplatePointIntoEachCopy) {
  engine::World world{{.types = &Types()}};
  engine::Template t;
  t.name = "pair";
  t.description =
      Map({{"name", "Pair"},
           {"components", List({Map({{"Recorder", Map({{"label", "outer"}, {"other", "./Inner"}})}})})},
           {"children",
            List({Map({{"name", "Inner"}, {"components", List({Map({{"Recorder", Map({{"label", "inner"}})}})})}})})}});
  // The journal is shared by the whole process, so lines from earlier tests have to go first.
  testscene::TheJournal().lines.clear();
  engine::SceneObject& a = engine::Instantiate(world, t, engine::Vec3(5, 0, 0), engine::Quat(1, 0, 0, 0));
  // OnCreate and OnEnable ran inside the call.
  EXPECT_TRUE(testscene::TheJournal().Has("outer.create"));
  EXPECT_TRUE(testscene::TheJournal().Has("inner.enable"));
  engine::SceneObject& b = engine::Instantiate(world, t);
  auto* ra = a.GetComponent<testscene::Recorder>();
  auto* rb = b.GetComponent<testscene::Recorder>();
  // The path "./Inner" was resolved inside this copy: it leads to the child of a, and the next
  // line shows that b got another one.
  EXPECT_EQ(&ra->other->object(), &a.transform().Find("Inner")->object());
  EXPECT_NE(ra->other.get(), rb->other.get());
  EXPECT_EQ(a.transform().position(), engine::Vec3(5, 0, 0));
}

TEST(Maths, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
  struct Case {
    engine::Vec3 euler;
    engine::Vec3 forwardSeen;
  };
  // Forward is +z. For a pitch of 30 degrees y becomes -sin 30 = -0.5 and z becomes cos 30 =
  // sqrt(3) / 2.
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}},                        // positive yaw turns right
      {{30, 0, 0}, {0, -0.5f, std::sqrt(3.0f) / 2}},  // positive pitch looks down
      {{0, 0, 90}, {0, 0, 1}},                        // roll keeps the view
      {{0, -90, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::Quat q = engine::QuatFromEuler(c.euler);
    engine::Vec3 f = q * engine::kForward;
    EXPECT_NEAR(glm::distance(f, c.forwardSeen), 0, 1e-5f);
    engine::Vec3 back = engine::EulerFromQuat(q);
    for (int i = 0; i < 3; ++i) {
      // Angles read back from 0 up to but not including 360, so a yaw of -90 can't come back as it
      // was written.
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // The angles may differ from those given and still mean the same turn, so the rotations are
    // compared. As q and -q are the same rotation, the dot product may be 1 or -1.
    EXPECT_NEAR(glm::abs(glm::dot(engine::QuatFromEuler(back), q)), 1.0f, 1e-5f);
  }
  // z first, then x, then y: roll a right-pointing vector, then pitch, then yaw.
  engine::Quat q = engine::QuatFromEuler({90, 90, 90});
  // Right goes to up by the roll, up to forward by the pitch, and forward to right by the yaw. The
  // reverse order would end at left, so the check does tell the orders apart.
  engine::Vec3 expected = engine::QuatFromEuler({0, 90, 0}) *
                          (engine::QuatFromEuler({90, 0, 0}) * (engine::QuatFromEuler({0, 0, 90}) * engine::kRight));
  EXPECT_NEAR(glm::distance(q * engine::kRight, expected), 0, 1e-5f);
}

TEST(Transforms, ParentingKeepsTheWorldPoseAndPathsFindObjects) {
  engine::World world;
  engine::SceneObject& parent = world.CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  engine::SceneObject& child = world.CreateObject("Child");
  child.transform().SetPosition({10, 0, 4});
  // Without a second argument the world pose is kept, so the local one has to change.
  child.transform().SetParent(&parent.transform());
  EXPECT_NEAR(glm::distance(child.transform().position(), engine::Vec3(10, 0, 4)), 0, 1e-5f);
  // The child is 4 along z from its parent. Undoing the parent's yaw of 90 turns (0, 0, 4) into
  // (-4, 0, 0), and undoing its scale of 2 gives (-2, 0, 0).
  EXPECT_NEAR(glm::distance(child.transform().localPosition(), engine::Vec3(-2, 0, 0)), 0, 1e-5f);
  EXPECT_EQ(child.Path(), "/Parent/Child");
  EXPECT_EQ(world.Find("Parent/Child"), &child);
  EXPECT_EQ(child.FindRelative(".."), &parent);
  EXPECT_EQ(parent.FindRelative("./Child"), &child);
  // The child is already below the parent, so this would close a loop; it is refused with an
  // exception.
  EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::invalid_argument);
}

}  // namespace
