// The life cycle: what runs when, in which order, and what a fault in one call leaves alone.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "recorder.h"
#include "support/data.h"

using engine::Ref;
using engine::SceneObject;
using engine::World;
using testdata::List;
using testdata::Map;
using testscene::Recorder;
using testscene::TheJournal;

namespace {

// In OnCreate reads what another object holds, to show that loads finish before creation.
class Peeker : public engine::Component {
 public:
  // Content fills this from an object path, and it tests false while it points at nothing.
  engine::Ref<Recorder> target;
  // Listing target here lets content set it. The two results below are left out, since only
  // OnCreate writes them.
  KORVANI_TYPE(Peeker, engine::Component, target)
  int seenValue = -1;
  // Becomes true only if the search in OnCreate reaches a Recorder that may sit on a switched-off
  // object.
  bool foundInactive = false;

 protected:
  void OnCreate() override {
    // The numbers tell the failures apart: -1 means OnCreate never ran, -2 that it ran with target
    // still unresolved, and anything else is the value read from the Recorder.
    seenValue = target ? target->value : -2;
    // The Recorder of the test is on an inactive object, so a plain search would return null here.
    foundInactive = world().FindComponent<Recorder>(engine::Search::IncludeInactive) != nullptr;
  }
};

// Throws in each update, so a test can see whether the fault spreads to components that run after
// it.
class Thrower : public engine::Component {
  KORVANI_TYPE(Thrower, engine::Component)
 protected:
  void OnUpdate() override { throw std::runtime_error("broken on purpose"); }
};

// Built on the first call and kept until the program ends, so the pointer handed to each World
// stays valid. Content can name only types added here.
engine::TypeRegistry& Types() {
  static engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    r.Add<Recorder>();
    r.Add<Peeker>();
    r.Add<Thrower>();
    return r;
  }();
  return registry;
}

class LifeCycle : public ::testing::Test {
 protected:
  // The journal is shared by all tests in the program; without this, lines left by an earlier test
  // would break the exact comparisons below.
  void SetUp() override { TheJournal().lines.clear(); }
  World world{{.seed = 1, .types = &Types()}};

  // Builds and awakens the described objects; fails the test on any fault.
  void Load(std::initializer_list<engine::DataNode> objects) {
    // The phases must keep this order: all objects are built, then references are resolved, then
    // awakened. That way a path may name an object described later in the list. A failed ASSERT
    // returns from Load alone, so the calling test runs on with objects that were never awakened.
    engine::Diagnostics d;
    engine::ObjectBuilder builder(world, d);
    for (auto& o : objects) builder.Build(o);
    builder.ResolveReferences();
    ASSERT_FALSE(d.HasErrors()) << d.Text();
    builder.Awaken();
  }
};

TEST_F(LifeCycle, EveryObjectOfALoadExistsWithItsFieldsBeforeAnyCreate) {
  // Reader comes before the Store it points to on purpose. Were each object created as soon as it
  // was built, Peeker would find no target and record -2 instead of 7.
  Load({Map({{"name", "Reader"}, {"components", List({Map({{"Peeker", Map({{"target", "/Store"}})}})})}}),
        Map({{"name", "Store"},
             {"active", "false"},
             {"components", List({Map({{"Recorder", Map({{"label", "store"}, {"value", "7"}})}})})}})});
  auto* peeker = world.Find("/Reader")->GetComponent<Peeker>();
  EXPECT_EQ(peeker->seenValue, 7);
  EXPECT_TRUE(peeker->foundInactive);
  // The inactive object was found and read, but got no call of its own yet.
  EXPECT_FALSE(TheJournal().Has("store.create"));
  // Switching on makes the overdue calls at once; no Step is needed before the two checks.
  world.Find("/Store")->SetActive(true);
  EXPECT_TRUE(TheJournal().Has("store.create"));
  EXPECT_TRUE(TheJournal().Has("store.enable"));
}

