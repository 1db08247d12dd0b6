/*
 * Checks what LoadScene makes of a scene file: which objects appear, in what order their OnCreate
 * runs, what it returns and which faults it records. The SceneFiles fixture ties a temporary
 * folder, a type registry, a store and a world together, so a test writes YAML, loads it and then
 * asks the world. The order of OnCreate is read from the Created log, a single list shared by the
 * whole process, which has to be cleared before a load is measured. Further tests load by scene
 * name through the world and in an order shuffled by a seed.
 */
#include "engine/content/scene_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"

namespace content {
namespace {

using content_test::ContentFolder;
using content_test::Created;
using content_test::Lamp;
using content_test::Stall;
using content_test::Types;
using engine::Diagnostics;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class SceneFiles : public ::testing::Test {
 protected:
  // The Created log outlives each fixture, so without the clear it would still hold the entries of
  // an earlier test.
  SceneFiles() : store(folder.path(), types), world(Options()) { Created().clear(); }

  // The options point at the fixture's own registry and store, so a world built from them must not
  // outlive the fixture. The shuffle test uses them for worlds of its own.
  engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.types = &types;
    options.assets = &store;
    return options;
  }

  // Members are built in this order and destroyed in reverse. The store takes the folder's path
  // and the registry, and the world gets pointers to registry and store, so moving one of them up
  // would hand out something not yet constructed.
  ContentFolder folder;
  engine::TypeRegistry types = Types();
  ContentStore store;
  engine::World world;
};

// Stand refers to /Pole, which is written after it. Its sawLightReady becomes true only if the
// reference already resolves, the lamp's brightness is no longer the default 1 (here 3) and the
// lamp's own OnCreate has not run.
TEST_F(SceneFiles, EveryObjectExistsWithItsFieldsBeforeAnyOnCreate) {
  folder.Write("scenes/town.yaml",
               "objects:\n"
               "  - name: Stand\n"
               "    components: [{Stall: {light: /Pole}}]\n"
               "  - name: Pole\n"
               "    components: [{Lamp: {brightness: 3}}]\n"
               "    children:\n"
               "      - {name: Spare, active: false, components: [{Lamp: {}}]}\n");
  Diagnostics faults;
  ASSERT_TRUE(LoadScene(world, folder / "scenes/town.yaml", faults));
  EXPECT_THAT(faults.Lines(), IsEmpty());
  // The scene is named after its file, without folder or extension.
  EXPECT_EQ(world.sceneName(), "town");
  // Awakened in the order written; the inactive child waits for its first activation.
  EXPECT_THAT(Created(), ElementsAre("Stand/Stall", "Pole/Lamp"));
  EXPECT_TRUE(world.Find("/Stand")->GetComponent<Stall>()->sawLightReady);
  ASSERT_NE(world.Find("/Pole/Spare"), nullptr);
}

TEST_F(SceneFiles, SaysWhetherItLoadedAndWhatWasWrong) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file at all
    bool loaded;
    std::vector<std::string> faults;
    std::vector<std::string> roots;
  } cases[] = {
      {"no file", nullptr, false, {"cannot open scenes/s.yaml: "}, {}},
      {"broken",
       "objects:\n  - name: A\n  name: B\n",
       false,
       {"scenes/s.yaml:3: broken YAML: end of map not found"},
       {}},
      {"not a map",
       "- name: A\n",
       false,
       {"scenes/s.yaml:1: a scene is a map with \"objects:\", a list of objects"},
       {}},
      {"empty", "", false, {"scenes/s.yaml:1: a scene is a map with \"objects:\", a list of objects"}, {}},
      {"no objects yet", "objects:\n", true, {}, {}},
      {"other keys",
       "lighting: dusk\nobjects: [{name: A}]\n",
       true,
       {"scenes/s.yaml:1: a scene has only \"objects:\", not \"lighting\""},
       {"A"}},
      {"objects not a list", "objects: {name: A}\n", true, {"scenes/s.yaml:1: objects are a list"}, {}},
      {"one bad object among good ones",
       "objects:\n  - name: A\n  - name: B\n    colour: red\n  - plain text\n  - name: C\n",
       true,
       {"scenes/s.yaml:4: an object has no field \"colour\"", "scenes/s.yaml:5: expected an object, written as a map"},
       {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    // The cases share one world and one file name. Unloading clears the objects of the case
    // before, and removing the file makes sure the case without text finds none; removing a file
    // that does not exist is no error.
    world.Unload();
    folder.Remove("scenes/s.yaml");
    if (c.text) folder.Write("scenes/s.yaml", c.text);
    Diagnostics faults;
    EXPECT_EQ(LoadScene(world, folder / "scenes/s.yaml", faults), c.loaded) << c.what;
    auto lines = folder.Relative(faults.Lines());
    // The system's own words for a missing file follow the prefix; they are not ours to pin.
    if (!c.text && lines.size() == 1) lines[0] = lines[0].substr(0, c.faults[0].size());
    EXPECT_THAT(lines, ElementsAreArray(c.faults)) << c.what;
    std::vector<std::string> roots;
    for (auto* root : world.roots()) roots.push_back(root->name());
    EXPECT_THAT(roots, ElementsAreArray(c.roots)) << c.what;
  }
}

TEST_F(SceneFiles, ATemplatesFaultIsReportedOnceHoweverOftenItIsUsed) {
  folder.Write("templates/lamp_post.yaml", "components:\n  - Lamp: {brightnes: 2}\n");
  folder.Write("scenes/s.yaml",
               "objects:\n"
               "  - {name: A, template: lamp_post}\n"
               "  - {name: B, template: lamp_post}\n"
               "  - {name: C, template: lamp_pots}\n"
               "  - {name: D, template: lamp_pots}\n");
  Diagnostics faults;
  ASSERT_TRUE(LoadScene(world, folder / "scenes/s.yaml", faults));
  EXPECT_THAT(folder.Relative(faults.Lines()),
              ElementsAre("scenes/s.yaml:4: no template \"lamp_pots\": templates/lamp_pots.yaml does not exist",
                          "scenes/s.yaml:5: no template \"lamp_pots\": templates/lamp_pots.yaml does not exist",
                          "templates/lamp_post.yaml:2: Lamp has no field \"brightnes\""));
  // A missing template leaves the object with its own keys.
  ASSERT_NE(world.Find("/D"), nullptr);
}

TEST_F(SceneFiles, TheWorldLoadsScenesByName) {
  folder.Write("scenes/town.yaml", "objects: [{name: Stand, components: [{Lamp: {}}]}]\n");
  folder.Write("scenes/market.yaml", "objects: [{name: Market}]\n");
  // The loader gets the content folder and finds the name "town" as scenes/town.yaml below it.
  world.SetSceneLoader(SceneLoaderFor(folder.path()));
  world.LoadScene("town");
  // The world is looked at only after a Step, so the test does not settle whether the load happens
  // in LoadScene or in the Step.
  world.Step(0.02f);
  ASSERT_NE(world.Find("/Stand"), nullptr);
  EXPECT_EQ(world.sceneName(), "town");
  EXPECT_THAT(Created(), ElementsAre("Stand/Lamp"));

  world.LoadScene("market");
  world.Step(0.02f);
  // Loading a scene replaces the one before: Stand is gone as soon as Market is there.
  EXPECT_EQ(world.Find("/Stand"), nullptr);
  EXPECT_NE(world.Find("/Market"), nullptr);

  // The first name has no file and the second points out of scenes/. Each gets a log capture of
  // its own, so the count of two errors holds for one name at a time.
  for (const char* wrong : {"nowhere", "../town"}) {
    engine::LogCapture log;
    world.LoadScene(wrong);
    world.Step(0.02f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("scene \"") + wrong + "\" did not load")) << wrong;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << wrong;  // what was wrong, and that it did not load
  }
}

