/*
 * Runs the content check over small folders written for each test and compares the faults it
 * lists, with file and line, against the exact expected text. The cases cover sound content, one
 * of many kinds of fault, a custom rule that takes part in the run, and a folder that does not
 * exist. The check must also leave the caller untouched, creating no components and keeping the
 * current world.
 */
#include "engine/content/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_fixture.h"

namespace content {
namespace {

using content_test::ContentFolder;
using content_test::Created;
using content_test::Types;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CheckContent, SoundContentChecksCleanAndNothingComesToLife) {
  // Sound content that still needs care to accept. The template's queue points at /Town/Queue,
  // which exists only once it stands in the town scene, and the Spawner's light reaches through
  // the placed template, by its name Warung, to a child that the template brings. The .glb holds
  // no YAML, so reading it as such would add a fault.
  ContentFolder folder({
      {"items/nasi_goreng.yaml", "asset: Dish\nprice: 12000\npairsWith: items/es_teh\n"},
      {"items/es_teh.yaml", "asset: Dish\nprice: 5000\n"},
      {"clips/jingle.yaml", "asset: Tune\nseconds: 2.5\n"},
      {"models/warung.glb", "not yaml, not read"},
      {"templates/buildings/warung.yaml",
       "name: Warung\n"
       "components: [{Stall: {light: ./Sign, queue: /Town/Queue, menu: [items/nasi_goreng]}}]\n"
       "children: [{name: Sign, components: [{Lamp: {brightness: 2}}]}]\n"},
      {"scenes/town.yaml",
       "objects:\n"
       "  - name: Town\n"
       "    children:\n"
       "      - {name: Queue}\n"
       "      - {template: buildings/warung, position: [12, 0, -30]}\n"
       "  - name: Spawner\n"
       "    components: [{Stall: {spawn: buildings/warung, light: /Town/Warung/Sign}}]\n"},
  });
  // The record is shared by the tests of this program, so it is emptied first; anything in it
  // afterwards was created by the check.
  Created().clear();
  engine::World caller;
  const auto types = Types();
  const engine::Diagnostics faults = CheckContent(folder.path(), types);
  EXPECT_THAT(faults.Lines(), IsEmpty());
  EXPECT_THAT(Created(), IsEmpty());
  // Whatever world the check uses for itself, the caller's must be the current one again when it
  // returns.
  EXPECT_EQ(&engine::World::Current(), &caller);
}

TEST(CheckContent, EveryFaultOfTheRunIsListedAtItsLine) {
  // The faults are spread so that none hides another: a file that cannot be parsed, an unknown
  // type and a template that includes itself must not keep the remaining files from being checked.
  // items/soup is itself faulty but exists, so the menu that names it draws a fault for items/gone
  // only.
  ContentFolder folder({
      {"items/broken.yaml", "asset: Dish\nprice: [12000\n"},
      {"items/odd.yaml", "asset: Dosh\n"},
      {"items/soup.yaml", "asset: Dish\nflavour: Umami\n"},
      {"scenes/market.yaml", "objects:\n  - {name: Stall, template: buildings/kiosk}\n"},
      {"scenes/town.yaml",
       "objects:\n"                                    // 1
       "  - name: Warung\n"                            // 2
       "    position: here\n"                          // 3
       "    components:\n"                             // 4
       "      - Lampu: {}\n"                           // 5
       "      - Lamp: {brightnes: 2}\n"                // 6
       "      - Stall:\n"                              // 7
       "          queue: /Nowhere\n"                   // 8
       "          menu: [items/soup, items/gone]\n"    // 9
       "          open: sometimes\n"                   // 10
       "  - {name: Fountain, template: fountain}\n"},  // 11
      {"templates/fountain.yaml", "components:\n  - Stall: {light: ./Spout, queue: /Town/Queue}\n"},
      {"templates/loop.yaml", "name: Loop\ntemplate: loop\n"},
  });
  const auto types = Types();
  const engine::Diagnostics faults = CheckContent(folder.path(), types);
  EXPECT_THAT(
      folder.Relative(faults.Lines()),
      ElementsAre("items/broken.yaml:3: broken YAML: end of sequence flow not found",
                  "items/odd.yaml:1: unknown asset type \"Dosh\"",
                  "items/soup.yaml:2: expected one of Sweet Salty Sour, found \"Umami\"",
                  "scenes/market.yaml:2: no template \"buildings/kiosk\": templates/buildings/kiosk.yaml does "
                  "not exist",
                  "scenes/town.yaml:3: expected a list of 3 numbers", "scenes/town.yaml:5: unknown component \"Lampu\"",
                  "scenes/town.yaml:6: Lamp has no field \"brightnes\"",
                  "scenes/town.yaml:9: no asset \"items/gone\": items/gone.yaml does not exist",
                  "scenes/town.yaml:10: expected true or false, found \"sometimes\"",
                  "scenes/town.yaml:8: no object at \"/Nowhere\"",
                  // In the town there is no /Town/Queue; on its own the template cannot know.
                  "templates/fountain.yaml:2: no object at \"./Spout\"",
                  "templates/fountain.yaml:2: no object at \"/Town/Queue\"",
                  "templates/loop.yaml:2: template \"loop\" includes itself: loop -> loop"));
}

// A rule of the game's sees each expanded tree, a template's on its own and inside the scene,
// and each asset with its file's map; what it says at the end joins the check's faults, each
// line once.
TEST(CheckContent, ARuleSeesEveryTreeAndAssetAndItsFaultsJoinTheCheck) {
  ContentFolder folder({
      {"items/es_teh.yaml", "asset: Dish\nlabel: Iced tea\n"},
      {"templates/stall.yaml", "name: Stall\ncomponents: [{Stall: {title: Open}}]\n"},
      {"scenes/town.yaml",
       "objects:\n"
       "  - name: Town\n"
       "    children:\n"
       "      - {template: stall, components: [{Stall: {title: Closed}}]}\n"
       "      - {name: Lamp Post, components: [{Lamp: {}}]}\n"},
  });
  // Collects while the check walks the trees and reports only in Finish, which shows that faults
  // raised at the end still reach the result. It keeps copies of the title nodes, with their
  // positions, so that Finish can place its faults.
  struct Titles final : CheckRule {
    explicit Titles(const engine::TypeRegistry& t) : types(t) {}
    void Objects(const engine::DataNode& root, engine::Diagnostics&) override {
      // Relies on the objects in this folder having a name; Find's result is used without a test,
      // so an unnamed one in the data above would break the rule and not the check.
      ForEachObject(root, [&](const engine::DataNode& object) { objects.push_back(object.Find("name")->scalar()); });
      ForEachTyped(root, types, content_test::Stall::StaticType(),
                   [&](const engine::TypeInfo&, const engine::DataNode& fields) {
                     // A Stall may leave its title out, so this one is tested before it is copied.
                     if (const auto* title = fields.Find("title")) seen.push_back(*title);
                   });
    }
    void Asset(const engine::Asset& asset, const engine::DataNode& file, engine::Diagnostics&) override {
      assets.push_back(asset.path + " " + file.Find("label")->scalar());
    }
    void Finish(engine::Diagnostics& faults) override {
      ++finished;
      for (const engine::DataNode& title : seen) faults.Error(title.pos(), "title " + title.scalar());
    }
    // A reference, so the registry has to outlive the rule; the test declares it first.
    const engine::TypeRegistry& types;
    std::vector<std::string> objects, assets;
    std::vector<engine::DataNode> seen;
    int finished = 0;
  };
  const auto types = Types();
  Titles rule(types);
  // Plain pointers: the rule stays with the test, which reads its lists after the check has
  // returned.
  CheckRule* const rules[] = {&rule};
  const engine::Diagnostics faults = CheckContent(folder.path(), types, rules);
  // The first three names are the scene's expanded tree, parents before children, with the placed
  // template under the name it brings. The last Stall is the template checked on its own.
  EXPECT_THAT(rule.objects, ElementsAre("Town", "Stall", "Lamp Post", "Stall"));
  EXPECT_THAT(rule.assets, ElementsAre("items/es_teh Iced tea"));
  EXPECT_EQ(rule.finished, 1);
  EXPECT_THAT(folder.Relative(faults.Lines()),
              ElementsAre("scenes/town.yaml:4: title Closed", "templates/stall.yaml:2: title Open"));
}

TEST(CheckContent, AFolderThatIsNotThereIsAFault) {
  const auto types = Types();
  // Reported as an ordinary fault with no line number, so callers learn of a wrong path in the
  // same way as of bad content.
  EXPECT_THAT(CheckContent("/nonexistent/korvani/content", types).Lines(),
              ElementsAre("/nonexistent/korvani/content: no content folder here"));
}

}  // namespace
}  // namespace content
