// The real town, loaded as the game loads it: nobody leaves it or falls out of it, and every
// painted sign's lettering fits its board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/components.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"

namespace {

class Town : public testing::Test {
 protected:
  void SetUp() override {
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors());
    world.Step(0.02f);
  }
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
};

// From the player's start, every way out along the ground meets a wall before the rice fields
// end, and the ground is under the feet.
TEST_F(Town, WallsHoldThePlayerInAndTheGroundHoldsThemUp) {
  auto* camera = world.FindComponent<engine::graphics::Camera>();
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 start = camera->transform().position();
  auto& physics = engine::Physics::Of(world);
  const auto down = physics.Raycast(start, {0, -1, 0}, 20);
  ASSERT_TRUE(down.has_value());
  EXPECT_NEAR(down->point.y, 0, 0.3f);
  // Out from the middle every way, through whatever stands in it: a wall just past the ring
  // road, which lies 80 to 85 m out.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 8;
    const engine::Vec3 from{0, 1, 0}, way{std::cos(a), 0, std::sin(a)};
    bool walled = false;
    for (const engine::RaycastHit& hit : physics.RaycastAll(from, way, 200)) {
      const float out = std::max(std::abs(hit.point.x), std::abs(hit.point.z));
      walled = walled || (out > 85 && out < 90);
    }
    EXPECT_TRUE(walled) << "no wall at " << i * 22.5 << " degrees";
  }
}

// Each world canvas's text has a board to fit: at its smallest size it fits unwrapped.
TEST_F(Town, SignLetteringFitsItsBoard) {
  auto& ui = world.GetService<engine::ui::UiSystem>() ? *world.GetService<engine::ui::UiSystem>()
                                                      : world.AddService(std::make_unique<engine::ui::UiSystem>(world));
  ui.Layout();
  int signs = 0;
  for (engine::text::Label* label : world.FindComponents<engine::text::Label>()) {
    const engine::SceneObject* o = &label->object();
    const engine::ui::Canvas* canvas = nullptr;
    for (auto* t = &o->transform(); t && !canvas; t = t->parent())
      canvas = t->object().GetComponent<engine::ui::Canvas>();
    if (!canvas || canvas->mode != engine::ui::CanvasMode::World) continue;
    ++signs;
    EXPECT_FALSE(label->text.empty());
    const auto* box = o->GetComponent<engine::ui::Element>();
    ASSERT_NE(box, nullptr);
    const float smallest = label->PreferredSize().x * label->minFontSize / label->fontSize;
    EXPECT_LE(smallest, box->rectSize().x) << label->text;
    EXPECT_GT(box->rectSize().x, 0) << label->text;
  }
  EXPECT_GT(signs, 10);
}

}  // namespace
