// The real town, loaded as the game loads it: nobody leaves it or falls out of it, the player
// walks it by the keys and stops at walls, every painted sign's lettering fits its board, and
// walkers reach every counter's queue from the street.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "apps/types/play_session.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/components.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "kits/character/character_motor.h"
#include "kits/character/orbit_camera.h"
#include "support/input_driver.h"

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
  apps::PlaySession session{world, 1920, 1080};  // the HUD lays out, so its camera pad takes the mouse
};

// From the player's start, every way out along the ground meets a wall before the rice fields
// end, and the ground is under the feet.
TEST_F(Town, WallsHoldThePlayerInAndTheGroundHoldsThemUp) {
  engine::Transform* marker =
      world.Find("/Town/Player Start") ? &world.Find("/Town/Player Start")->transform() : nullptr;
  ASSERT_NE(marker, nullptr);
  const engine::Vec3 start = marker->position() + engine::Vec3(0, 1, 0);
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

// Out of the home's gate by the keys alone: W walks the player up the main street, a drag with
// the left button turns the camera, and walking on into the buildings across the way never
// takes the player through a wall.
TEST_F(Town, ThePlayerWalksUpTheStreetAndStopsAtWalls) {
  testinput::Driver drive(world);
  drive.Seconds(0.5f);  // the manager lets the player out
  auto* motor = world.FindComponent<character::CharacterMotor>();
  auto* orbit = world.FindComponent<character::OrbitCamera>();
  ASSERT_NE(motor, nullptr);
  ASSERT_NE(orbit, nullptr);
  engine::Transform& player = motor->transform();
  ASSERT_TRUE(player.object().activeInHierarchy());
  const engine::Vec3 start = player.position();
  EXPECT_NEAR(start.x, -6.5f, 0.1f);
  EXPECT_NEAR(start.z, -60, 0.1f);
  EXPECT_TRUE(motor->controller()->isGrounded());

  drive.Press(engine::KeyCode::W);
  drive.Seconds(3);
  const engine::Vec3 walked = player.position() - start;
  EXPECT_GT(walked.z, 4) << "north, up the street";
  EXPECT_GT(walked.z, 1.5f * std::abs(walked.x));
  // The camera looks up the street and a little east: the walk leaves the pavement, down the
  // kerb on to the road.
  EXPECT_GT(player.position().x, -4.0f) << "over the road";
  EXPECT_NEAR(player.position().y, start.y - 0.16f, 0.05f) << "down the kerb";
  // On to the minimarket's front, 16 m up from the gate.
  for (int frame = 0; frame < 60 * 10 && player.position().z < -45; ++frame) drive.Frames();
  drive.Release(engine::KeyCode::W);
  drive.Seconds(0.5f);
  EXPECT_GE(player.position().z, -45);

  drive.MoveMouse({100, 0});
  drive.Frames();
  EXPECT_NEAR(orbit->yaw, 30, 0.01f) << "the mouse alone does not turn the camera";
  drive.Press(engine::KeyCode::Mouse0);
  drive.Frames();
  drive.MoveMouse({150, 0});  // 0.4 degrees a pixel: east, across the street
  drive.Frames();
  drive.Release(engine::KeyCode::Mouse0);
  drive.Frames();
  EXPECT_NEAR(orbit->yaw, 90, 0.01f);

  // The first wall east at chest height, and a run into it for longer than it takes.
  const engine::Vec3 east{1, 0, 0}, from = player.position() + engine::Vec3(0, 1.2f, 0);
  const auto wall = engine::Physics::Of(world).Raycast(from, east, 30);
  ASSERT_TRUE(wall.has_value());
  const float face = wall->point.x, radius = motor->controller()->radius;
  drive.Press(engine::KeyCode::LeftShift), drive.Press(engine::KeyCode::W);
  float furthest = -1e9f, onPavement = -1e9f;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    drive.Frames();
    furthest = std::max(furthest, player.position().x);
    // The far pavement runs from 4.2 to 7.2 m east of the street's middle.
    if (player.position().x > 4.6f && player.position().x < 6.8f)
      onPavement = std::max(onPavement, player.position().y);
  }
  drive.Release(engine::KeyCode::W), drive.Release(engine::KeyCode::LeftShift);
  EXPECT_LE(furthest, face - radius + 0.05f) << "through " << wall->collider->object().Path();
  EXPECT_GT(furthest, face - radius - 0.3f) << "up against it";
  EXPECT_NEAR(onPavement, start.y, 0.05f) << "up the far kerb, across the pavement";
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

// Every fitted place (an object with a Counter Front) keeps its stand points on the walkers'
// mesh, where a walker from the player's start can get to them, and its queue in a clear lane:
// from the last in the queue to the counter is hardly farther than the straight line.
TEST_F(Town, WalkersReachEveryCountersQueue) {
  auto& nav = engine::Navigation::Of(world);
  ASSERT_TRUE(nav.HasMesh());
  const engine::Vec3 start = world.Find("/Town/Player Start")->transform().position();
  std::vector<engine::Transform*> places;
  std::vector<engine::Transform*> open;
  for (engine::SceneObject* root : world.roots()) open.push_back(&root->transform());
  while (!open.empty()) {
    engine::Transform* t = open.back();
    open.pop_back();
    if (t->Find("Counter Front")) places.push_back(t);
    open.insert(open.end(), t->children().begin(), t->children().end());
  }
  EXPECT_GE(places.size(), 7u) << "the fitted shops and the office";
  const auto length = [](const std::vector<engine::Vec3>& path) {
    float sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += glm::distance(path[i - 1], path[i]);
    return sum;
  };
  for (engine::Transform* place : places) {
    const std::string name = place->object().Path();
    for (const char* marker : {"Counter Front", "Queue 1", "Queue 2", "Queue 3", "Goods Spot"}) {
      engine::Transform* point = place->Find(marker);
      if (!point) {
        EXPECT_STREQ(marker, "Goods Spot") << name << " has no " << marker;
        continue;
      }
      const engine::Vec3 at = point->position();
      const auto hit = nav.SamplePosition(at, 0.5f);
      if (!hit) {
        ADD_FAILURE() << name << "/" << marker << " is off the mesh";
        continue;
      }
      EXPECT_LT(glm::distance(engine::Vec3(hit->position.x, 0, hit->position.z), engine::Vec3(at.x, 0, at.z)), 0.2f)
          << name << "/" << marker << " stands too near something solid";
      EXPECT_NEAR(hit->position.y, at.y, 0.4f) << name << "/" << marker << " is not at floor height";
      bool partial = false;
      EXPECT_FALSE(nav.CalculatePath(start, at, engine::kAllNavAreas, &partial).empty() || partial)
          << "no way from the street to " << name << "/" << marker;
    }
    if (!place->Find("Queue 3")) continue;
    const engine::Vec3 last = place->Find("Queue 3")->position(), front = place->Find("Counter Front")->position();
    EXPECT_LT(length(nav.CalculatePath(last, front)), 1.3f * glm::distance(last, front) + 0.3f)
        << name << ": the queue's lane is not clear";
  }
}

}  // namespace
