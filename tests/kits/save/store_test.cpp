/*
 * Checks the store's behaviour across files, reads of the wrong kind, deletion and the moment of
 * writing. A Game keeps its changes in memory until a Flush, the end of a frame or its own
 * closing, so the tests look at the disk through a second Game or by parsing the file while the
 * first still holds newer values. Reads come in two forms: Load throws a LoadError, and TryLoad
 * returns false and leaves the caller's value alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
namespace fs = std::filesystem;
using Store = DataFolderTest;
using save::LoadError;
using save::Value;

TEST_F(Store, KeysLiveInTheirOwnFile) {
  {
    Game run;
    run.store.Save("valLanguage", 1);
    run.store.Save("valLanguage", 2, "Settings.vault");
    run.store.Save("volumeMaster", 0.5f, "Settings.vault");
  }
  Game later;
  EXPECT_EQ(later.store.Load<int>("valLanguage"), 1);
  // The same key holds 1 in the default file and 2 here, so a store that ignored the file name
  // would give one value for both.
  EXPECT_EQ(later.store.Load<int>("valLanguage", "Settings.vault"), 2);
  EXPECT_FALSE(later.store.Has("volumeMaster"));
  EXPECT_TRUE(later.store.Has("volumeMaster", "Settings.vault"));
}

struct WrongRead {
  const char* name;
  Value stored;
  std::function<void(save::SaveStore&)> load;  // asks for key "k"
  const char* storedPhrase;
  const char* askedPhrase;
};

TEST_F(Store, ReadingAnotherKindThrowsNamingTheKeyAndBothKinds) {
  // No kind is converted to another, not even where nothing would be lost, such as the int 3 read
  // as a float.
  const WrongRead cases[] = {
      {"double as int", Value(250.0), [](auto& s) { s.template Load<int>("k"); }, "a double", "an int"},
      {"float as double", Value(1.5f), [](auto& s) { s.template Load<double>("k"); }, "a float", "a double"},
      {"int as float", Value(3), [](auto& s) { s.template Load<float>("k"); }, "an int", "a float"},
      {"bool as string", Value(true), [](auto& s) { s.template Load<std::string>("k"); }, "a bool", "a string"},
      {"string as bool", Value("yes"), [](auto& s) { s.template Load<bool>("k"); }, "a string", "a bool"},
      {"record as int", Value(save::Record()), [](auto& s) { s.template Load<int>("k"); }, "a record", "an int"},
  };
  for (const WrongRead& c : cases) {
    SCOPED_TRACE(c.name);
    Game run;
    run.store.Put("k", c.stored);
    try {
      c.load(run.store);
      ADD_FAILURE() << "no exception";
    } catch (const LoadError& e) {
      EXPECT_EQ(e.reason(), LoadError::Reason::WrongKind);
      const std::string message = e.what();
      for (const char* words : {"\"k\"", "save.json", c.storedPhrase, c.askedPhrase})
        EXPECT_NE(message.find(words), std::string::npos) << message << " lacks " << words;
    }
  }
  Game run;
  // The inner catch checks the reason and the key, then throws again so that EXPECT_THROW still
  // sees the LoadError; a Load that returned quietly would fail there too.
  EXPECT_THROW(
      {
        try {
          run.store.Load<int>("absent");
        } catch (const LoadError& e) {
          EXPECT_EQ(e.reason(), LoadError::Reason::Missing);
          EXPECT_NE(std::string(e.what()).find("\"absent\""), std::string::npos);
          throw;
        }
      },
      LoadError);
}

TEST_F(Store, TheManagersFormLogsAWrongKindAndKeepsTheValue) {
  Game run;
  run.store.Save("m_GoldValue", 250.0);
  run.store.Save("currentLevel0", 3);
  // Capturing starts after the saves, so the counts below come from the reads alone.
  engine::LogCapture log;

  int level = 7;
  EXPECT_FALSE(run.store.TryLoad("m_GoldValue", level));
  EXPECT_EQ(level, 7);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"m_GoldValue\""));

  // The bad key costs no others, and a missing key is no fault.
  EXPECT_TRUE(run.store.TryLoad("currentLevel0", level));
  EXPECT_EQ(level, 3);
  EXPECT_FALSE(run.store.TryLoad("maxLevel0", level));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(log.Lines().size(), 1u);

  // Records read their members the same way.
  save::Record car;
  car.Set("fuelCurrent", 40.0);
  float fuel = 1;
  EXPECT_FALSE(car.TryGet("fuelCurrent", fuel));
  EXPECT_EQ(fuel, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"fuelCurrent\""));
  EXPECT_THROW(car.Get<float>("fuelCurrent"), LoadError);
}

TEST_F(Store, KeysAndFilesCanBeDeleted) {
  Game run;
  run.store.Save("a", 1);
  EXPECT_TRUE(run.store.FileExists("save.json")) << "a file with unwritten changes exists";
  // The first flush creates save.json and the second replaces it, which is what leaves a previous
  // copy for the deletion to deal with.
  ASSERT_TRUE(run.store.Flush());
  run.store.Save("b", 2);
  run.store.Save("a", 1, "Settings.vault");
  ASSERT_TRUE(run.store.Flush());  // save.json.previous now beside it
  ASSERT_TRUE(fs::exists(engine::PreviousPath(Path("save.json"))));

  EXPECT_TRUE(run.store.DeleteKey("a"));
  EXPECT_FALSE(run.store.DeleteKey("a"));
  EXPECT_FALSE(run.store.Has("a"));
  EXPECT_TRUE(run.store.Has("a", "Settings.vault"));

  // A full path inside the data folder names the same file as its bare name.
  EXPECT_TRUE(run.store.FileExists(Path("save.json").string()));
  EXPECT_FALSE(run.store.FileExists("other.json"));
  EXPECT_TRUE(run.store.DeleteFile("save.json"));
  EXPECT_FALSE(run.store.DeleteFile("save.json"));
  EXPECT_FALSE(run.store.FileExists("save.json"));
  EXPECT_FALSE(fs::exists(engine::PreviousPath(Path("save.json"))));
  EXPECT_FALSE(run.store.Has("b"));
  // Deleting "a" had changed the file and "b" was still in it; this flush must not bring the file
  // back to disk.
  ASSERT_TRUE(run.store.Flush());
  EXPECT_FALSE(fs::exists(Path("save.json"))) << "a deleted file is not written again";
  EXPECT_TRUE(run.store.DeleteFile(Path("Settings.vault").string()));
  EXPECT_FALSE(fs::exists(Path("Settings.vault")));
}

TEST_F(Store, ChangesReachTheDiskAtTheEndOfTheFrame) {
  Game run;
  run.store.Save("GameHours", 7);
  EXPECT_FALSE(fs::exists(Path("save.json")));
  run.world.Step(0.02f);
  // The temporary Game reads the folder afresh, so it shows what is on disk and not what run holds
  // in memory.
  EXPECT_EQ(Game().store.Load<int>("GameHours"), 7);

  run.store.Save("GameHours", 8);
  run.store.Save("GameHours", 9);
  EXPECT_EQ(Game().store.Load<int>("GameHours"), 7) << "written before the frame ended";
  EXPECT_TRUE(run.store.Status().unsaved);
  run.world.Step(0.02f);
  EXPECT_FALSE(run.store.Status().unsaved);
  EXPECT_EQ(Game().store.Load<int>("GameHours"), 9);
}

// A manager in the manner of the game's: saves when disabled and again when destroyed.
class Wallet : public engine::Component {
 public:
  double m_GoldValue = 0;
  KORVANI_TYPE(Wallet, engine::Component, m_GoldValue)

 protected:
  void OnDisable() override { Save(); }
  void OnDestroy() override {
    // With 250 in the wallet, OnDisable saves 250 and OnDestroy then saves 251, so a file holding
    // 250 means the last save was lost.
    m_GoldValue += 1;  // what changed last must be what is written
    Save();
  }

 private:
  void Save() { save::SaveStore::Of(world()).Save("m_GoldValue", m_GoldValue); }
};

TEST_F(Store, WhatManagersSaveWhileTheSceneClosesIsWritten) {
  const auto gold = [this] { return nlohmann::json::parse(Read("save.json"))["values"]["m_GoldValue"]["double"]; };
  {
    Game game;
    game.world.CreateObject("Wallet").AddComponent<Wallet>().m_GoldValue = 250;
    game.world.Step(0.02f);
    // Closing by hand while game still exists lets the file be checked before the destructor could
    // write it.
    game.world.Close();
    EXPECT_EQ(gold(), 251);
  }
  // On a scene change it is on disk before the next scene starts loading.
  Game game;
  game.world.CreateObject("Wallet").AddComponent<Wallet>().m_GoldValue = 500;
  game.world.Step(0.02f);
  // Stays null if the loader does not run, and then differs from 501, the 500 set above plus the
  // one added on destruction.
  nlohmann::json goldWhileLoading;
  game.world.SetSceneLoader([&](engine::World&, const std::string&) {
    goldWhileLoading = gold();
    return true;
  });
  game.world.LoadScene("Town");
  game.world.Step(0.02f);
  EXPECT_EQ(goldWhileLoading, 501);
}

}  // namespace