TEST_F(LifeCycle, OrderOverALife) {
  SceneObject& o = world.CreateObject("A");
  o.AddComponent<Recorder>().label = "a";  // labelled after OnCreate: only later calls show "a"
  world.Step(0.02f);
  world.Step(0.02f);
  // Both switches are journalled at once, between steps, as a.disable and a.enable. Starting is
  // not repeated by the second one.
  o.SetActive(false);
  o.SetActive(true);
  Ref<SceneObject> ref = &o;
  world.Destroy(o);
  EXPECT_TRUE(ref);  // destruction waits for the end of the frame
  world.Step(0.02f);
  EXPECT_FALSE(ref);
  // The list holds a.update once although two frames ran, so it shows order and not a count;
  // Recorder::updates is what counts frames. The last two entries come from the destroy, which
  // disables before it destroys.
  const std::vector<std::string> expected{"r.create",  "r.enable", "a.start",   "a.update",
                                          "a.disable", "a.enable", "a.disable", "a.destroy"};
  EXPECT_EQ(TheJournal().lines, expected);
}

// Create and destroy come in pairs: a component that was never active had no OnCreate, so it has
// nothing to undo and must stay silent.
TEST_F(LifeCycle, DestroyBeforeCreateGetsNoOnDestroy) {
  Load({Map(
      {{"name", "Off"}, {"active", "false"}, {"components", List({Map({{"Recorder", Map({{"label", "off"}})}})})}})});
  world.Destroy(*world.Find("/Off"));
  // Destroying takes effect during a step, so without this one the object would still be found.
  world.Step(0.02f);
  EXPECT_TRUE(TheJournal().lines.empty());
  EXPECT_EQ(world.Find("/Off"), nullptr);
}

TEST_F(LifeCycle, StartWaitsUntilEnabled) {
  SceneObject& o = world.CreateObject("A");
  auto& r = o.AddComponent<Recorder>();
  // The component was added enabled to an active object, so only its start is still outstanding
  // when this turns it off.
  r.SetEnabled(false);
  world.Step(0.02f);
  EXPECT_FALSE(r.started());
  r.SetEnabled(true);
  world.Step(0.02f);
  EXPECT_TRUE(r.started());
  // Start and the first update fall in the same step, and the step spent disabled counted no
  // update.
  EXPECT_EQ(r.updates, 1);
}

TEST_F(LifeCycle, ClosingRunsEveryDisableThenEveryDestroyBeforeFreeing) {
  // Each OnDestroy reads the other component, as managers that save do.
  struct Saver : engine::Component {
    engine::Ref<Saver> peer;
    bool peerReadable = false;
    // Saver is in no registry and reports the base type, which is why it is added as a ready-made
    // pointer and cast back below.
    const engine::TypeInfo& Type() const override { return Component::StaticType(); }
    void OnDisable() override { TheJournal().lines.emplace_back("disable"); }
    void OnDestroy() override {
      TheJournal().lines.emplace_back("destroy");
      // The Ref is tested first because following one whose target is gone throws.
      peerReadable = peer && peer->created();
      TheJournal().lines.emplace_back(peerReadable ? "peer ok" : "peer gone");
    }
  };
  auto& a = world.CreateObject("A").AddComponent(std::make_unique<Saver>());
  auto& b = world.CreateObject("B").AddComponent(std::make_unique<Saver>());
  // The two point at each other, so whichever is destroyed first or last has a peer to read.
  static_cast<Saver&>(a).peer = &static_cast<Saver&>(b);
  static_cast<Saver&>(b).peer = &static_cast<Saver&>(a);
  world.Step(0.02f);
  world.Close();
  // Closing object by object would give disable, destroy, disable, destroy. The second "peer ok"
  // shows that a component already given its OnDestroy can still be read, so nothing is freed
  // until all have had the call.
  const std::vector<std::string> expected{"disable", "disable", "destroy", "peer ok", "destroy", "peer ok"};
  EXPECT_EQ(TheJournal().lines, expected);
}

TEST_F(LifeCycle, ACallbackThatThrowsEndsOnlyItselfAndIsLogged) {
  engine::LogCapture log;
  // Bad is added before Good, so an exception that ended the whole pass would leave good.updates
  // at 0.
  world.CreateObject("Bad").AddComponent<Thrower>();
  auto& good = world.CreateObject("Good").AddComponent<Recorder>();
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(good.updates, 2);
  // The logged line names the object's path, the component type and the exception's text.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/Bad (Thrower): broken on purpose"));
}

