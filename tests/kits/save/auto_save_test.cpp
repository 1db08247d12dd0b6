/*
 * Sends components through a save and a load, where a second `Game` stands for the program started
 * again. Components enlist themselves when created; the manager's `Save` asks them for their
 * records and puts these in the store under object path and type, and `Load` hands them back. The
 * tests cover repeated loads, objects that have gone, records that cannot be restored, paths used
 * twice and the manager driven by name. The objects have to exist before `Load`, since it restores
 * into those enlisted at that moment.
 */
#include "kits/save/auto_save.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "kits/save/laid_out.h"
#include "kits/save/register.h"
#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
using AutoSaving = DataFolderTest;

// A vehicle's tank, in the manner of what the game saves whole.
class Tank : public engine::Component, public save::Persistent {
 public:
  float fuelCurrent = 0;
  // Counts calls of `RestoreState`, including those that throw, so a test can see a component
  // restored twice or not at all.
  int restores = 0;
  KORVANI_TYPE(Tank, engine::Component, fuelCurrent)

  void CaptureState(save::Record& state) const override { state.Set("fuelCurrent", fuelCurrent); }
  // Throws before the fuel is read, so a broken record leaves the tank as it was. The mere
  // presence of "broken" decides, not its value.
  void RestoreState(const save::Record& state) override {
    ++restores;
    if (state.Has("broken")) throw std::runtime_error("the record is broken");
    state.TryGet("fuelCurrent", fuelCurrent);
  }

 protected:
  void OnCreate() override { save::AutoSave::Enlist(*this); }
};

// Members are initialised in the order of their declaration: the car's initialiser creates "Town",
// and the bike's finds it by path. Declaring `bike` before `car` would make it dereference a
// parent that is not there yet.
struct Town {
  explicit Town(engine::World& world)
      : manager(world.CreateObject("Game").AddComponent<save::AutoSave>()),
        car(world.CreateObject("Car", &world.CreateObject("Town").transform()).AddComponent<Tank>()),
        bike(world.CreateObject("Bike", &world.Find("/Town")->transform()).AddComponent<Tank>()) {}
  save::AutoSave& manager;
  Tank& car;
  Tank& bike;
};

TEST_F(AutoSaving, EveryEnlistedObjectIsRestoredOncePerLoad) {
  {
    // The block ends the first run, so the tanks below start at 0 and can get their fuel only from
    // what was saved.
    Game run;
    Town town(run.world);
    town.car.fuelCurrent = 12.5f;
    town.bike.fuelCurrent = 3.25f;
    town.manager.Save();
  }
  Game later;
  Town town(later.world);
  save::AutoSave::Enlist(town.car);  // again: changes nothing
  EXPECT_EQ(save::AutoSave::EnlistedCount(later.world), 2u);
  // The key is the object's path, a colon and the type name.
  EXPECT_TRUE(later.store.Has("/Town/Car:Tank"));

  // The counter must equal the number of loads: had the second `Enlist` added another entry, the
  // car would show 2 after the first load.
  for (int load = 1; load <= 2; ++load) {
    town.manager.Load();
    EXPECT_EQ(town.car.fuelCurrent, 12.5f);
    EXPECT_EQ(town.bike.fuelCurrent, 3.25f);
    EXPECT_EQ(town.car.restores, load);
    EXPECT_EQ(town.bike.restores, load);
  }

  // A destroyed object drops out; a withdrawn one is left alone.
  later.world.Destroy(town.bike.object());
  // Lets the destruction go through before the count. Of the two enlisted, one is destroyed and
  // one withdrawn, which leaves 0.
  later.world.Step(0.02f);
  save::AutoSave::Withdraw(town.car);
  EXPECT_EQ(save::AutoSave::EnlistedCount(later.world), 0u);
  town.manager.Load();
  // Still 2 from the loop above: the third load passed the withdrawn car by.
  EXPECT_EQ(town.car.restores, 2);
}

