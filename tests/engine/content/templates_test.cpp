/*
 * Checks how object descriptions build on templates: keys written at the use override the
 * template, templates may use further templates, and a template that includes itself is a fault.
 * Most tests go through the Templates fixture, whose folder starts out with the two templates
 * kWarung and kNeon; they load a scene or instantiate a template and then inspect the objects
 * made. The lamps have different brightness values, so the numbers found on an object tell which
 * description each lamp came from. The cycle tests need no world and ask a store directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/scene/builder.h"

namespace content {
namespace {

using content_test::ContentFolder;
using content_test::Created;
using content_test::Lamp;
using content_test::Stall;
using content_test::Types;
using engine::DataNode;
using engine::Diagnostics;
using engine::SceneObject;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the lamps in component order, so a test sees both the values and which entry was matched
// with which.
std::vector<float> Brightness(const SceneObject& object) {
  std::vector<float> out;
  for (Lamp* lamp : object.GetComponents<Lamp>()) out.push_back(lamp->brightness);
  return out;
}

std::vector<std::string> ChildNames(const SceneObject& object) {
  std::vector<std::string> out;
  for (auto* child : object.transform().children()) out.push_back(child->object().name());
  return out;
}

// Searches the node itself, then list items and map values at every depth. An expanded description
// must not hold the key anywhere, since one left in a nested child would mean that child was not
// expanded.
bool HoldsTemplateKey(const DataNode& node) {
  if (node.Find("template")) return true;
  for (auto& item : node.items())
    if (HoldsTemplateKey(item)) return true;
  for (auto& [key, value] : node.entries())
    if (HoldsTemplateKey(value)) return true;
  return false;
}

// The values 5, 6 and 7 identify the lamps; the one in Queue sets nothing and keeps the default 1.
// The light path ./Sign is relative to the object, so it has to work under whatever name a copy
// gets.
const char* kWarung =
    "name: Warung\n"
    "tag: Shop\n"
    "position: [1, 0, 1]\n"
    "components:\n"
    "  - Stall: {title: Bu Sari, price: 2, open: true, light: ./Sign}\n"
    "  - Lamp: {brightness: 5}\n"
    "  - Lamp: {brightness: 6}\n"
    "children:\n"
    "  - name: Queue\n"
    "    position: [0, 0, 3]\n"
    "    components: [{Lamp: {}}]\n"
    "  - name: Sign\n"
    "    position: [0, 2, 0]\n"
    "    components: [{Lamp: {brightness: 7}}]\n";

// Its name differs from the Sign it stands in for below, which shows that the name written at the
// use wins over the template's.
const char* kNeon =
    "name: Neon\n"
    "components: [{Lamp: {brightness: 9}}]\n"
    "children: [{name: Tube}]\n";

class Templates : public ::testing::Test {
 protected:
  Templates() : store(folder.path(), types), world(Options()) { Created().clear(); }

  engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.types = &types;
    options.assets = &store;
    return options;
  }

  // Each call overwrites the same scene file, while faults gathers the lines of all calls in a
  // test.
  bool Load(const std::string& scene) {
    folder.Write("scenes/test.yaml", scene);
    return LoadScene(world, folder / "scenes/test.yaml", faults);
  }

  // The members depend on each other in the order declared: the store takes folder and registry,
  // the world takes pointers to registry and store.
  ContentFolder folder{{"templates/buildings/warung.yaml", kWarung}, {"templates/props/neon.yaml", kNeon}};
  engine::TypeRegistry types = Types();
  ContentStore store;
  engine::World world;
  Diagnostics faults;
};

// The lamps trace as follows: the template has 5 and 6, the scene writes 2, an empty entry and 4.
// The 2 replaces the 5, the empty entry uses up the 6 without changing it, and the 4 finds no lamp
// left and is added, giving 2, 6, 4.
TEST_F(Templates, AnObjectsOwnKeysOverrideItsTemplate) {
  ASSERT_TRUE(
      Load("objects:\n"
           "  - template: buildings/warung\n"
           "    position: [12, 0, -30]\n"
           "    components:\n"
           "      - Stall: {price: 5}\n"
           "      - Lamp: {brightness: 2}\n"
           "      - Lamp:\n"
           "      - Lamp: {brightness: 4}\n"
           "    children:\n"
           "      - {name: Queue, tag: Line}\n"
           "      - {name: Sign, template: props/neon, position: [0, 3, 0]}\n"
           "      - {name: Extra}\n"
           "  - {name: Untouched, template: buildings/warung}\n"));
  EXPECT_THAT(faults.Lines(), IsEmpty());

  // The scene gives this object no name, so it is found under the template's.
  SceneObject* warung = world.Find("/Warung");
  ASSERT_NE(warung, nullptr);
  EXPECT_EQ(warung->tag(), "Shop");
  EXPECT_EQ(warung->transform().localPosition(), Vec3(12, 0, -30));
  auto* stall = warung->GetComponent<Stall>();
  EXPECT_EQ(stall->price, 5);
  EXPECT_EQ(stall->title, "Bu Sari");
  EXPECT_TRUE(stall->open);
  // Each Lamp entry takes the next unmatched Lamp of the template; the one left over is added.
  EXPECT_THAT(Brightness(*warung), ElementsAre(2, 6, 4));

  // Children are matched by name. Queue and Sign keep their places in the template's order, and
  // Extra, which matches none, goes to the end.
  EXPECT_THAT(ChildNames(*warung), ElementsAre("Queue", "Sign", "Extra"));
  SceneObject* queue = world.Find("/Warung/Queue");
  EXPECT_EQ(queue->tag(), "Line");
  // Only the tag was written in the scene; the position and the lamp still come from the
  // template's Queue.
  EXPECT_EQ(queue->transform().localPosition(), Vec3(0, 0, 3));
  EXPECT_THAT(Brightness(*queue), ElementsAre(1));
  // A child naming a template of its own is that template, not the template's old child.
  SceneObject* sign = world.Find("/Warung/Sign");
  EXPECT_THAT(Brightness(*sign), ElementsAre(9));
  EXPECT_THAT(ChildNames(*sign), ElementsAre("Tube"));
  EXPECT_EQ(sign->transform().localPosition(), Vec3(0, 3, 0));
  // The template's ./Sign must lead to the replacing child, so the reference has to be resolved
  // against the finished object, not against the template's old Sign.
  EXPECT_EQ(stall->light.get(), sign->GetComponent<Lamp>());

  // Overrides of one use leave the template as it was for the next.
  SceneObject* untouched = world.Find("/Untouched");
  ASSERT_NE(untouched, nullptr);
  EXPECT_EQ(untouched->GetComponent<Stall>()->price, 2);
  EXPECT_THAT(Brightness(*untouched), ElementsAre(5, 6));
  EXPECT_THAT(Brightness(*world.Find("/Untouched/Sign")), ElementsAre(7));
}

TEST_F(Templates, TemplatesBuildOnTemplatesAndHoldTheExpandedResult) {
  // Template a uses b, whose child uses c, whose child uses props/neon. The files may be written
  // in any order, because none is read before the Find below.
  folder.Write("templates/a.yaml", "template: b\nname: A\ncomponents: [{Lamp: {brightness: 3}}]\n");
  folder.Write("templates/b.yaml",
               "components: [{Lamp: {brightness: 1}}, {Stall: {title: B}}]\nchildren: [{template: c}]\n");
  folder.Write("templates/c.yaml", "components: [{Lamp: {brightness: 8}}]\nchildren: [{template: props/neon}]\n");
  auto* a = store.Find<engine::Template>("a");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(HoldsTemplateKey(a->description));

  SceneObject& made = engine::Instantiate(world, *a);
  EXPECT_EQ(made.name(), "A");
  // One lamp, not two: the 3 from a overrides the 1 from b, while the Stall that a does not
  // mention comes through from b.
  EXPECT_THAT(Brightness(made), ElementsAre(3));
  EXPECT_EQ(made.GetComponent<Stall>()->title, "B");
  // The path shows where each name came from: A from its own key, c from the file name because
  // that template has no name key, Neon and Tube from the keys in kNeon.
  ASSERT_NE(world.Find("/A/c/Neon/Tube"), nullptr);
  EXPECT_THAT(Brightness(*world.Find("/A/c")), ElementsAre(8));
}

TEST_F(Templates, AFieldNamingATemplateMakesCopiesThatReferToThemselves) {
  ASSERT_TRUE(Load("objects:\n  - name: Spawner\n    components: [{Stall: {spawn: buildings/warung}}]\n"));
  EXPECT_THAT(faults.Lines(), IsEmpty());
  auto* spawner = world.Find("/Spawner")->GetComponent<Stall>();
  ASSERT_TRUE(spawner->spawn);
  EXPECT_EQ(spawner->spawn->path, "buildings/warung");
  // Drops the entry that loading Spawner logged, so the first entry checked below comes from a
  // copy.
  Created().clear();

  // The position handed in replaces the template's own, which is (1, 0, 1).
  SceneObject& first = engine::Instantiate(world, *spawner->spawn, Vec3(5, 0, 0), engine::Quat(1, 0, 0, 0));
  SceneObject& second = engine::Instantiate(world, *spawner->spawn);
  EXPECT_EQ(first.transform().position(), Vec3(5, 0, 0));
  // Both copies are called Warung and live in one world, so Sign is looked up below each copy and
  // not by a world path. A light that pointed into the other copy would fail here.
  for (SceneObject* copy : {&first, &second}) {
    engine::Transform* sign = copy->transform().Find("Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(copy->GetComponent<Stall>()->light.get(), sign->object().GetComponent<Lamp>());
  }
  EXPECT_EQ(Created().front(), "Warung/Stall");  // OnCreate ran inside the call
}

TEST(TemplateCycles, ATemplateThatIncludesItselfIsOneFaultAndNoHang) {
  struct Case {
    const char* what;
    ContentFolder::Files files;
    const char* fault;
  } cases[] = {
      {"directly",
       {{"templates/a.yaml", "template: a\n"}},
       "templates/a.yaml:1: template \"a\" includes itself: a -> a"},
      {"through another",
       {{"templates/a.yaml", "name: A\ntemplate: b\n"}, {"templates/b.yaml", "# b\ntemplate: a\n"}},
       "templates/b.yaml:2: template \"a\" includes itself: a -> b -> a"},
      {"through a child",
       {{"templates/a.yaml", "children:\n  - name: Inner\n    template: a\n"}},
       "templates/a.yaml:3: template \"a\" includes itself: a -> a"},
      {"through a child of another",
       {{"templates/a.yaml", "template: b\n"},
        {"templates/b.yaml", "children: [{template: c}]\n"},
        {"templates/c.yaml", "children: [{children: [{template: a}]}]\n"}},
       "templates/c.yaml:1: template \"a\" includes itself: a -> b -> c -> a"},
  };
  const auto types = Types();
  for (const Case& c : cases) {
    ContentFolder folder(c.files);
    ContentStore store(folder.path(), types);
    Diagnostics d;
    // Asked for twice, as two objects of a scene might: the second call must neither run into the
    // circle again nor repeat the fault. The empty position will do, since the fault is placed
    // inside a template file.
    store.Find(engine::Template::StaticType(), "a", d, {});
    store.Find(engine::Template::StaticType(), "a", d, {});
    EXPECT_THAT(folder.Relative(d.Lines()), ElementsAre(c.fault)) << c.what;
  }
}

}  // namespace
}  // namespace content