TEST_F(LifeCycle, ObjectsMadeAndDestroyedInsideCallbacks) {
  // Makes a child and destroys it again in the same update; then destroys itself.
  struct Churner : engine::Component {
    int frames = 0;
    const engine::TypeInfo& Type() const override { return Component::StaticType(); }
    void OnUpdate() override {
      // Made hangs below Churn, so in the third frame both a child and its parent are waiting to
      // be destroyed.
      SceneObject& made = world().CreateObject("Made", &transform());
      made.AddComponent<Recorder>().label = "made";
      world().Destroy(made);
      // Frames 1 and 2 only churn the child; frame 3 also ends the object itself. The test's five
      // steps leave two more in which a stray update or leftover object would show.
      if (++frames == 3) world().Destroy(object());
    }
    void OnDestroy() override {
      // Destroying more during destruction goes in the same pass.
      world().Destroy(world().CreateObject("Late"));
    }
  };
  world.CreateObject("Churn").AddComponent(std::make_unique<Churner>());
  for (int i = 0; i < 5; ++i) world.Step(0.02f);
  EXPECT_EQ(world.Find("/Churn"), nullptr);
  EXPECT_EQ(world.Find("/Late"), nullptr);
  // Counts what the two searches could miss, such as a Made left behind by one of the frames.
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifeCycle, RefTestsFalseAndThrowsOnceItsTargetIsGone) {
  SceneObject& o = world.CreateObject("A");
  Ref<Recorder> r = &o.AddComponent<Recorder>();
  Ref<SceneObject> ro = &o;
  Ref<engine::Transform> rt = &o.transform();
  world.Destroy(o);
  world.Step(0.02f);
  EXPECT_FALSE(r);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rt);
  EXPECT_TRUE(r == nullptr);
  // Access through a dead Ref throws instead of reaching freed memory, while get() below returns
  // null without throwing.
  EXPECT_THROW(r->value = 1, engine::MissingReferenceError);
  EXPECT_EQ(r.get(), nullptr);
}

TEST_F(LifeCycle, SearchesSkipInactiveObjectsUnlessAsked) {
  SceneObject& parent = world.CreateObject("P");
  SceneObject& child = world.CreateObject("C", &parent.transform());
  child.AddComponent<Recorder>();
  parent.SetActive(false);
  // The child was never switched off itself; its parent's state alone takes it out of the default
  // searches.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(world.FindComponent<Recorder>(), nullptr);
  EXPECT_NE(world.FindComponent<Recorder>(engine::Search::IncludeInactive), nullptr);
  EXPECT_EQ(world.FindComponents<Recorder>(engine::Search::IncludeInactive).size(), 1u);
  // The same rule holds when the search starts at the inactive object itself.
  EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(parent.GetComponentInChildren<Recorder>(engine::Search::IncludeInactive), nullptr);
}

TEST_F(LifeCycle, SceneReloadClosesEverythingThenLoadsAfresh) {
  int loads = 0;
  world.SetSceneLoader([&](World& w, const std::string& name) {
    ++loads;
    w.CreateObject(name).AddComponent<Recorder>().label = name;
    return true;
  });
  world.CreateObject("Old").AddComponent<Recorder>();
  world.Step(0.02f);
  world.LoadScene("fresh");
  world.Step(0.02f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(world.Find("/Old"), nullptr);
  EXPECT_NE(world.Find("/fresh"), nullptr);
  // Only Old can have written this: it kept the default label, while the new scene's Recorder is
  // labelled "fresh" and is still alive.
  EXPECT_TRUE(TheJournal().Has("r.destroy"));
}

TEST(Worlds, FollowOneAnotherWithNothingCarriedOver) {
  for (int i = 0; i < 3; ++i) {
    World world({.seed = 42});
    world.CreateObject("A").AddComponent<Recorder>();
    world.Statics<int>() += 1;
    // Statics belong to one world and start at zero. Shared between worlds, they would read 2 on
    // the second pass and 3 on the third.
    EXPECT_EQ(world.Statics<int>(), 1);
    // Compares the first number of this world with that of a new one of equal seed, so it also
    // fails if adding the component had drawn one.
    EXPECT_EQ(world.random().NextU32(), World({.seed = 42}).random().NextU32());
    world.Step(0.02f);
  }
}

}  // namespace

