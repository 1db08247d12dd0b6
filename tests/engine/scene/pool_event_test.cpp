// The object pool and events bound in content.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "engine/scene/event.h"
#include "engine/scene/pool.h"
#include "recorder.h"
#include "support/data.h"

using testdata::List;
using testdata::Map;
using testscene::TheJournal;

namespace {

// The receiving end of the bindings: content reaches its methods by name, and the tests read the
// result from its two fields.
class Lamp : public engine::Component {
 public:
  KORVANI_TYPE(Lamp, engine::Component)
  static void Describe(engine::TypeBuilder<Lamp>& t) {
    // These strings are what "operation" in a binding is matched against, so renaming one breaks
    // the content that uses it.
    t.Operation("Toggle", &Lamp::Toggle);
    t.Operation("SetLevel", &Lamp::SetLevel);
  }
  bool on = false;
  int level = 0;
  // Flips instead of setting, so a listener called twice for one click would leave the lamp off
  // and be noticed.
  void Toggle() { on = !on; }
  void SetLevel(int l) { level = l; }
};

class Button : public engine::Component {
 public:
  engine::Event<> onClick;
  engine::Event<int> onValue;
  // Both events are listed as fields so that content can fill their listeners.
  KORVANI_TYPE(Button, engine::Component, onClick, onValue)
};

// One registry serves all tests here and outlives their worlds, which hold a pointer to it.
engine::TypeRegistry& Types() {
  static engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    r.Add<Lamp>();
    r.Add<Button>();
    r.Add<testscene::Recorder>();
    return r;
  }();
  return registry;
}

TEST(Events, ListenersBoundInContentCallOperationsWithTheirArgumentOrTheEventsValue) {
  engine::World world{{.types = &Types()}};
  engine::Diagnostics d;
  engine::ObjectBuilder builder(world, d);
  builder.Build(Map({{"name", "Lamp"}, {"components", List({Map({{"Lamp", Map({})}})})}}));
  // Both onClick listeners act on one click; the second carries its own argument, the text "3",
  // which arrives as the number 3. The onValue listener has none and so receives the event's
  // value.
  builder.Build(Map(
      {{"name", "Button"},
       {"components",
        List({Map(
            {{"Button",
              Map({{"onClick", List({Map({{"object", "/Lamp"}, {"component", "Lamp"}, {"operation", "Toggle"}}),
                                     Map({{"object", "/Lamp"},
                                          {"component", "Lamp"},
                                          {"operation", "SetLevel"},
                                          {"argument", "3"}})})},
                   {"onValue",
                    List({Map({{"object", "/Lamp"}, {"component", "Lamp"}, {"operation", "SetLevel"}})})}})}})})}}));
  builder.ResolveReferences();
  ASSERT_FALSE(d.HasErrors()) << d.Text();
  builder.Awaken();
  auto* lamp = world.Find("/Lamp")->GetComponent<Lamp>();
  auto* button = world.Find("/Button")->GetComponent<Button>();
  int heard = 0;
  // Listeners from code are kept apart from those of content, but the same Invoke reaches both.
  engine::Connection c = button->onClick.code.Connect([&] { ++heard; });
  button->onClick.Invoke();
  EXPECT_TRUE(lamp->on);
  EXPECT_EQ(lamp->level, 3);
  EXPECT_EQ(heard, 1);
  button->onValue.Invoke(9);
  EXPECT_EQ(lamp->level, 9);
  c.Disconnect();
  // Heard stays at 1, since the connection was cut before this second click.
  button->onClick.Invoke();
  EXPECT_EQ(heard, 1);
}

TEST(Events, ABadBindingIsAFaultAtLoad) {
  engine::World world{{.types = &Types()}};
  engine::Diagnostics d;
  engine::ObjectBuilder builder(world, d);
  // Two separate faults: the first binding names an object that does not exist, the second an
  // operation Lamp never registered. Two lines are expected, so the first fault must not stop the
  // check of the second.
  builder.Build(Map(
      {{"name", "Button"},
       {"components",
        List({Map({{"Button",
                    Map({{"onClick",
                          List({Map({{"object", "/Nobody"}, {"component", "Lamp"}, {"operation", "Toggle"}}),
                                Map({{"object", "."}, {"component", "Lamp"}, {"operation", "Explode"}})})}})}})})}}));
  builder.ResolveReferences();
  EXPECT_EQ(d.Lines().size(), 2u) << d.Text();
}

