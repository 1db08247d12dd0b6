// The barber and tailor: from the start to their shop on foot, a tap on the mat opens the
// looks panel, fingers change the hair, the shirt, the skin and how tall the player is, and
// Save keeps it. What is tried on after the save is not kept: a new start of the game, on the
// same data folder, shows the saved look.
// With KORVANI_JOURNEY_PICTURES set, the panel is drawn with three looks, and the street after
// the new start.

#include "engine/graphics/components.h"
#include "engine/ui/widgets.h"
#include "journey.h"
#include "kits/looks/character_look.h"
#include "kits/looks/saved_looks.h"

namespace journey {
namespace {

using looks::BodyShape;
using looks::CharacterLook;
using looks::ColorPart;
using looks::ElementKind;

constexpr const char* kPanel = "/Town/HUD/Looks Panel";
constexpr const char* kCard = "/Town/HUD/Looks Panel/Card";

class Looks : public Journey {
 protected:
  engine::SceneObject& Ui(const std::string& path) {
    engine::SceneObject* at = world.Find(std::string(kCard) + "/" + path);
    EXPECT_NE(at, nullptr) << path;
    return *at;
  }
  // A finger down on the slider's left end, dragged to 85% of its length a few pixels a frame.
  void DragSlider(engine::SceneObject& slider) {
    const engine::graphics::UiRect& r = slider.GetComponent<engine::ui::Element>()->rect();
    const float scale = slider.GetComponentInParent<engine::ui::Canvas>()->scale();
    const float y = (r.y + r.height / 2) * scale;
    float x = (r.x + r.width * 0.05f) * scale;
    session.Hear({.kind = EventKind::PointerDown, .pointer = 4, .x = x, .y = y});
    Frames();
    for (; x < (r.x + r.width * 0.85f) * scale; x += 6) {
      session.Hear({.kind = EventKind::PointerMove, .pointer = 4, .x = x, .y = y});
      Frames();
    }
    session.Hear({.kind = EventKind::PointerUp, .pointer = 4, .x = x, .y = y});
    Frames(2);
  }
};

TEST_F(Looks, TheBarberChangesTheLookAndANewStartWearsTheSavedOne) {
  CharacterLook* look = world.FindComponent<CharacterLook>();
  ASSERT_NE(look, nullptr);
  const looks::Look before = look->Current();

  // Up the pavement to the shop, in through its open front onto the mat.
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-6.8f, 0, -50), Vec3(-7.4f, 0, -44), Vec3(-10.4f, 0, -44)}));
  auto* offer = world.Find("/Town/Pangkas & Jahit/Pangkas/Looks Spot/Interaction");
  ASSERT_NE(offer, nullptr);
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return offer->GetComponent<Korvani::InteractedObject>(); }));
  Picture("looks_barber");
  Tap("E");
  Seconds(0.5f);
  ASSERT_TRUE(world.Find(kPanel)->activeInHierarchy());
  EXPECT_FALSE(world.Find("/Town/HUD/Gameplay")->activeSelf());
  EXPECT_TRUE(world.Find("/Town/Player/Look Camera")->activeInHierarchy());
  Picture("looks_panel_before");

  TapUi(Ui("Hair Row/Options/Long"));
  TapUi(Ui("Shirt Row/Options/Batik"));
  TapUi(Ui("Skin Row/Swatches/Swatch 4"));
  ASSERT_NO_FATAL_FAILURE(DragSlider(Ui("Body/Tall/Slider")));
  EXPECT_EQ(look->element(ElementKind::Hair), 2);
  EXPECT_EQ(look->element(ElementKind::Shirt), 1);
  const engine::Color dark{0x8d / 255.0f, 0x5a / 255.0f, 0x3b / 255.0f, 1};
  EXPECT_NEAR(look->color(ColorPart::Skin).r, dark.r, 1e-3);
  EXPECT_GT(look->shape(BodyShape::Tall), 0.7f);
  // What shows: the long hair on the head, and longer legs.
  EXPECT_EQ(world.Find("/Town/Player/Figure/Head/Hair")->GetComponent<engine::graphics::MeshRenderer>()->model->path,
            "models/looks/hair_long");
  EXPECT_GT(world.Find("/Town/Player/Figure/Left Leg")->transform().localScale().y, 1.1f);
  Picture("looks_panel_after");

  TapUi(Ui("Save"));
  EXPECT_TRUE(NoticeSays("look_saved"));
  const looks::Look chosen = look->Current();
  EXPECT_NE(chosen, before);
  ASSERT_EQ(looks::ListSavedLooks().size(), 1u);

  // Tried on after the save, and not saved: a new start does not wear these.
  TapUi(Ui("Beard Row/Options/Full beard"));
  TapUi(Ui("Pants Row/Options/Shorts"));
  TapUi(Ui("Shoes Row/Options/Sneakers"));
  TapUi(Ui("Hair Color Row/Swatches/Swatch 4"));
  ASSERT_NO_FATAL_FAILURE(DragSlider(Ui("Body/Heavy/Slider")));
  EXPECT_EQ(look->element(ElementKind::Beard), 3);
  EXPECT_GT(look->shape(BodyShape::Heavy), 0.7f);
  Picture("looks_panel_other");

  TapUi(Ui("Close"));
  EXPECT_FALSE(world.Find(kPanel)->activeSelf());
  EXPECT_TRUE(world.Find("/Town/HUD/Gameplay")->activeSelf());
  EXPECT_FALSE(world.Find("/Town/Player/Look Camera")->activeSelf());
  world.Close();

  // The game again, on the same data folder.
  engine::World again{{.types = &apps::Types(), .assets = &store}};
  apps::PlaySession play{again, kWidth, kHeight};
  engine::Diagnostics faults;
  ASSERT_TRUE(content::LoadScene(again, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
  for (int i = 0; i < 60; ++i) again.Step(frame);
  CharacterLook* restored = again.FindComponent<CharacterLook>();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->Current(), chosen);
  EXPECT_EQ(again.Find("/Town/Player/Figure/Head/Hair")->GetComponent<engine::graphics::MeshRenderer>()->model->path,
            "models/looks/hair_long");
  EXPECT_GT(again.Find("/Town/Player/Figure/Left Leg")->transform().localScale().y, 1.1f);
  if (pictures.renderer) {
    const engine::host::LoopOptions loop = play.Options();
    pictures.renderer->DrawFrame(again, loop.interface(), 0, 0, loop.worldInterface());
    EXPECT_TRUE(engine::graphics::WritePng(pictures.renderer->ReadPicture(), *pictures.folder / "looks_restored.png"));
  }
  again.Close();
}

}  // namespace
}  // namespace journey
