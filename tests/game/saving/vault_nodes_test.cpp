// The save-store nodes as a list runs them: custom keys, the whole pass, and deleting files,
// where only files ever go.

#include "game/nodes/gameplay/vault_nodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/safe_file.h"
#include "engine/content/content_store.h"
#include "engine/scene/builder.h"
#include "game/core/data_manager.h"
#include "game/nodes/gameplay/data_events.h"
#include "kits/save/auto_save.h"
#include "kits/save/save_store.h"
#include "kits/scripting/variables.h"
#include "saving_fixture.h"
#include "support/data.h"

namespace {

namespace fs = std::filesystem;
using savingtest::SavingTest;
using scripting::Args;

// Counts the auto-save passes that reach it.
class Counted : public engine::Component, public save::Persistent {
  KORVANI_TYPE(Counted, engine::Component)

 public:
  int captured = 0, restored = 0;
  void CaptureState(save::Record& state) const override {
    // CaptureState is const, so the count goes through a const_cast. That is well defined because
    // AddComponent creates the component as a non-const object.
    ++const_cast<Counted*>(this)->captured;
    state.Set("n", 1);
  }
  void RestoreState(const save::Record&) override { ++restored; }

 protected:
  // Enlisting happens at creation, so a test only has to add the component for the auto-save
  // passes to reach it.
  void OnCreate() override { save::AutoSave::Enlist(*this); }
};

// Counts the runs of a DataEvents list.
class CountRuns : public scripting::Instruction {
  KORVANI_TYPE(CountRuns, scripting::Instruction)

 public:
  // The count is one per process, not one per instance: the list's instruction is built from data,
  // so a test has no pointer to it. A test must set it to 0 before it measures.
  static int& Runs() {
    static int runs = 0;
    return runs;
  }
  engine::Task<> Run(Args) override {
    ++Runs();
    // The count is raised before the finished task is returned, so the run is complete when the
    // call returns and no world step is needed.
    return engine::Completed();
  }
};

// Runs nodes directly against a current world, since the empty Args carry nothing about where they
// run. The world takes its assets from the base class's store. As a derived member it is built
// after that store and destroyed before it, so the pointer it holds stays valid.
class VaultNodes : public SavingTest {
 protected:
  VaultNodes() {
    world.MakeCurrent();
    scripting::GlobalVariables& globals = world.CreateObject("Globals").AddComponent<scripting::GlobalVariables>();
    // These start values differ from what the tests store (42, true, "Budi"), so a destination
    // that was left alone can be told from one that was written.
    globals.variables = {{"result", scripting::Value(-1.0)},
                         {"flag", scripting::Value(false)},
                         {"text", scripting::Value(std::string("untouched"))}};
  }
  save::SaveStore& Store() { return save::SaveStore::Of(world); }
  scripting::Value Global(const char* name) { return scripting::GlobalVariables::Require(world, name).value; }
  // Drops the returned task, and the tests check results straight after without stepping the
  // world. This suits only nodes that finish, or throw, within the call itself.
  template <class N>
  void Run(N& node) {
    (void)node.Run(Args());
  }
  void Touch(const fs::path& p) { std::ofstream(p) << "{}"; }

