// The simple move: a velocity a second over the frame's time, with gravity building up while
// the character is off the ground and dropped once it stands again.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "kits/character/character_controller.h"

namespace {

using character::CharacterController;
using engine::Vec3;

struct Walker : engine::Component {
  KORVANI_TYPE(Walker, engine::Component)
  Vec3 velocity{0};
  std::vector<float> heights;
  void OnUpdate() override {
    GetComponent<CharacterController>()->SimpleMove(velocity);
    heights.push_back(transform().position().y);
  }
};

struct Yard {
  engine::World world;
  engine::SceneObject& player = world.CreateObject("Player");
  CharacterController* controller = nullptr;
  Walker* walker = nullptr;
  explicit Yard(Vec3 start) {
    auto& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {40, 1, 40};
    player.transform().SetPosition(start);
    controller = &player.AddComponent<CharacterController>();
    walker = &player.AddComponent<Walker>();
  }
  void Seconds(float s) {
    for (long i = 0; i < std::lround(s * 60); ++i) world.Step(1.0f / 60);
  }
};

TEST(SimpleMove, WalksAtItsVelocityAndIgnoresItsUpwardPart) {
  Yard yard({0, 0, 0});
  yard.Seconds(0.2f);
  ASSERT_TRUE(yard.controller->isGrounded());
  yard.walker->velocity = {3, 50, -4};  // the 50 up would launch it if it counted
  yard.Seconds(1);
  const Vec3 at = yard.player.transform().position();
  EXPECT_NEAR(at.x, 3, 0.15f);
  EXPECT_NEAR(at.z, -4, 0.15f);
  EXPECT_NEAR(at.y, 0, 0.03f);
  EXPECT_TRUE(yard.controller->isGrounded());
}

TEST(SimpleMove, FallsFasterEachFrameThenStandsWithoutBouncing) {
  Yard yard({0, 4.9f, 0});
  yard.Seconds(0.5f);
  // After half a second of free fall from rest: about g t^2 / 2 = 1.2 m, not a fixed step.
  const std::vector<float>& h = yard.walker->heights;
  ASSERT_GE(h.size(), 30u);
  EXPECT_NEAR(4.9f - h[29], 0.5f * 9.81f * 0.25f, 0.15f);
  EXPECT_GT(h[20] - h[21], h[5] - h[6]) << "the fall speeds up";
  yard.Seconds(1.5f);
  EXPECT_TRUE(yard.controller->isGrounded());
  EXPECT_NEAR(yard.player.transform().position().y, 0, 0.03f);
  // Standing, a further second leaves it where it landed: the fall speed went with the landing.
  yard.walker->heights.clear();
  yard.Seconds(1);
  for (float y : yard.walker->heights) EXPECT_NEAR(y, 0, 0.03f);
}

}  // namespace