// A shuffled load builds the same objects, in an order the seed decides, the same way each
// time; without a seed the written order is back.
TEST_F(SceneFiles, AShuffleSeedReordersTheTopLevelAndTheChildrenOfEach) {
  folder.Write("scenes/town.yaml",
               "objects:\n"
               "  - {name: A, components: [{Lamp: {}}]}\n"
               "  - {name: B, components: [{Lamp: {}}]}\n"
               "  - name: C\n"
               "    components: [{Lamp: {}}]\n"
               "    children: [{name: C1, components: [{Lamp: {}}]}, {name: C2, components: [{Lamp: {}}]},\n"
               "               {name: C3, components: [{Lamp: {}}]}, {name: C4, components: [{Lamp: {}}]}]\n"
               "  - {name: D, components: [{Lamp: {}}]}\n"
               "  - {name: E, components: [{Lamp: {}}]}\n");
  // Loads the scene into a world of its own and returns the names in the order their OnCreate ran.
  // The return type is deduced without a reference, so the caller gets a copy of the log that the
  // clear in the next call cannot empty.
  const auto load = [&](std::optional<std::uint64_t> seed) {
    // The seed is not passed to LoadScene: it stays set for later loads until the next call
    // changes it.
    ShuffleSceneOrder(seed);
    Created().clear();
    engine::World other(Options());
    Diagnostics faults;
    EXPECT_TRUE(LoadScene(other, folder / "scenes/town.yaml", faults));
    EXPECT_THAT(faults.Lines(), IsEmpty());
    EXPECT_NE(other.Find("/C/C4"), nullptr);
    other.Close();
    return Created();
  };
  const std::vector<std::string> written = load(std::nullopt);
  // Depth first: the children of C come right after C and before D.
  EXPECT_THAT(written, ElementsAre("A/Lamp", "B/Lamp", "C/Lamp", "C1/Lamp", "C2/Lamp", "C3/Lamp", "C4/Lamp", "D/Lamp",
                                   "E/Lamp"));
  const std::vector<std::string> one = load(1), two = load(2);
  // Dropping the seed first makes the second load(1) depend on the seed alone, not on what earlier
  // shuffles left behind.
  ShuffleSceneOrder(std::nullopt);
  EXPECT_EQ(load(1), one) << "the same seed, the same order";
  // Five top-level objects and four children allow 120 * 24 = 2880 orders, so two equal ones are
  // unlikely but possible. A change to the shuffle can fail these two checks by chance.
  EXPECT_NE(one, written);
  EXPECT_NE(two, one);
  // The written order is also the alphabetical one, since '/' sorts before '1' and puts C/Lamp
  // ahead of C1/Lamp. Sorting therefore has to give back the written list, with nothing lost or
  // doubled.
  std::vector<std::string> sorted = one;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, written) << "every object, once";
  // This load also leaves the seed unset, so tests that run later get the written order.
  EXPECT_EQ(load(std::nullopt), written);
}

}  // namespace
}  // namespace content