  engine::World world{{.types = &savingtest::TestTypes(), .assets = &store}};
};

TEST_F(VaultNodes, CustomValuesRoundTripAndAbsentKeysLeaveTheDestination) {
  VaultSaveCustomBool saveBool;
  saveBool.m_SavedName = std::string("seenMosque");  // m_Boolean at its default, true
  Run(saveBool);
  VaultSaveCustomDecimal saveNumber;
  saveNumber.m_SavedName = std::string("bestFare");
  saveNumber.m_Decimal = 42.0;
  Run(saveNumber);
  VaultSaveCustomString saveText;
  saveText.m_Value = std::string("nickname");
  saveText.m_Text = std::string("Budi");
  Run(saveText);

  struct Case {
    const char* key;
    bool available, isTrue;
  };
  for (const Case c : {Case{"seenMosque", true, true}, Case{"bestFare", true, false}, Case{"nickname", true, false},
                       Case{"neverStored", false, false}}) {
    IsStringDataAvailable available;
    available.m_Value = std::string(c.key);
    EXPECT_EQ(available.Check(Args()), c.available) << c.key;
    // IsDataTrue throws on a key of another kind, as the next test shows for a number, so
    // "bestFare" and "nickname" are not asked. An absent key does not throw: it answers false.
    if (std::string(c.key) == "neverStored" || std::string(c.key) == "seenMosque") {
      IsDataTrue isTrue;
      isTrue.m_Value = std::string(c.key);
      EXPECT_EQ(isTrue.Check(Args()), c.isTrue) << c.key;
    }
  }

  // The absent key is loaded first, while "result" still holds -1. The same node then loads
  // "bestFare" and writes 42, which shows that the output itself was connected.
  VaultLoadCustomDecimal loadNumber;
  loadNumber.m_Set = scripting::NumberOutput::Global("result");
  loadNumber.m_SavedName = std::string("neverStored");
  Run(loadNumber);
  EXPECT_EQ(Global("result"), scripting::Value(-1.0)) << "an absent key leaves the destination";
  loadNumber.m_SavedName = std::string("bestFare");
  Run(loadNumber);
  EXPECT_EQ(Global("result"), scripting::Value(42.0));

  VaultLoadCustomBool loadBool;
  loadBool.m_Set = scripting::BoolOutput::Global("flag");
  loadBool.m_SavedName = std::string("seenMosque");
  Run(loadBool);
  EXPECT_EQ(Global("flag"), scripting::Value(true));

  VaultLoadCustomString loadText;
  loadText.m_Set = scripting::TextOutput::Global("text");
  loadText.m_Text = std::string("nickname");
  Run(loadText);
  EXPECT_EQ(Global("text"), scripting::Value(std::string("Budi")));

  // Custom keys share the file with the game's own.
  EXPECT_EQ(Store().Load<double>("bestFare"), 42.0);
}

// The key exists but holds the number 250, so asking for a bool or a text throws LoadError. The
// load must fail before it writes, hence the last check that "text" is unchanged.
TEST_F(VaultNodes, AKeyOfAnotherKindEndsTheRunOrTheCheck) {
  VaultSaveCustomDecimal saveNumber;
  saveNumber.m_SavedName = std::string("m_GoldValue");
  saveNumber.m_Decimal = 250.0;
  Run(saveNumber);
  IsDataTrue isTrue;
  isTrue.m_Value = std::string("m_GoldValue");
  EXPECT_THROW(isTrue.Check(Args()), save::LoadError);
  VaultLoadCustomString loadText;
  loadText.m_Set = scripting::TextOutput::Global("text");
  loadText.m_Text = std::string("m_GoldValue");
  EXPECT_THROW(Run(loadText), save::LoadError);
  EXPECT_EQ(Global("text"), scripting::Value(std::string("untouched")));
}

TEST_F(VaultNodes, CaptionsShowTheirSettings) {
  VaultDeleteData deleteData;
  // No destination is set here, so the caption has a gap where the variable's name would go: two
  // spaces before the equals sign.
  VaultLoadCustomDecimal loadNumber;
  loadNumber.m_SavedName = std::string("bestFare");
  VaultSaveCustomBool saveBool;
  saveBool.m_SavedName = std::string("seenMosque");
  VaultLoadCustomString loadText;
  loadText.m_Set = scripting::TextOutput::Global("text");
  loadText.m_Text = std::string("PlayerName");
  struct Case {
    std::optional<std::string> caption;
    const char* expected;
  };
  for (const Case& c :
       {Case{deleteData.Caption(), "Delete Vault Data "}, Case{loadNumber.Caption(), "Set Global  = bestFare"},
        Case{saveBool.Caption(), "Save seenMosque = True"}, Case{loadText.Caption(), "Set Global text = PlayerName"},
        Case{VaultSaveData().Caption(), "Save all Vault Data"}, Case{VaultLoad().Caption(), "Load all Vault Data"},
        Case{ClearGameData().Caption(), "Clear all data"}})
    EXPECT_EQ(c.caption, std::optional<std::string>(c.expected));
  EXPECT_EQ(IsDataTrue().Caption(), std::nullopt) << "conditions show the framework's default";
}

// With a data manager one save node gives two captures and one list run; without it, one capture
// and no list run. So the manager accounts for one auto-save pass and the list, and the auto-save
// step for the other pass.
TEST_F(VaultNodes, TheWholePassRunsEveryListOnceAndTheAutoSaveTwice) {
  using testdata::List;
  using testdata::Map;
  engine::Diagnostics d;
  engine::ObjectBuilder builder(world, d);
  // Both onSaved and onLoad point at this same object's list, so Runs counts saves and loads
  // together: 1 after the save, 2 after the load.
  builder.Build(
      Map({{"name", "Hooks"},
           {"active", "false"},
           {"components", List({Map({{"Actions", Map({{"instructions", List({Map({{"CountRuns", Map({})}})})}})}}),
                                Map({{"DataEvents", Map({{"onSaved", "/Hooks"}, {"onLoad", "/Hooks"}})}})})}}));
  // The "/Hooks" paths name the object that Build has just made, so they can be resolved only
  // after it. Errors are checked before anything awakens.
  builder.ResolveReferences();
  ASSERT_FALSE(d.HasErrors()) << d.Text();
  builder.Awaken();
  engine::SceneObject& managers = world.CreateObject("Managers");
  managers.AddComponent<save::AutoSave>();
  Counted& counted = managers.AddComponent<Counted>();
  managers.AddComponent<Korvani::DataManager>();
  world.Step(0.02f);  // the data manager loads at start: nothing saved yet, so nothing restored
  // Drops whatever ran before this point, in this test or an earlier one. The captured and
  // restored counts are not reset, so the exact values below also show that the start added
  // nothing to them.
  CountRuns::Runs() = 0;

  VaultSaveData saveAll;
  Run(saveAll);
  EXPECT_EQ(CountRuns::Runs(), 1);
  EXPECT_EQ(counted.captured, 2);
  VaultLoad loadAll;
  Run(loadAll);
  EXPECT_EQ(CountRuns::Runs(), 2);
  EXPECT_EQ(counted.restored, 2);

  // Without a data manager only the auto-save component's step runs, once.
  world.Destroy(*managers.GetComponent<Korvani::DataManager>());
  // Gives the destruction a step to take effect before the node runs again. The capture count then
  // goes from 2 to 3.
  world.Step(0.02f);
  Run(saveAll);
  EXPECT_EQ(counted.captured, 3);
  EXPECT_EQ(CountRuns::Runs(), 2);
}

TEST_F(VaultNodes, DeletingANamedFileTakesItsPreviousCopyAndTheStoreForgetsIt) {
  Store().Save("m_GoldValue", 250.0);
  ASSERT_TRUE(Store().Flush());
  // The second flush is what creates the previous copy: 300 goes into save.json and the file
  // holding 250 is kept beside it.
  Store().Save("m_GoldValue", 300.0);
  ASSERT_TRUE(Store().Flush());
  ASSERT_TRUE(fs::exists(engine::PreviousPath(Path("save.json"))));
  IsFileExists exists;
  exists.m_Value = std::string("save.json");
  EXPECT_TRUE(exists.Check(Args()));

  VaultDeleteData deleteData;
  deleteData.m_FileName = "save.json";
  Run(deleteData);
  EXPECT_FALSE(exists.Check(Args()));
  EXPECT_FALSE(fs::exists(Path("save.json")));
  EXPECT_FALSE(fs::exists(engine::PreviousPath(Path("save.json"))));
  EXPECT_FALSE(Store().Has("m_GoldValue"));
  // A step is when the store writes what it still holds, so a value left in memory would bring the
  // file back here.
  world.Step(0.02f);
  EXPECT_FALSE(fs::exists(Path("save.json"))) << "nothing of it is written again";
}

TEST_F(VaultNodes, ANameThatIsNoFilesDeletesNoFolder) {
  fs::create_directory(Path("screenshots"));
  Touch(Path("screenshots") / "town.png");
  fs::create_directory(Path("empty"));
  Touch(Path("save.json"));
  // A sibling of the data folder, named after it to keep it distinct. It lies outside the tree, so
  // the test removes it itself at the end.
  const fs::path outside = folder_.parent_path() / (folder_.filename().string() + "-outside");
  fs::create_directory(outside);
  // The empty folders matter most, because std::filesystem::remove deletes an empty directory as
  // readily as a file. "screenshots/.." leads back to the data folder, and an absolute path
  // replaces the folder it is joined to.
  for (const std::string& name :
       {std::string(""), std::string("empty"), std::string("empty/"), std::string("screenshots"), std::string("."),
        std::string(".."), std::string("screenshots/.."), outside.string()}) {
    VaultDeleteData deleteData;
    deleteData.m_FileName = name;
    EXPECT_THROW(Run(deleteData), save::FileError) << '"' << name << '"';
  }
  IsFileExists exists;
  exists.m_Value = std::string("screenshots");
  EXPECT_FALSE(exists.Check(Args())) << "a folder is no file";
  EXPECT_TRUE(fs::is_directory(folder_));
  EXPECT_TRUE(fs::is_directory(Path("empty")));
  EXPECT_TRUE(fs::exists(Path("screenshots") / "town.png"));
  EXPECT_TRUE(fs::exists(Path("save.json")));
  EXPECT_TRUE(fs::is_directory(outside));
  fs::remove_all(outside);

  // With nothing in it, the data folder is an empty folder: the bare name still removes it not.
  fs::remove_all(folder_);
  // Until now the folder's contents alone would have made a plain remove fail. Emptied, it stays
  // only if the node refuses it.
  fs::create_directory(folder_);
  VaultDeleteData bare;
  EXPECT_THROW(Run(bare), save::FileError);
  EXPECT_TRUE(fs::is_directory(folder_));
}

TEST_F(VaultNodes, ClearingDeletesTheTopLevelFilesAndFollowsNoLink) {
  Store().Save("m_GoldValue", 250.0);
  Store().Save("volumeMaster", 0.5f, "Settings.vault");
  ASSERT_TRUE(Store().Flush());
  Store().Save("m_GoldValue", 260.0);
  ASSERT_TRUE(Store().Flush());  // save.json.previous beside it
  // Never flushed, so it exists only in the store's memory; the step after clearing would write
  // later.json if the store still held it.
  Store().Save("notYetWritten", 1, "later.json");
  fs::create_directory(Path("screenshots"));
  Touch(Path("screenshots") / "town.png");
  const fs::path outside = folder_.parent_path() / (folder_.filename().string() + "-outside");
  fs::create_directory(outside);
  Touch(outside / "precious.json");
  fs::create_symlink(outside / "precious.json", Path("link.json"));
  fs::create_directory_symlink(outside, Path("linked folder"));

  ClearGameData clear;
  Run(clear);
  // symlink_status looks at the link itself. Plain exists follows it, and would also report "gone"
  // for a link left behind with its target deleted.
  for (const char* gone : {"save.json", "save.json.previous", "Settings.vault", "link.json"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path(gone)))) << gone;
  EXPECT_TRUE(fs::exists(Path("screenshots") / "town.png")) << "files in folders stay";
  EXPECT_TRUE(fs::exists(outside / "precious.json")) << "a link's target stays";
  EXPECT_TRUE(fs::is_symlink(Path("linked folder"))) << "a link to a folder is no file";
  EXPECT_FALSE(Store().Has("m_GoldValue"));
  EXPECT_FALSE(Store().Has("volumeMaster", "Settings.vault"));
  world.Step(0.02f);
  EXPECT_FALSE(fs::exists(Path("later.json"))) << "what the store held unwritten is forgotten too";
  EXPECT_FALSE(fs::exists(Path("save.json")));

  // Managers that go on running write their keys again when they next save.
  Store().Save("m_GoldValue", 80000.0);
  world.Step(0.02f);
  EXPECT_TRUE(fs::exists(Path("save.json")));
  fs::remove_all(outside);
}

}  // namespace

// Registered beside the game's types, for these tests only.
const engine::TypeRegistry& savingtest::TestTypes() {
  // Built on the first call and kept for the whole process, since worlds and content stores are
  // handed this registry. CountRuns must be in it for the builder to find the type by the name
  // used in the test's data.
  static const engine::TypeRegistry types = [] {
    return savingtest::AllTypes([](engine::TypeRegistry& t) {
      t.Add<Counted>();
      t.Add<CountRuns>();
    });
  }();
  return types;
}