TEST(Pool, DespawnedObjectsComeBackWithOnlyOnEnable) {
  engine::World world{{.types = &Types()}};
  engine::Template t;
  t.name = "walker";
  t.description = Map({{"name", "Walker"}, {"components", List({Map({{"Recorder", Map({{"label", "w"}})}})})}});
  TheJournal().lines.clear();
  auto& pool = engine::ObjectPool::Of(world);
  // Both walkers are made now, so their create lines are in the journal before it is cleared below
  // and do not enter the final counts.
  pool.Prewarm(t, 2);
  EXPECT_EQ(pool.AvailableCount(t), 2);
  engine::SceneObject& a = pool.Spawn(t, engine::Vec3(1, 0, 0), engine::Quat(1, 0, 0, 0));
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_EQ(a.transform().position(), engine::Vec3(1, 0, 0));
  EXPECT_EQ(pool.AvailableCount(t), 1);
  TheJournal().lines.clear();
  // The delay runs on world time: after 0.05 the walker is still active, and at 0.05 + 0.06 = 0.11
  // it has passed 0.1 and is switched off.
  pool.Despawn(a, 0.1f);
  world.Step(0.05f);
  EXPECT_TRUE(a.activeSelf());
  world.Step(0.06f);
  EXPECT_FALSE(a.activeSelf());
  // Two are free here, the one just returned and the one never used; the returned one is handed
  // out first.
  engine::SceneObject& again = pool.Spawn(t);
  pool.Spawn(t);
  pool.Spawn(t);  // a third: the pool grows
  EXPECT_EQ(pool.AvailableCount(t), 0);
  EXPECT_EQ(&again, &a);
  const auto& lines = TheJournal().lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "w.create"), 1);  // only the third was new
  // Each of the three spawns after the clearing enables its object, reused or new.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "w.enable"), 3);
}

// A live object as the template: the copy has the whole subtree, its fields, and references
// into the subtree landing on the copy's own objects, while those outside stay.
TEST(Pool, ALiveObjectIsCopiedWithItsSubtreeAndPooledApart) {
  engine::World world{{.types = &Types()}};
  engine::SceneObject& outside = world.CreateObject("Outside");
  auto& far = outside.AddComponent<testscene::Recorder>();
  engine::SceneObject& lantern = world.CreateObject("Lantern");
  lantern.SetTag("Prop");
  lantern.transform().SetPosition(engine::Vec3(5, 0, 5));
  auto& head = lantern.AddComponent<testscene::Recorder>();
  engine::SceneObject& wick = world.CreateObject("Wick", &lantern.transform());
  wick.transform().SetLocalPosition(engine::Vec3(0, 1, 0));
  wick.SetActive(false);
  auto& flame = wick.AddComponent<testscene::Recorder>();
  head.label = "head";
  head.value = 7;
  // One reference stays within the subtree and the other, on flame, leads out of it; the copy must
  // treat them differently.
  head.other = &flame;
  flame.label = "flame";
  flame.other = &far;
  flame.SetEnabled(false);
  lantern.SetActive(false);  // kept aside as a template, as scenes do

  auto& pool = engine::ObjectPool::Of(world);
  // Clears what the originals wrote while being set up, so the later comparison sees the copy's
  // calls alone.
  TheJournal().lines.clear();
  engine::SceneObject& copy = pool.Spawn(lantern);
  EXPECT_NE(&copy, &lantern);
  EXPECT_TRUE(copy.activeInHierarchy());  // the copy's root is switched on
  EXPECT_EQ(copy.name(), "Lantern");
  EXPECT_EQ(copy.tag(), "Prop");
  EXPECT_EQ(copy.transform().position(), engine::Vec3(0));  // the pool's default placement
  ASSERT_EQ(copy.transform().childCount(), 1u);
  engine::SceneObject& copiedWick = copy.transform().GetChild(0)->object();
  EXPECT_FALSE(copiedWick.activeSelf());
  EXPECT_EQ(copiedWick.transform().localPosition(), engine::Vec3(0, 1, 0));
  auto* copiedHead = copy.GetComponent<testscene::Recorder>();
  auto* copiedFlame = copiedWick.GetComponent<testscene::Recorder>();
  // Stops the test here if a component was not copied, since the lines below follow both pointers.
  ASSERT_TRUE(copiedHead && copiedFlame);
  EXPECT_EQ(copiedHead->value, 7);
  EXPECT_EQ(copiedHead->other.get(), copiedFlame);  // into the subtree: the copy's
  EXPECT_EQ(copiedFlame->other.get(), &far);        // outside it: as it was
  EXPECT_FALSE(copiedFlame->enabled());
  // The line reads head.create, not the default label, so fields are copied before OnCreate runs.
  // The copied flame writes nothing because its object is inactive.
  EXPECT_EQ(TheJournal().lines, std::vector<std::string>({"head.create", "head.enable"}));
  EXPECT_EQ(head.other.get(), &flame);  // the original is untouched
  EXPECT_FALSE(lantern.activeSelf());

  // Without a delay the copy is back in the pool at once, with no Step between.
  pool.Despawn(copy);
  EXPECT_EQ(pool.AvailableCount(lantern), 1);
  EXPECT_EQ(&pool.Spawn(lantern), &copy);  // reused, not copied again
  world.Destroy(lantern);
  world.Step(0.02f);
  // A copy may outlive its template, and giving it back then must still work.
  pool.Despawn(copy);
  // Has the same name as the destroyed template and might even be given its old address, so
  // neither may serve to recognise a template.
  engine::SceneObject& other = world.CreateObject("Lantern");
  EXPECT_EQ(pool.AvailableCount(other), 0);  // a new object is never taken for the gone one
  EXPECT_NE(&pool.Spawn(other), &copy);
}

}  // namespace
