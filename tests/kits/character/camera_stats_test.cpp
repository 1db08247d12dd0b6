// The orbit camera keeping out of walls; stats and the journal.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "kits/character/orbit_camera.h"
#include "kits/character/stats.h"
#include "kits/touch/drag_listener.h"
#include "support/input_driver.h"

using engine::Vec3;
using engine::World;

namespace {

TEST(OrbitCamera, FollowsTurnsAndKeepsOutOfWalls) {
  World world;
  testinput::Driver drive(world);
  auto& target = world.CreateObject("Player");
  auto& cam = world.CreateObject("Camera").AddComponent<character::OrbitCamera>();
  cam.target = &target.transform();
  cam.pitch = 0, cam.distance = 4, cam.minDistance = 0.5f;
  drive.Frames();
  // The player stands at the origin and the camera aims 1.5 m above it. With yaw and pitch at 0 it
  // hangs straight back along -z, at (0, 1.5, -4).
  const Vec3 pivot{0, 1.5f, 0};
  EXPECT_NEAR(glm::distance(cam.transform().position(), pivot + Vec3(0, 0, -4)), 0, 1e-4f);
  EXPECT_NEAR(glm::dot(cam.transform().forward(), Vec3(0, 0, 1)), 1, 1e-4f) << "looks at the target";

  drive.MoveMouse({9, 0});  // 0.9 axis units, 9 degrees
  drive.Frames();
  EXPECT_NEAR(cam.yaw, 9, 1e-4f);
  // On a phone a drag on the touch pad feeds "Touch X" and "Touch Y" instead.
  cam.xAxis = "Touch X", cam.yAxis = "Touch Y";
  touch::TouchAxis dragX("Touch X"), dragY("Touch Y");
  dragX.StartTracking(world), dragY.StartTracking(world);
  // The camera turns 10 degrees for each axis unit, as with the mouse: -0.5 takes the yaw from 9
  // to 4, and 1 takes the pitch from 0 to -10.
  dragX.value = -0.5f, dragY.value = 1;
  drive.Frames();
  EXPECT_NEAR(cam.yaw, 4, 1e-4f);
  EXPECT_NEAR(cam.pitch, -10, 1e-4f) << "dragging up looks up";
  dragX.StopTracking(), dragY.StopTracking();
  cam.yaw = 0, cam.pitch = 0;

  // Each wall is 1 m thick and centred 0.5 m beyond wallZ, so wallZ is the face towards the pivot.
  // A face 2.5 m away stops the camera 0.2 m short of it, at 2.3. One at 0.6 m would leave 0.4, so
  // minDistance holds it at 0.5. One at 10 m is out of the way, and the full 4 m stands.
  struct Case {
    float wallZ;
    float want;
  } cases[] = {{-2.5f, 2.5f - 0.2f}, {-0.6f, 0.5f}, {-10, 4}};
  for (const Case& k : cases) {
    auto& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0, 1.5f, k.wallZ - 0.5f});
    wall.AddComponent<engine::BoxCollider>().size = {10, 10, 1};
    drive.Frames();
    EXPECT_NEAR(glm::distance(cam.transform().position(), pivot), k.want, 0.02f) << k.wallZ;
    // The walls stay in the world, so each is switched off; otherwise the nearer ones would still
    // block the last case.
    wall.SetActive(false);
  }
}

TEST(Stats, AttributesStayBetweenZeroAndMax) {
  World world;
  auto& s = world.CreateDormantObject("Player").AddComponent<character::Stats>();
  s.attributes = {{"energy", 80, 100}, {"money", 500, 1000}};
  world.Awaken(s.object());
  std::vector<std::pair<std::string, float>> seen;
  auto conn = s.changed.Connect([&](const std::string& n, float v) { seen.emplace_back(n, v); });
  struct Case {
    const char* name;
    float add, want;
  } cases[] = {{"energy", 10, 90}, {"energy", 50, 100}, {"energy", -130, 0}, {"money", -20, 480}, {"unknown", 5, 0}};
  // The cases build on each other: energy goes 80, 90, then 140 held to 100, then -30 held to 0.
  for (const Case& c : cases) {
    s.Add(c.name, c.add);
    EXPECT_FLOAT_EQ(s.Get(c.name), c.want) << c.name << " " << c.add;
  }
  // Four adds reached a known attribute and signalled once each; the unknown name signalled
  // nothing.
  EXPECT_EQ(seen.size(), 4u);
  // Lowering the maximum below the current value pulls the value down with it, here from 480 to
  // 100.
  s.SetMax("money", 100);
  EXPECT_FLOAT_EQ(s.Get("money"), 100);
  EXPECT_FALSE(s.Has("unknown"));
}

TEST(Journal, EntriesByName) {
  World world;
  auto& j = world.CreateObject("Player").AddComponent<character::Journal>();
  j.entries = {{"first-job", "Find work at the warung", character::JournalState::Inactive}};
  EXPECT_EQ(j.State("first-job"), character::JournalState::Inactive);
  j.SetState("first-job", character::JournalState::Active);
  // A name without an entry gets one, while a known name is changed in place, so three calls leave
  // two entries.
  j.SetState("buy-bike", character::JournalState::Active);
  j.SetState("first-job", character::JournalState::Completed);
  EXPECT_EQ(j.State("first-job"), character::JournalState::Completed);
  EXPECT_EQ(j.State("buy-bike"), character::JournalState::Active);
  EXPECT_EQ(j.entries.size(), 2u);
  EXPECT_EQ(j.State("nothing"), character::JournalState::Inactive);
}

}  // namespace
