// Rays from a camera through window pixels, as pointers aim into the world.

#include <gtest/gtest.h>

#include "engine/graphics/components.h"
#include "engine/scene/world.h"

namespace engine::graphics {
namespace {

TEST(Camera, ScreenPointsGiveRaysThroughThePictureAsItIsShown) {
  World world;
  SceneObject& o = world.CreateObject("Camera");
  o.transform().SetPosition({1, 2, 3});
  o.transform().SetEulerAngles({0, 90, 0});  // looking along +x
  Camera& camera = o.AddComponent<Camera>();
  camera.fieldOfView = 90;
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, glm::normalize(b)) < 1e-4f; };
  // Following the window: its centre is straight ahead, its top edge 45 degrees up.
  EXPECT_TRUE(near(camera.ScreenPointToDirection({400, 300}, {800, 600}), {1, 0, 0}));
  EXPECT_TRUE(near(camera.ScreenPointToDirection({400, 0}, {800, 600}), {1, 1, 0}));
  // A square picture in a wide window has bars at the sides: its right edge is at x 600.
  camera.targetWidth = camera.targetHeight = 256;
  EXPECT_TRUE(near(camera.ScreenPointToDirection({600, 200}, {800, 400}), {1, 0, -1}));
  EXPECT_TRUE(near(camera.ScreenPointToDirection({400, 400}, {800, 400}), {1, -1, 0}));
}

}  // namespace
}  // namespace engine::graphics