// A meal and a chair laid out at home: what a game took is gone after a restart, what it left
// is there, and a new game finds both.
TEST_F(AutoSaving, ThingsTakenFromALayOutStayTaken) {
  // Both games lay out the same two things, so without a saved record the meal would be back in
  // the second. The children are in place before `LaidOut` is added to their parent.
  auto layOut = [](engine::World& world) -> engine::SceneObject& {
    engine::SceneObject& things = world.CreateObject("Home Things");
    for (const char* name : {"Meal", "Chair"}) world.CreateObject(name, &things.transform());
    things.AddComponent<save::LaidOut>();
    return things;
  };
  {
    Game fresh;
    auto& manager = fresh.world.CreateObject("Game").AddComponent<save::AutoSave>();
    engine::SceneObject& things = layOut(fresh.world);
    manager.Load();  // nothing saved: a new game
    fresh.world.Step(0.02f);
    EXPECT_EQ(things.transform().childCount(), 2u);
    fresh.world.Destroy(*fresh.world.Find("/Home Things/Meal"));  // taken
    // The meal has to be gone before `Save`, which records what is left at that moment.
    fresh.world.Step(0.02f);
    manager.Save();
  }
  Game later;
  auto& manager = later.world.CreateObject("Game").AddComponent<save::AutoSave>();
  engine::SceneObject& things = layOut(later.world);
  manager.Load();
  // The layout is checked after a step, as in the first game, so that a removal begun by `Load` is
  // complete.
  later.world.Step(0.02f);
  EXPECT_EQ(later.world.Find("/Home Things/Meal"), nullptr);
  EXPECT_NE(later.world.Find("/Home Things/Chair"), nullptr);
  EXPECT_EQ(things.transform().childCount(), 1u);
}

TEST_F(AutoSaving, OneBadRecordCostsNoOthers) {
  // Two ways to fail: a number where a record is expected, and a proper record that makes `Tank`
  // throw while restoring.
  const std::pair<const char*, save::Value> bad[] = {
      {"another kind under the key", save::Value(5.0)},
      {"a record that fails to restore", save::Value(save::Record().Set("broken", true))},
  };
  for (auto& [name, value] : bad) {
    SCOPED_TRACE(name);
    Game run;
    Town town(run.world);
    // `Put` stores the value as it is, under the very key the manager uses for the car, so the bad
    // entry is what `Load` meets.
    run.store.Put("/Town/Car:Tank", value);
    run.store.Save("/Town/Bike:Tank", save::Record().Set("fuelCurrent", 9.0f));
    engine::LogCapture log;
    town.manager.Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("/Town/Car"));
    // The car keeps its starting 0, while the bike beside it gets its 9.
    EXPECT_EQ(town.car.fuelCurrent, 0);
    EXPECT_EQ(town.bike.fuelCurrent, 9.0f);
  }
}

TEST_F(AutoSaving, ObjectsThatShareAPathSaveOnce) {
  Game run;
  Town town(run.world);
  // Same name and same parent as the town's car, hence the same path and the same key,
  // "/Town/Car:Tank".
  Tank& twin = run.world.CreateObject("Car", &run.world.Find("/Town")->transform()).AddComponent<Tank>();
  town.car.fuelCurrent = 1;
  twin.fuelCurrent = 2;
  engine::LogCapture log;
  town.manager.Save();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // The car enlisted first and its 1 is kept; the twin's 2 is reported as an error instead of
  // replacing it.
  EXPECT_EQ(run.store.Load<save::Record>("/Town/Car:Tank").Get<float>("fuelCurrent"), 1);
}

// Content reaches the manager through the type registry, so the names "AutoSave", "file", "Save"
// and "Load" are part of what saved content relies on; renaming one breaks it.
TEST_F(AutoSaving, ContentNamesTheManagerAndItsOperations) {
  engine::TypeRegistry registry;
  save::RegisterSaveTypes(registry);
  const engine::TypeInfo* type = registry.Find("AutoSave");
  ASSERT_NE(type, nullptr);

  Game run;
  Town town(run.world);
  ASSERT_NE(type->FindField("file"), nullptr);
  town.manager.file = "slot1.json";
  town.car.fuelCurrent = 4;
  type->Call(town.manager, "Save");
  EXPECT_TRUE(run.store.Has("/Town/Car:Tank", "slot1.json"));
  // Without a file name the store looks in its default file, which must not have received the
  // record as well.
  EXPECT_FALSE(run.store.Has("/Town/Car:Tank"));
  // Cleared so that the 4 below can only come from `Load`, which has to read the same file that
  // `Save` wrote.
  town.car.fuelCurrent = 0;
  type->Call(town.manager, "Load");
  EXPECT_EQ(town.car.fuelCurrent, 4);
}

}  // namespace
