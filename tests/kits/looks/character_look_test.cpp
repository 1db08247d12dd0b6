// A figure of four parts dressed, tinted and built by its CharacterLook: options that swap
// models in and take them away, tints shared by the parts of a colour, and body shapes whose
// weights scale and move parts from their rest pose, also before the figure is created.

#include "kits/looks/character_look.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/graphics/components.h"
#include "engine/scene/world.h"

namespace {

using engine::Vec3;
using engine::graphics::MeshRenderer;
using engine::graphics::Model;
using looks::BodyShape;
using looks::CharacterLook;
using looks::ColorPart;
using looks::ElementKind;

// Holds the content and the world for one test. The models come before the world, so they are
// destroyed after it: the hair pieces refer to them by address. `root` is a reference into `world`
// and therefore has to follow it.
struct Figure {
  Model shortHair, longHair, ponytail;
  engine::World world;
  // Dormant, so a test can still change the content of `look`, or apply a look, before `Awaken`
  // builds the figure.
  engine::SceneObject& root = world.CreateDormantObject("Figure");
  CharacterLook* look = nullptr;

  // The order of the parts matters: `Part` looks the parent up by path, so "Head" has to exist
  // before "Head/Hair" and "Head/Tail".
  Figure() {
    Part("Torso", {0, 0.9f, 0});
    Part("Head", {0, 1.5f, 0});
    Part("Head/Hair", {});
    Part("Head/Tail", {});
    Part("Left Leg", {-0.1f, 0.9f, 0});
    look = &root.AddComponent<CharacterLook>();
    // Long hair comes in two pieces; bald has none.
    look->elements.push_back({ElementKind::Hair,
                              {{"short", {{"Head/Hair", &shortHair}}},
                               {"long", {{"Head/Hair", &longHair}, {"Head/Tail", &ponytail}}},
                               {"bald", {}}},
                              0});
    // "Left Leg" is in neither colour, which makes it the part that must stay without a material.
    look->colors.push_back({ColorPart::Skin, {0.8f, 0.6f, 0.4f, 1}, {"Torso", "Head"}});
    look->colors.push_back({ColorPart::Hair, {0.1f, 0.1f, 0.1f, 1}, {"Head/Hair", "Head/Tail"}});
    // A target gives the scale and the move at full weight. A weight w goes that share of the way
    // from rest, so at 0.5 the leg's 1.2 becomes 1.1 and the head's 0.2 becomes 0.1.
    look->shapes.push_back({BodyShape::Tall, {{"Left Leg", {1, 1.2f, 1}, {}}, {"Head", {1, 1, 1}, {0, 0.2f, 0}}}, 0});
    // Shares the leg with Tall but leaves its height at 1, so a mix of the two can be told apart
    // axis by axis.
    look->shapes.push_back({BodyShape::Heavy, {{"Torso", {1.3f, 1, 1.4f}, {}}, {"Left Leg", {1.2f, 1, 1.2f}, {}}}, 0});
  }
  // Splits at the last slash: "Head/Hair" becomes the object "Hair" under "Head". Without a slash
  // the whole path is the name and the root is the parent. A renderer goes on every part, also on
  // one that starts without a model.
  void Part(const std::string& path, Vec3 at) {
    const auto slash = path.rfind('/');
    engine::Transform* parent = slash == std::string::npos ? &root.transform() : Find(path.substr(0, slash));
    auto& o = world.CreateDormantObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    o.transform().SetLocalPosition(at);
    o.AddComponent<MeshRenderer>();
  }
  engine::Transform* Find(const std::string& path) { return root.transform().Find(path); }
  // The path must name a part made by `Part`; neither the part nor its renderer is checked for
  // null here.
  MeshRenderer& Renderer(const std::string& path) { return *Find(path)->object().GetComponent<MeshRenderer>(); }
  const Model* ModelOn(const std::string& path) { return Renderer(path).model.get(); }
};

TEST(CharacterLook, AnOptionPutsOnItsPiecesAndTakesOffThoseOfTheOthers) {
  Figure f;
  f.world.Awaken(f.root);
  EXPECT_EQ(f.ModelOn("Head/Hair"), &f.shortHair) << "the option chosen in content is worn from creation";
  EXPECT_EQ(f.ModelOn("Head/Tail"), nullptr);

  struct Case {
    int index;
    const Model* hair;
    const Model* tail;
  };
  // Option 2 names no pieces of its own, so emptying both parts takes knowledge of what the other
  // options put on. The return to 0 then starts from a bald head and must leave the tail empty.
  for (const Case& c : {Case{1, &f.longHair, &f.ponytail}, Case{2, nullptr, nullptr}, Case{0, &f.shortHair, nullptr}}) {
    EXPECT_TRUE(f.look->SetElement(ElementKind::Hair, c.index));
    EXPECT_EQ(f.look->element(ElementKind::Hair), c.index);
    EXPECT_EQ(f.ModelOn("Head/Hair"), c.hair) << "option " << c.index;
    EXPECT_EQ(f.ModelOn("Head/Tail"), c.tail) << "option " << c.index;
  }

  // Outside the options, or a kind the figure lacks: a warning, and the look stays.
  engine::LogCapture log;
  // With three options the indices run from 0 to 2, so 3 is the first one past the end. Index 0
  // for the beard would be in range if the figure had that kind at all.
  EXPECT_FALSE(f.look->SetElement(ElementKind::Hair, 3));
  EXPECT_FALSE(f.look->SetElement(ElementKind::Hair, -1));
  EXPECT_FALSE(f.look->SetElement(ElementKind::Beard, 0));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(f.look->element(ElementKind::Hair), 0);
  EXPECT_EQ(f.ModelOn("Head/Hair"), &f.shortHair);
}

TEST(CharacterLook, AColourTintsEveryPartItNamesAndTheLaterColourStays) {
  Figure f;
  f.world.Awaken(f.root);
  // Taken before the colour changes. The later checks read through this same pointer, so they hold
  // only if `SetColor` changes the shared material in place.
  const engine::graphics::Material* skin = f.Renderer("Head").material.get();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(f.Renderer("Torso").material.get(), skin) << "one material for all the skin";
  EXPECT_NE(f.Renderer("Head/Hair").material.get(), skin);
  EXPECT_EQ(f.Renderer("Left Leg").material.get(), nullptr) << "a part no colour names keeps its own colours";

  f.look->SetColor(ColorPart::Skin, {0.3f, 0.2f, 0.1f, 1});
  f.look->SetColor(ColorPart::Skin, {0.9f, 0.7f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(skin->tint.r, 0.9f);
  EXPECT_FLOAT_EQ(skin->tint.b, 0.5f);
  EXPECT_FLOAT_EQ(skin->tint.a, 1) << "a tint is never see-through";
  EXPECT_FLOAT_EQ(f.look->color(ColorPart::Skin).a, 0.5f) << "but the look keeps the colour as given";
  // Hair still has the 0.1 from its content: setting one colour leaves the others alone.
  EXPECT_FLOAT_EQ(f.Renderer("Head/Hair").material->tint.r, 0.1f);
}

TEST(CharacterLook, BodyShapesScaleAndMovePartsFromTheirRestAndMixByMultiplyingAndAdding) {
  Figure f;
  f.world.Awaken(f.root);
  engine::Transform& leg = *f.Find("Left Leg");
  engine::Transform& head = *f.Find("Head");

  // Half of Tall: the leg's height is 1 + 0.2 * 0.5 = 1.1, and the head rises from 1.5 by 0.2 *
  // 0.5 to 1.6.
  f.look->SetShape(BodyShape::Tall, 0.5f);
  EXPECT_NEAR(leg.localScale().y, 1.1f, 1e-6);
  EXPECT_NEAR(head.localPosition().y, 1.6f, 1e-6);
  // Tall stays at 0.5 while Heavy is added: the leg is 1 * 1.2 wide and 1.1 * 1 high.
  f.look->SetShape(BodyShape::Heavy, 1);
  EXPECT_NEAR(leg.localScale().x, 1.2f, 1e-6);
  EXPECT_NEAR(leg.localScale().y, 1.1f, 1e-6) << "the scales of two shapes multiply";
  EXPECT_NEAR(f.Find("Torso")->localScale().z, 1.4f, 1e-6);

  // Held to 0 to 1; at 0 each part is back at its rest pose, exactly.
  f.look->SetShape(BodyShape::Tall, 3);
  // A weight of 3 taken as it is would put the head at 1.5 + 0.6 = 2.1; held to 1 it gives 1.7.
  EXPECT_FLOAT_EQ(f.look->shape(BodyShape::Tall), 1);
  EXPECT_NEAR(head.localPosition().y, 1.7f, 1e-6);
  f.look->SetShape(BodyShape::Tall, -1);
  f.look->SetShape(BodyShape::Heavy, 0);
  // Compared exactly, not nearly: each pose has to come from the stored rest pose, since undoing
  // earlier scales and moves could leave rounding errors.
  EXPECT_EQ(leg.localScale(), Vec3(1));
  EXPECT_EQ(head.localPosition(), Vec3(0, 1.5f, 0));
  // Neither shape moves the leg, so scaling it must not have shifted it.
  EXPECT_EQ(leg.localPosition(), Vec3(-0.1f, 0.9f, 0));
}

TEST(CharacterLook, ALookAppliedBeforeCreationShowsAndOnlyWhatTheFigureHasChanges) {
  Figure f;
  looks::Look look;
  look.elements = {{ElementKind::Hair, 1}, {ElementKind::Shoes, 2}};  // no shoes on this figure
  look.colors = {{ColorPart::Hair, {0.5f, 0.2f, 0.1f, 1}}};
  look.shapes = {{BodyShape::Tall, 1}, {BodyShape::Slim, 1}};  // nor a slim shape
  // Runs before `Awaken`, so the look has to find its parts and their rest pose by itself at this
  // point.
  f.look->Apply(look);
  EXPECT_EQ(f.ModelOn("Head/Hair"), &f.longHair) << "dressed while dormant";
  EXPECT_NEAR(f.Find("Left Leg")->localScale().y, 1.2f, 1e-6);

  // Creation must not take the already shaped parts for the rest pose: the leg would then be 1.2 *
  // 1.2 = 1.44 high and the head would stand at 1.9.
  f.world.Awaken(f.root);
  EXPECT_EQ(f.ModelOn("Head/Hair"), &f.longHair) << "creation keeps what was applied";
  EXPECT_NEAR(f.Find("Left Leg")->localScale().y, 1.2f, 1e-6) << "and does not build on top of it again";
  EXPECT_NEAR(f.Find("Head")->localPosition().y, 1.7f, 1e-6);
  // What comes back covers the figure's own kinds: no shoes and no slim shape, but also the skin
  // and the heavy shape, which the applied look did not mention.
  const looks::Look now = f.look->Current();
  EXPECT_EQ(now.elements, (std::map<ElementKind, int>{{ElementKind::Hair, 1}}));
  EXPECT_FLOAT_EQ(now.colors.at(ColorPart::Hair).r, 0.5f);
  EXPECT_FLOAT_EQ(now.colors.at(ColorPart::Skin).r, 0.8f);
  EXPECT_EQ(now.shapes, (std::map<BodyShape, float>{{BodyShape::Tall, 1}, {BodyShape::Heavy, 0}}));
}

TEST(CharacterLook, APartThatIsNotThereIsAnErrorThatNamesIt) {
  Figure f;
  // This piece belongs to option 0, the chosen one, so creation has to look for it.
  f.look->elements[0].options[0].pieces[0].part = "Head/Wig";
  // Replaces the leg in Tall. A part named "Tail" does exist, but under the head: parts are found
  // by their path from the root, not by name alone.
  f.look->shapes[0].targets[0].part = "Tail";
  engine::LogCapture log;
  f.world.Awaken(f.root);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Head/Wig\""));
  // The quotes belong to the search, so that a message about "Head/Tail" would not count.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Tail\""));
  EXPECT_EQ(f.Find("Head")->localPosition(), Vec3(0, 1.5f, 0)) << "the other parts still build";
  // The head is Tall's other target and still moves by the full 0.2, although the first target was
  // not found.
  f.look->SetShape(BodyShape::Tall, 1);
  EXPECT_NEAR(f.Find("Head")->localPosition().y, 1.7f, 1e-6);
}

}  // namespace
