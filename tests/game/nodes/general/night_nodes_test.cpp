// The sky clock's "Set Time" and the materials' "Set Emission": what each operation does to
// the clock, that a skip over midnight counts its day and reopens the shops of the new hour,
// that a shared material changes for every object, and both written in a content file.

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "../../shops/shop_fixture.h"
#include "apps/types/all_types.h"
#include "engine/base/errors.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/components.h"
#include "engine/scene/world.h"
#include "game/nodes/general/set_emission.h"
#include "game/nodes/general/sky_set_time.h"
#include "game/shops/shop.h"
#include "kits/save/data_folder.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/trigger.h"
#include "kits/scripting/variables.h"
#include "kits/sky/sky_manager.h"

namespace {

namespace fs = std::filesystem;
using scripting::NumberChange;
using scripting::NumberOperation;
using Op = NumberOperation;

// The nodes run without an object, so what they work on must come from the current world or from
// their own settings. Errors they throw pass through to the caller.
void RunNode(scripting::Instruction& node) { (void)node.Run(scripting::Args()); }

class SetTime : public ::testing::Test {
 protected:
  SetTime() { world.MakeCurrent(); }
  // The year stays fixed and the day is counted through the year, so no month is needed.
  void At(int day, int hour, int minute, int second) { sky.SetTime(2024, day, hour, minute, second); }
  // All five parts are compared at once, so a carry that went into the wrong part cannot go
  // unnoticed.
  std::array<int, 5> Clock() const {
    return {sky.time.year, sky.time.day, sky.time.hour, sky.time.minute, sky.time.second};
  }
  engine::World world;
  // The sky is created in the world declared above it, so the two members must stay in this order.
  sky::SkyManager& sky = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
};

TEST_F(SetTime, EachFieldChangesItsOwnPartOfTheClockOnTheSameDayAndTheClockRunsAgain) {
  struct Change {
    Op op;
    double operand;
  };
  struct Case {
    Change hours, minutes, seconds;
    std::array<int, 5> expected;
  };
  // Every row starts from day 120 at 15:42:10, and results are truncated and then carried. In the
  // fourth row 15 * 0.5 is 7.5 and gives 7, 42 / 4 is 10.5 and gives 10, and 10 * 2 gives 20. In
  // the sixth row 42 + 30 is 72 minutes, or 16:12, and 10 - 20 takes ten seconds off, which leaves
  // 16:11:50.
  const Case cases[] = {
      {{Op::Set, 7}, {Op::Set, 0}, {Op::Set, 0}, {2024, 120, 7, 0, 0}},  // the defaults
      {{Op::Add, 2}, {Op::Set, 0}, {Op::Set, 0}, {2024, 120, 17, 0, 0}},
      {{Op::Subtract, 5.5}, {Op::Add, 0}, {Op::Add, 0}, {2024, 120, 9, 42, 10}},  // 9.5 truncates to 9
      {{Op::Multiply, 0.5}, {Op::Divide, 4}, {Op::Multiply, 2}, {2024, 120, 7, 10, 20}},
      {{Op::Set, 31}, {Op::Set, 0}, {Op::Set, 0}, {2024, 121, 7, 0, 0}},  // carried into the next morning
      {{Op::Add, 0}, {Op::Add, 30}, {Op::Subtract, 20}, {2024, 120, 16, 11, 50}},
      {{Op::Set, -1}, {Op::Set, 0}, {Op::Set, 0}, {2024, 119, 23, 0, 0}},  // back into the day before
  };
  for (const Case& c : cases) {
    // The clock is shared by all rows, so it is set back before each one.
    At(120, 15, 42, 10);
    // Starting from None proves that the node itself sets the clock running again.
    sky.progress = sky::ClockProgress::None;  // however it ran before
    SkylineSetTime node;
    node.m_Hours = {c.hours.op, c.hours.operand};
    node.m_Minutes = {c.minutes.op, c.minutes.operand};
    node.m_Seconds = {c.seconds.op, c.seconds.operand};
    SCOPED_TRACE(scripting::DisplayCaption(node));
    RunNode(node);
    EXPECT_EQ(Clock(), c.expected);
    EXPECT_EQ(sky.progress, sky::ClockProgress::Simulated);
  }
  // A node with no settings must give the same result as the first row, which spells the defaults
  // out.
  SkylineSetTime defaults;
  At(120, 15, 42, 10);
  RunNode(defaults);
  EXPECT_EQ(Clock(), (std::array{2024, 120, 7, 0, 0}));
}

TEST_F(SetTime, ADivisionByZeroIsAFaultThatLeavesTheClockRunningAndASceneWithoutSkyIsSkipped) {
  At(120, 15, 42, 10);
  SkylineSetTime node;
  node.m_Minutes = {Op::Divide, 0};
  EXPECT_THROW(RunNode(node), std::runtime_error);
  // The hours would default to 7, yet the old time stands complete. The node must work out all
  // three parts before it changes the clock.
  EXPECT_EQ(Clock(), (std::array{2024, 120, 15, 42, 10}));
  EXPECT_EQ(sky.progress, sky::ClockProgress::Simulated);

  // Making a second world current takes the place of the fixture's, so the node looks for a sky
  // where there is none.
  engine::World empty;
  empty.MakeCurrent();
  SkylineSetTime plain;
  EXPECT_NO_THROW(RunNode(plain));
}

// Sleeping from 22:00 to 07:00 stands for the night: its midnight counts a working day, and the
// new hour opens a shop that shut at 22:00, as the hours passing would have.
TEST(SetTimeOverNight, CountsTheWorkingDayAndOpensTheShopAtTheNewHour) {
  // This has to come before the scene, because the shops load saved data once it runs, and data
  // left by an earlier run could change how they start.
  std::filesystem::remove_all(save::DataFolder());
  shoptest::Scene scene;
  Korvani::Shop& warung = scene.AddShop("Warung", [](Korvani::Shop& shop) {
    shop.openTime = 6;
    shop.closeTime = 22;
    shop.isJobAvailable = true;
    shop.isWorkHere = true;
  });
  // This shop opens at 8, an hour after the sleep ends, so it shows that each shop is judged by
  // its own hours.
  Korvani::Shop& later = scene.AddShop("Kedai", [](Korvani::Shop& shop) {
    shop.openTime = 8;
    shop.closeTime = 20;
  });
  scene.Seconds(1.5f);  // past the shops' load
  scene.sky->SetTime(2024, 120, 21, 30, 0);
  // The 1800 seconds lead from 21:30 to 22:00, the closing hour of the first shop. The second one
  // closes at 20.
  scene.sky->Advance(1800);  // 22:00: both shut
  ASSERT_FALSE(warung.isShopOpen);
  ASSERT_FALSE(later.isShopOpen);
  // The count is taken just before the sleep, so only the change matters and not where it started.
  const int before = warung.dayWork;

  SkylineSetTime sleep;
  // Setting 31 hours means 24 + 7, so the clock passes exactly one midnight and stops at 07:00 the
  // next day.
  sleep.m_Hours = {Op::Set, 31};
  RunNode(sleep);
  EXPECT_EQ(scene.sky->time.day, 121);
  EXPECT_EQ(scene.sky->time.hour, 7);
  EXPECT_EQ(warung.dayWork, before + 1);
  // At 7 the clock is past the opening at 6 and before the closing at 22.
  EXPECT_TRUE(warung.isShopOpen);
  EXPECT_FALSE(later.isShopOpen);  // not before its own hour

  // A nap within the morning counts no day.
  sleep.m_Hours = {Op::Add, 2};
  // Two hours more make it 09:00 on the same day. No midnight is passed, but the opening at 8 is.
  RunNode(sleep);
  EXPECT_EQ(warung.dayWork, before + 1);
  EXPECT_TRUE(later.isShopOpen);
}

TEST(SetTimeCaption, ShowsEachFieldsOperationAndOperand) {
  SkylineSetTime node;
  EXPECT_EQ(scripting::DisplayCaption(node), "Set Hours = 7 Set Minutes = 0 Set Seconds = 0");
  node.m_Hours = {Op::Add, 2};
  // An operand taken from a variable is shown by the name of the variable, so no value has to
  // exist for the caption.
  node.m_Minutes = {Op::Divide, scripting::NumberField::Global("pace")};
  node.m_Seconds = {Op::Multiply, 1.5};
  EXPECT_EQ(scripting::DisplayCaption(node), "Set Hours + 2 Set Minutes / Global pace Set Seconds * 1.5");
}

TEST(SetEmission, SwitchesTheSharedMaterialForEveryObjectAndNeedsAMaterial) {
  engine::World world;
  engine::graphics::Material glow;
  std::vector<engine::graphics::MeshRenderer*> lamps;
  for (const char* name : {"Lamp 1", "Lamp 2", "Window"}) {
    auto& lamp = world.CreateObject(name).AddComponent<engine::graphics::MeshRenderer>();
    // All three renderers point to one material, so one switch by the node must show on each of
    // them.
    lamp.material = &glow;
    lamps.push_back(&lamp);
  }
  MaterialSetEmission node;
  node.m_Material = &glow;
  // Each state is set twice in a row, since switching on again must not add the keyword again and
  // switching off again must do no harm. The list ends with true so that the keyword check below
  // has one entry to find.
  for (const bool on : {true, true, false, false, true}) {
    node.m_Active = on;
    RunNode(node);
    for (auto* lamp : lamps) EXPECT_EQ(lamp->material->IsKeywordEnabled(engine::graphics::kEmissionKeyword), on);
  }
  EXPECT_EQ(glow.keywords, std::vector<std::string>{"EMISSION"});  // switched, never doubled
  EXPECT_EQ(scripting::DisplayCaption(node), "Set emission True");
  // A new node starts with m_Active false, so it switches emission off unless told otherwise.
  EXPECT_EQ(scripting::DisplayCaption(MaterialSetEmission()), "Set emission False");
  MaterialSetEmission none;
  EXPECT_THROW(RunNode(none), engine::MissingReferenceError);
}

// Both nodes with every setting, in a content folder of their own, loaded as a game loads.
class NightContent : public ::testing::Test {
 protected:
  // The members declared below are made before this body runs, so the store is given the folder
  // before these files are in it.
  NightContent() {
    // The keyword list starts empty, so the lamps can be lit only by the node.
    Write("materials/glow.yaml", "asset: Material\nemissionIntensity: 2\nkeywords: []\n");
    Write("models/block.yaml", "asset: Model\nshapes: [{kind: Box, size: [1, 1, 1]}]\n");
  }
  ~NightContent() override { fs::remove_all(folder); }
  // The folders are created first because opening a file for writing does not create them. The
  // stream is a temporary that closes at the end of its statement, so the text is complete before
  // anything loads it.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }
  bool Load(const std::string& scene) {
    Write("scenes/night.yaml", scene);
    return content::LoadScene(world, folder / "scenes/night.yaml", diagnostics);
  }
  // The process number keeps test runs at the same time out of each other's folder. The folder,
  // the store and the world must stay in this order, since each is built from the one before.
  fs::path folder = fs::temp_directory_path() / ("night_nodes_" + std::to_string(::getpid()));
  content::ContentStore store{folder, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  engine::Diagnostics diagnostics;
};

// The clock starts on day 120 at 22:10:05. Adding 9 hours gives 31, which is 07 on day 121. The
// minutes come from the global variable, 30, and the bare 15 for the seconds is read as Set.
TEST_F(NightContent, ASleepScriptSetsTheClockAndLightsTheLamps) {
  ASSERT_TRUE(Load(R"(objects:
  - name: Sky
    components:
      - SkyManager: {time: {year: 2024, day: 120, hour: 22, minute: 10, second: 5}}
      - GlobalVariables: {variables: [{name: wakeMinute, number: 30}]}
  - {name: Lamp 1, components: [MeshRenderer: {model: models/block, material: materials/glow}]}
  - {name: Lamp 2, components: [MeshRenderer: {model: models/block, material: materials/glow}]}
  - name: Sleep
    components:
      - Trigger:
          event: OnCall
          instructions:
            - SkylineSetTime: {m_Hours: {Add: 9}, m_Minutes: {Set: {Global: wakeMinute}}, m_Seconds: 15}
            - MaterialSetEmission: {m_Material: materials/glow, m_Active: true}
)")) << diagnostics.Text();
  ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Text();
  // The trigger waits for a call, so the test fires it by hand.
  world.Find("/Sleep")->GetComponent<scripting::Trigger>()->Fire();
  const sky::TimeRecord& t = world.FindComponent<sky::SkyManager>()->time;
  EXPECT_EQ((std::array{t.day, t.hour, t.minute, t.second}), (std::array{121, 7, 30, 15}));
  // Both lamps name the same material file and the node names it once. Finding both lit shows that
  // loading gives them one shared material.
  for (const char* lamp : {"/Lamp 1", "/Lamp 2"})
    EXPECT_TRUE(world.Find(lamp)->GetComponent<engine::graphics::MeshRenderer>()->material->IsKeywordEnabled(
        engine::graphics::kEmissionKeyword))
        << lamp;
}

// The result of the load is not looked at, as the test is about what the diagnostics say.
TEST_F(NightContent, AnUnknownOperationIsAFaultAtItsLine) {
  Load(R"(objects:
  - name: Sleep
    components:
      - Trigger:
          instructions:
            - SkylineSetTime: {m_Hours: {Raise: 2}}
)");
  EXPECT_THAT(diagnostics.Text(), testing::HasSubstr("night.yaml:6"));
  // The message lists the accepted operations in this order, so a new operation has to be added
  // here as well.
  EXPECT_THAT(diagnostics.Text(), testing::HasSubstr("Set|Add|Subtract|Multiply|Divide"));
}

}  // namespace