namespace {
// Frame hooks in a table of types: the passes skip a type without an override of its own, but
// not its subclasses that have one, and keep the order components were added in.
struct Quiet : engine::Component {
  std::string label;
  // Loud inherits this, so both kinds report the same type. A pass that decided by Type() what to
  // skip would lose Loud's hooks along with Quiet's.
  const engine::TypeInfo& Type() const override { return Component::StaticType(); }
};
struct Loud : Quiet {
  void OnPhysicsStep() override { TheJournal().lines.push_back(label + ".physics"); }
  void OnUpdate() override { TheJournal().lines.push_back(label + ".update"); }
  void OnLateUpdate() override { TheJournal().lines.push_back(label + ".late"); }
};
}  // namespace

TEST_F(LifeCycle, FrameHooksKeepTheOrderOfAddingWhateverTheTypesAround) {
  // The label also names the object, so a component can be found by path later. Enabling is set
  // before the component joins the world, so one added disabled never runs in between.
  auto add = [&](bool loud, std::string label, bool enabled = true) -> Quiet& {
    SceneObject& o = world.CreateObject(label);
    std::unique_ptr<Quiet> c = loud ? std::make_unique<Loud>() : std::make_unique<Quiet>();
    c->label = label;
    c->SetEnabled(enabled);
    return static_cast<Quiet&>(o.AddComponent(std::move(c)));
  };
  add(true, "a");
  add(false, "q1");
  Quiet& late = add(true, "b", false);  // enabled after the others have run: keeps its place
  add(false, "q2");
  add(true, "c");
  world.Step(0.02f);
  // Each hook runs over all components before the next hook begins, and a step of 0.02 brings
  // exactly one physics pass.
  const std::vector<std::string> first{"a.physics", "c.physics", "a.update", "c.update", "a.late", "c.late"};
  EXPECT_EQ(TheJournal().lines, first);

  TheJournal().lines.clear();
  late.SetEnabled(true);
  add(false, "q3");
  add(true, "d");  // after the quiet type is known to lack the hooks
  world.Step(0.02f);
  world.Step(0.02f);
  // b stands second, where it was added, and not last, where it was enabled.
  std::vector<std::string> frame{"a.physics", "b.physics", "c.physics", "d.physics", "a.update", "b.update",
                                 "c.update",  "d.update",  "a.late",    "b.late",    "c.late",   "d.late"};
  std::vector<std::string> two = frame;
  two.insert(two.end(), frame.begin(), frame.end());
  EXPECT_EQ(TheJournal().lines, two);

  // A destroyed one leaves its passes; the rest go on in order.
  TheJournal().lines.clear();
  world.Destroy(*world.Find("/b"));
  world.Step(0.02f);
  // Drops what the step that carried out the destroy wrote; only the frame after it is compared.
  TheJournal().lines.clear();
  world.Step(0.02f);
  EXPECT_EQ(TheJournal().lines, (std::vector<std::string>{"a.physics", "c.physics", "d.physics", "a.update", "c.update",
                                                          "d.update", "a.late", "c.late", "d.late"}));
}

TEST_F(LifeCycle, RememberedLookupsFollowAddingAndDestroying) {
  SceneObject& o = world.CreateObject("A");
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);  // none found is remembered too
  Recorder& first = o.AddComponent<Recorder>();
  EXPECT_EQ(o.GetComponent<Recorder>(), &first);
  EXPECT_EQ(o.GetComponent<Peeker>(), nullptr);
  // With two of a kind the lookup gives the first, so its destruction below must move the answer
  // on to this one.
  Recorder& second = o.AddComponent<Recorder>();
  world.Destroy(first);
  world.Step(0.02f);
  EXPECT_EQ(o.GetComponent<Recorder>(), &second);
  // A lookup by base class must forget the destroyed component as well.
  EXPECT_EQ(o.GetComponent<engine::Component>(), &second);
  // A whole object going: what was remembered on it is not handed out any more.
  SceneObject& child = world.CreateObject("C", &o.transform());
  Recorder& held = child.AddComponent<Recorder>();
  EXPECT_EQ(child.GetComponent<Recorder>(), &held);
  // The search begins with the object itself, so o's own Recorder wins over the child's until it
  // is destroyed.
  EXPECT_EQ(o.GetComponentInChildren<Recorder>(), &second);
  world.Destroy(second);
  world.Step(0.02f);
  EXPECT_EQ(o.GetComponentInChildren<Recorder>(), &held);
}
