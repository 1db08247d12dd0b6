// The general conditions and instructions on small fixtures: what each answers or changes, and
// which missing things are scene faults and which are quietly skipped.

#include <gtest/gtest.h>

#include "engine/scene/pool.h"
#include "engine/ui/widgets.h"
#include "game/core/game_manager.h"
#include "game/nodes/general/brisk_nodes.h"
#include "game/nodes/general/camera_mode.h"
#include "game/nodes/general/component_switches.h"
#include "game/nodes/general/conditions.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/lists.h"
#include "kits/scripting/variables.h"

namespace {

using scripting::Args;
using scripting::ObjectField;

// The constructor makes the world current because nodes are given no world: IsDriving and
// IsMobile, for example, are checked with empty Args and still find the manager a test adds here.
// A Street made inside each test keeps objects of one test out of the next.
struct Street {
  engine::World world;
  Street() { world.MakeCurrent(); }
  // No life cycle: the test sets the state it reads.
  engine::SceneObject& Dormant(const char* name) { return world.CreateDormantObject(name); }
};

// The answer turns on the full mark and not on zero. With fuelMax 50, a tank at 49.9 already
// answers true, and only the row at exactly 50 answers false.
TEST(IsFuelEmpty, IsTrueForAnyTankNotFull) {
  Street s;
  engine::SceneObject& car = s.Dormant("Taxi");
  auto& controller = car.AddComponent<VantorCarController>();
  controller.fuelMax = 50;
  IsFuelEmpty condition;
  // Self stands for the object in the Args, so this one condition can be asked about the taxi, the
  // scooter and nothing at all without being changed.
  condition.m_Vehicle = ObjectField::Self();
  const std::pair<float, bool> cases[] = {{50, false}, {49.9f, true}, {0, true}};
  for (const auto& [fuel, expected] : cases) {
    SCOPED_TRACE(fuel);
    controller.fuelCurrent = fuel;
    EXPECT_EQ(condition.Check(Args(&car)), expected);
  }
  // Only a car answers: a motorbike, or nothing, is a scene fault.
  engine::SceneObject& bike = s.Dormant("Scooter");
  // The scooter does have a vehicle controller, but of the other type, so the error shows that the
  // condition looks for a VantorCarController in particular.
  bike.AddComponent<Tarsel::BikeController>();
  EXPECT_THROW(condition.Check(Args(&bike)), engine::MissingReferenceError);
  EXPECT_THROW(condition.Check(Args()), engine::MissingReferenceError);
}

// The error half has to come first: once the manager is added to this world, neither condition can
// fail in this way any more.
TEST(IsDrivingAndIsMobile, AnswerTheGameManagersFlags) {
  Street s;
  IsDriving driving;
  IsMobile mobile;
  for (scripting::Condition* c :
       {static_cast<scripting::Condition*>(&driving), static_cast<scripting::Condition*>(&mobile)})
    try {
      // A plain try block is used because the message is compared too. The failure after the call
      // catches a Check that returns instead of throwing.
      c->Check(Args());
      ADD_FAILURE() << "no error";
    } catch (const engine::MissingReferenceError& e) {
      // The text is matched letter for letter, so any change to the wording of the message must be
      // repeated here.
      EXPECT_STREQ(e.what(), "The singleton reference to a GameManager does not found!");
    }
  // The manager's object is dormant, so both flags keep their initial false until the test sets
  // them.
  auto& manager = s.Dormant("Hud").AddComponent<Korvani::GameManager>();
  EXPECT_FALSE(driving.Check(Args()));
  EXPECT_FALSE(mobile.Check(Args()));
  manager.isDriving = true;
  manager.isMobile = true;
  EXPECT_TRUE(driving.Check(Args()));
  EXPECT_TRUE(mobile.Check(Args()));
}

// A list holding a lamp with a hotspot, a lamp without one, a number and a destroyed object.
TEST(SetActiveComponentFromList, SwitchesOnlyLiveObjectsWithTheChosenBehaviour) {
  Street s;
  engine::SceneObject& lamp = s.world.CreateObject("Lamp");
  auto& hotspot = lamp.AddComponent<scripting::Hotspot>();
  engine::SceneObject& plain = s.world.CreateObject("Plain Lamp");
  engine::SceneObject& gone = s.world.CreateObject("Gone");
  // This object does have a hotspot, so it is passed over for being destroyed and not for lacking
  // the component.
  auto& goneHotspot = gone.AddComponent<scripting::Hotspot>();
  engine::SceneObject& holder = s.world.CreateObject("Lamps");
  auto& list = holder.AddComponent<scripting::ListVariables>();
  // Of the four entries only the first qualifies. The others must neither raise an error nor stop
  // the walk through the list.
  list.values = {scripting::Value(engine::Ref<engine::SceneObject>(&lamp)),
                 scripting::Value(engine::Ref<engine::SceneObject>(&plain)), scripting::Value(3.0),
                 scripting::Value(engine::Ref<engine::SceneObject>(&gone))};
  s.world.Destroy(gone);
  // The step lets the removal take effect before the node runs, so the fourth entry no longer
  // refers to a live object.
  s.world.Step(0.02f);
  SetActiveComponentFromList node;
  node.m_ListVariable.object = ObjectField::Pick(&holder);
  node.m_Type.type = &scripting::Hotspot::StaticType();
  node.m_SetActive = false;
  // The node finishes within the call, so an instruction list need not wait for it.
  EXPECT_TRUE(node.Run(Args()).done());
  EXPECT_FALSE(hotspot.enabled());
  (void)goneHotspot;
  node.m_SetActive = true;
  (void)node.Run(Args());
  EXPECT_TRUE(hotspot.enabled());
  // No list object is a fault, met before anything changes.
  node.m_ListVariable.object = {};
  // With false, a node that still reached the hotspot would leave it off. The hotspot was switched
  // on just above, so finding it on afterwards means that nothing was touched.
  node.m_SetActive = false;
  EXPECT_ANY_THROW((void)node.Run(Args()));
  EXPECT_TRUE(hotspot.enabled());
}

TEST(SetActiveHotspot, SwitchesTheHotspotOrFaults) {
  Street s;
  engine::SceneObject& counter = s.world.CreateObject("Counter");
  auto& hotspot = counter.AddComponent<scripting::Hotspot>();
  SetActiveHotspot node;
  node.m_Target = ObjectField::Pick(&counter);
  // The state was not set, so the caption also shows that m_State starts as false. The first run
  // therefore switches the hotspot off.
  EXPECT_EQ(scripting::DisplayCaption(node), "Hotspot False Counter");
  (void)node.Run(Args());
  EXPECT_FALSE(hotspot.enabled());
  node.m_State = true;
  (void)node.Run(Args());
  EXPECT_TRUE(hotspot.enabled());
  // Unlike the list node, which passes over objects without the component, this node names one
  // target and treats a missing hotspot as a fault.
  node.m_Target = ObjectField::Pick(&s.world.CreateObject("Bare"));
  EXPECT_THROW((void)node.Run(Args()), engine::MissingReferenceError);
  node.m_Target = {};
  EXPECT_THROW((void)node.Run(Args()), engine::MissingReferenceError);
}

TEST(BriskPool, SpawnsPooledCopiesOfASceneObjectAndDespawnsThem) {
  Street s;
  engine::SceneObject& lantern = s.world.CreateObject("Lantern");
  // The offset tells the two objects apart: the copy appears at the origin and does not take over
  // the position of the lantern.
  lantern.transform().SetPosition(engine::Vec3(3, 0, 0));
  lantern.AddComponent<scripting::Hotspot>().radius = 2;
  // An inactive original stays out of the search below. The copy is found by that search, so
  // spawning makes it active even though its original is not.
  lantern.SetActive(false);
  BriskPoolSpawn spawn;
  spawn.m_GameObject = ObjectField::Pick(&lantern);
  EXPECT_EQ(scripting::DisplayCaption(spawn), "Spawn Lantern");
  (void)spawn.Run(Args());
  auto& pool = engine::ObjectPool::Of(s.world);
  const auto copies = s.world.FindComponents<scripting::Hotspot>();
  // The assertion ends the test on a wrong count, since the next line reads the first element.
  ASSERT_EQ(copies.size(), 1u);  // active ones only: the copy
  engine::SceneObject& copy = copies[0]->object();
  EXPECT_NE(&copy, &lantern);
  EXPECT_EQ(copies[0]->radius, 2);
  EXPECT_EQ(copy.transform().position(), engine::Vec3(0));

  BriskPoolDespawn despawn;
  despawn.m_GameObject = ObjectField::Self();
  EXPECT_EQ(scripting::DisplayCaption(despawn), "Despawn Self");
  (void)despawn.Run(Args(&copy));
  EXPECT_FALSE(copy.activeSelf());  // kept for reuse at once
  // Spare copies are counted under the object they were made from, so the question is put with the
  // lantern and not with the copy.
  EXPECT_EQ(pool.AvailableCount(lantern), 1);
  (void)spawn.Run(Args());
  // The old reference sees the object active again, so the second spawn took the spare one back
  // into use.
  EXPECT_TRUE(copy.activeSelf());
  // An object the pool did not make is destroyed instead; naming nothing is a fault.
  engine::SceneObject& stray = s.world.CreateObject("Stray");
  (void)despawn.Run(Args(&stray));
  // No step has run since, so the stray is only marked for removal and can still be asked about
  // it.
  EXPECT_TRUE(stray.IsDestroying());
  despawn.m_GameObject = {};
  spawn.m_GameObject = {};
  EXPECT_THROW((void)despawn.Run(Args()), engine::MissingReferenceError);
  EXPECT_THROW((void)spawn.Run(Args()), engine::MissingReferenceError);
}

TEST(BriskToggle, SwitchesAToggleAsAClickWouldAndSkipsObjectsWithout) {
  Street s;
  engine::SceneObject& music = s.world.CreateObject("Music");
  auto& toggle = music.AddComponent<engine::ui::Toggle>();
  int heard = 0;
  // The listener counts calls whatever value they carry, so a switch that set isOn without telling
  // listeners would show up as a missing count.
  const engine::Connection heard_ = toggle.onChange.code.Connect([&](bool) { ++heard; });
  BriskToggleOn on;
  BriskToggleOff off;
  on.m_BriskToggle = ObjectField::Pick(&music);
  off.m_BriskToggle = ObjectField::Pick(&music);
  EXPECT_EQ(scripting::DisplayCaption(on), "Turn On Music");
  EXPECT_EQ(scripting::DisplayCaption(off), "Turn Off Music");
  (void)on.Run(Args());
  EXPECT_TRUE(toggle.isOn);
  (void)off.Run(Args());
  EXPECT_FALSE(toggle.isOn);
  // One call came from turning on and one from turning off.
  EXPECT_EQ(heard, 2);
  on.m_BriskToggle = ObjectField::Pick(&s.world.CreateObject("Label"));
  // An object without a toggle is passed over, and so is an empty field below, where the hotspot
  // and pool nodes throw.
  EXPECT_NO_THROW((void)on.Run(Args()));
  on.m_BriskToggle = {};
  EXPECT_NO_THROW((void)on.Run(Args()));
}

TEST(ChangeCameraRunningMode, ChangesNothingAndLetsTheListGoOn) {
  Street s;
  engine::SceneObject& holder = s.world.CreateObject("Holder");
  auto& list = holder.AddComponent<scripting::ListVariables>();
  list.values = {scripting::Value(engine::Ref<engine::SceneObject>(&holder))};
  auto& actions = holder.AddComponent<scripting::Actions>();
  // This node must stand first in the list. If it did not report itself done, the instruction
  // after it would not run during Start.
  actions.instructions.instructions.push_back(std::make_unique<ChangeCameraRunningMode>());
  auto set = std::make_unique<SetActiveComponentFromList>();
  // Self becomes the holder passed to Start, and the holder's list has the holder as its only
  // entry. The instruction thus switches off the very ListVariables it reads, which leaves a
  // visible sign that it ran.
  set->m_ListVariable.object = ObjectField::Self();
  set->m_Type.type = &scripting::ListVariables::StaticType();
  set->m_SetActive = false;
  actions.instructions.instructions.push_back(std::move(set));
  EXPECT_TRUE(ChangeCameraRunningMode().Run(Args()).done());
  actions.Start(Args(&holder));
  EXPECT_FALSE(list.enabled());  // the next instruction ran in the same call
  EXPECT_EQ(scripting::DisplayCaption(ChangeCameraRunningMode()), "Change Run Mode");
}

}  // namespace
