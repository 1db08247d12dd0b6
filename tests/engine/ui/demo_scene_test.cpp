// The demo scene as content writes it: loaded through the content store, laid out, drawn and
// clicked, with the button's listener bound in the file.

#include <gtest/gtest.h>

#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/scene/register.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/text/register.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace engine::ui {
namespace {

TEST(UiDemoScene, LoadsDrawsEveryLanguageAndItsButtonMovesTheSlider) {
  TypeRegistry types;
  // The registry is filled before the store and the world take it, and being declared first it is
  // destroyed after both.
  RegisterSceneTypes(types);
  text::RegisterTextTypes(types);
  RegisterUiTypes(types);
  content::ContentStore store(KORVANI_TEST_CONTENT_DIR, types);
  World world({.seed = 1, .types = &types, .assets = &store});
  Diagnostics faults;
  ASSERT_TRUE(
      content::LoadScene(world, std::filesystem::path(KORVANI_TEST_CONTENT_DIR) / "scenes/ui_demo.yaml", faults));
  ASSERT_FALSE(faults.HasErrors()) << faults.Text();

  UiSystem& ui = world.AddService(std::make_unique<UiSystem>(world));
  // The height stays the same while the aspect goes from 4:3 to 7:3, so the labels must fit a
  // narrow and a very wide screen.
  for (Vec2 screen : {Vec2{1440, 1080}, Vec2{2520, 1080}}) {
    ui.SetScreenSize(screen);
    // Rectangles are read only after this update, which lays the elements out for the screen size
    // just set.
    ui.Update({});
    const auto labels = world.FindComponents<text::Label>();
    EXPECT_EQ(labels.size(), 8u);
    for (text::Label* l : labels) {
      EXPECT_TRUE(text::FontsCover(l->text)) << l->text;
      const Element* e = l->GetComponent<Element>();
      const auto& layout = l->Layout(e->rectSize(), 1);
      EXPECT_EQ(layout.lines.size(), 1u) << l->text << " fits its row at " << screen.x;
      const auto& r = e->rect();
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.width, screen.x);
    }
    graphics::UiDrawList list;
    ui.Draw(list);
    EXPECT_FALSE(list.batches.empty());
    EXPECT_FALSE(list.indices.empty());
  }

  Slider* slider = world.FindComponent<Slider>();
  Element* button = world.Find("/DemoCanvas/Button")->GetComponent<Element>();
  ASSERT_TRUE(slider && button);
  EXPECT_FLOAT_EQ(slider->value, 0.2f);
  // The loop's last screen, 2520 x 1080, is still in force, so this is its scale. It turns the
  // button's centre from canvas units into the window pixels that pointer input uses.
  const float s = world.FindComponent<Canvas>()->scale();
  const Vec2 centre =
      Vec2(button->rect().x + button->rect().width / 2, button->rect().y + button->rect().height / 2) * s;
  const PointerInput click[] = {{0, centre, PointerPhase::Down}, {0, centre, PointerPhase::Up}};
  // Press and release go in together, and the slider is read after a single step.
  ui.Submit(click);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(slider->value, 0.5f);
  // The fill shows the value through anchorMax.x, so it has to move with the slider.
  EXPECT_FLOAT_EQ(world.Find("/DemoCanvas/Slider/Fill")->GetComponent<Element>()->anchorMax.x, 0.5f);
}

}  // namespace
}  // namespace engine::ui
