// A character driven through the keys alone: it walks a floor, climbs a kerb, stops at a wall
// too high to step, slides along a wall met at 45 degrees, jumps and lands.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "kits/character/character_motor.h"
#include "kits/character/limb_swing.h"
#include "support/input_driver.h"

using character::CharacterController;
using character::CharacterMotor;
using engine::KeyCode;
using engine::Vec3;
using engine::World;
using testinput::Driver;

namespace {

// The box is centred on its position and size is its full extent, so a floor 1 m high placed at y
// -0.5 has its top at y 0. The yaw is in degrees.
engine::SceneObject& Block(World& w, const char* name, Vec3 at, Vec3 size, float yaw = 0) {
  auto& o = w.CreateObject(name);
  o.transform().SetPosition(at);
  o.transform().SetEulerAngles({0, yaw, 0});
  o.AddComponent<engine::BoxCollider>().size = size;
  return o;
}

// Members are built in the order they are declared, so world has to come first: the driver, the
// floor and the player are all made from it. The landing handler holds this, so a Course has to
// stay where it was built.
struct Course {
  World world;
  Driver drive{world};
  engine::SceneObject& floor = Block(world, "Floor", {0, -0.5f, 0}, {60, 1, 60});
  engine::SceneObject& player = world.CreateObject("Player");
  CharacterController* controller = nullptr;
  CharacterMotor* motor = nullptr;
  std::vector<float> landings;
  engine::Connection onLand;

  Course() {
    controller = &player.AddComponent<CharacterController>();
    motor = &player.AddComponent<CharacterMotor>();
    onLand = motor->landed.Connect([this](float speed) { landings.push_back(speed); });
    drive.Frames(10);  // settles on the floor
    // Settling may itself report a landing; dropping it lets each test count from an empty list.
    landings.clear();
  }
  Vec3 at() const { return player.transform().position(); }
};

TEST(Walking, CrossesTheFloorAndClimbsAKerb) {
  Course c;
  Block(c.world, "Kerb", {0, 0.075f, 5}, {10, 0.15f, 4});  // from z 3 to 7, 0.15 m high
  EXPECT_TRUE(c.controller->isGrounded());
  EXPECT_NEAR(c.at().y, 0, 0.03f);
  c.drive.Press(KeyCode::W);
  c.drive.Seconds(1);
  EXPECT_NEAR(c.at().z, 1.8f, 0.3f) << "2 m/s after easing in";
  EXPECT_NEAR(c.at().y, 0, 0.03f);
  // A further 1.6 s at 2 m/s adds 3.2 m to the first 1.8, which ends near z 5, on top of the kerb
  // and short of its far edge at 7.
  c.drive.Seconds(1.6f);
  EXPECT_GT(c.at().z, 3.5f);
  EXPECT_LT(c.at().z, 7);
  EXPECT_NEAR(c.at().y, 0.15f, 0.03f) << "up on the kerb";
  EXPECT_TRUE(c.controller->isGrounded());
  EXPECT_TRUE(c.landings.empty()) << "a step is no landing";
}

// The town's kerbs: a stone 0.18 m high and 0.22 m across, then the pavement 0.16 m high, on
// ground as wide as the town's. A walk, not only a run, steps up on to them.
TEST(Walking, StepsUpATownKerbAtAWalk) {
  Course c;
  c.floor.GetComponent<engine::BoxCollider>()->size = {520, 1, 520};
  // The stone spans z 3 to 3.22 and the pavement carries on from there to 6.22, so the walker
  // steps up 0.18 m and then down 0.02 m.
  Block(c.world, "Kerb", {0, 0.09f, 3.11f}, {67, 0.18f, 0.22f});
  Block(c.world, "Pavement", {0, 0.08f, 4.72f}, {67, 0.16f, 3});
  c.drive.Press(KeyCode::W);
  c.drive.Seconds(2.5f);
  EXPECT_GT(c.at().z, 4.5f) << "past the kerb";
  EXPECT_NEAR(c.at().y, 0.16f, 0.03f) << "up on the pavement";
}

TEST(Walking, DoesNotClimbAWallHigherThanAStep) {
  Course c;
  Block(c.world, "Wall", {0, 0.25f, 3.5f}, {10, 0.5f, 1});  // face at z 3
  c.drive.Press(KeyCode::W);
  c.drive.Seconds(3);
  // The position is the middle of the character, so it comes to rest one radius short of the face.
  // Unblocked, three seconds would have taken it to nearly z 6.
  EXPECT_NEAR(c.at().z, 3 - c.controller->radius, 0.05f);
  EXPECT_NEAR(c.at().y, 0, 0.03f);
  EXPECT_NEAR(c.at().x, 0, 1e-3f);
  // W is still held, so the last move pressed against the wall and its flags show the contact.
  EXPECT_TRUE(c.controller->collisionFlags() & character::kSides);
}

TEST(Walking, SlidesAlongAWallMetAtFortyFiveDegrees) {
  Course c;
  Block(c.world, "Wall", {0, 1, 4}, {20, 2, 1}, 45);
  c.drive.Press(KeyCode::LeftShift), c.drive.Press(KeyCode::W);
  c.drive.Seconds(1.2f);  // meets the wall after about 0.8 s
  // Met at 45 degrees, the run of 5 m/s goes on along the wall at 5 cos 45.
  const Vec3 p0 = c.at();
  // Measuring starts only once the character is against the wall, so the approach does not count.
  // Over this second it should cover 5 * 0.707 = 3.54 m.
  c.drive.Seconds(1);
  const Vec3 moved = c.at() - p0;
  EXPECT_NEAR(glm::length(moved), 5 * std::cos(glm::radians(45.0f)), 0.2f);
  EXPECT_NEAR(std::abs(moved.x), std::abs(moved.z), 0.1f) << "along the wall";
  EXPECT_LT(moved.x, 0) << "turned aside, along the wall";
  EXPECT_GT(moved.z, 0);
  // In front of the wall: its face, 0.5 m from its middle line, is x + z = 4 - 0.5 * sqrt 2.
  EXPECT_LT(c.at().x + c.at().z, 4 - (0.5f + c.controller->radius) * std::sqrt(2.0f) + 0.01f);
  EXPECT_NEAR(c.at().y, 0, 0.03f);
}

TEST(Walking, JumpsAndLandsWithALandingEvent) {
  Course c;
  c.drive.Tap(KeyCode::Space);
  float highest = 0;
  // 90 frames are 1.5 s. A jump 1 m high takes about 0.45 s up and as long down, so the landing
  // falls well within the loop.
  for (int i = 0; i < 90; ++i) {
    c.drive.Frames();
    highest = std::max(highest, c.at().y);
  }
  EXPECT_NEAR(highest, 1, 0.05f) << "the jump height";
  ASSERT_EQ(c.landings.size(), 1u);
  // A fall from 1 m ends at the square root of 2 * 9.81 * 1, about 4.43 m/s; the event gives the
  // speed as a positive number.
  EXPECT_NEAR(c.landings[0], std::sqrt(2 * 9.81f), 0.3f);
  EXPECT_FLOAT_EQ(c.motor->lastLandingSpeed(), c.landings[0]);
  EXPECT_TRUE(c.controller->isGrounded());
  EXPECT_NEAR(c.at().y, 0, 0.03f);
}

TEST(Walking, StandsOnAGentleSlopeAndSlidesOffASteepOne) {
  struct Case {
    float tilt;
    bool stays;
  } cases[] = {{30, true}, {60, false}};
  for (const Case& k : cases) {
    Course c;
    auto& ramp = Block(c.world, "Ramp", {0, 3, 10}, {6, 0.5f, 12});
    ramp.transform().SetEulerAngles({-k.tilt, 0, 0});  // rises towards +z
    c.player.transform().SetPosition({0, 3 + 1.5f, 10});
    // Half a second of falling covers about 1.2 m, enough to bring the player down on to the ramp
    // before its resting place is noted.
    c.drive.Seconds(0.5f);
    const Vec3 settled = c.at();
    c.drive.Seconds(1);
    EXPECT_EQ(glm::length(c.at() - settled) < 0.02f, k.stays) << k.tilt;
  }
}

}  // namespace

namespace {

// Keeps the calls in the order they came, so comparing the whole list also catches a repeated or
// missing one.
class Doorbell : public engine::Component {
  KORVANI_TYPE(Doorbell, engine::Component)

 public:
  std::vector<std::string> heard;

 protected:
  void OnTriggerEnter(engine::Collider& c) override { heard.push_back("enter " + c.object().name()); }
  void OnTriggerExit(engine::Collider& c) override { heard.push_back("exit " + c.object().name()); }
};

TEST(Walking, AWalkerSetsOffTriggersOnItsWay) {
  Course c;
  auto& door = Block(c.world, "Door", {0, 1, 2}, {2, 2, 0.5f});
  // Block makes a solid box; as a trigger it reports the walker and lets it through.
  door.GetComponent<engine::BoxCollider>()->isTrigger = true;
  auto& bell = door.AddComponent<Doorbell>();
  c.drive.Press(KeyCode::W);
  c.drive.Seconds(3);
  EXPECT_EQ(bell.heard, (std::vector<std::string>{"enter Player", "exit Player"}));
  EXPECT_GT(c.at().z, 4) << "a trigger does not stop it";
}

}  // namespace

#include "kits/character/figure_driver.h"
#include "kits/touch/pointer_area.h"

namespace {

TEST(Walking, AFingerOnTheStickWalksAndTheFigureHearsOfIt) {
  Course c;
  auto& figure = c.player.AddComponent<character::FigureDriver>();
  auto& stick = c.world.CreateObject("Stick").AddComponent<touch::Joystick>();
  stick.rect = {0, 400, 600, 680};
  auto& jump = c.world.CreateObject("Jump").AddComponent<touch::TouchButton>();
  jump.buttonName = "jump", jump.rect = {1700, 900, 200, 180};
  c.drive.Frames();
  EXPECT_EQ(figure.Parameter("Grounded"), 1);
  EXPECT_NEAR(figure.Parameter("Speed"), 0, 1e-3f);

  // The finger goes down a frame before it moves, and the 100 pixels to the right count from where
  // it landed.
  c.drive.FingerDown(1, {300, 800});
  c.drive.Frames();
  c.drive.FingerMove(1, {400, 800});  // full right: the stick's radius is 100 pixels
  c.drive.Seconds(1);
  EXPECT_NEAR(c.at().x, 2 * (1 - 1.0f / 60), 0.1f) << "2 m/s to the right from the first step";
  EXPECT_NEAR(c.at().z, 0, 0.05f);
  EXPECT_NEAR(figure.Parameter("Speed"), 2, 0.05f);

  // The jump is pressed by a second finger with its own id, so the first stays on the stick and
  // the walk goes on.
  c.drive.FingerDown(2, {1800, 1000});
  c.drive.Frames(3);
  EXPECT_EQ(figure.Parameter("Grounded"), 0) << "in the air";
  c.drive.FingerUp(2, {1800, 1000}), c.drive.FingerUp(1, {400, 800});
  c.drive.Seconds(1.5f);
  EXPECT_EQ(c.landings.size(), 1u);
  EXPECT_EQ(figure.Parameter("Grounded"), 1);
  EXPECT_NEAR(figure.Parameter("Speed"), 0, 0.05f);
}

// Arms swing against each other as the figure walks, wider at a run, and hang still again
// in the pose they were given once it stops.
TEST(Walking, SwingsTheLimbsByItsSpeedAndSettlesWhenItStops) {
  Course c;
  auto limb = [&](const char* name) -> engine::Transform& {
    engine::Transform& t = c.world.CreateObject(name).transform();
    t.SetParent(&c.player.transform(), false);
    // The arms start 5 degrees off zero, so the last check on the pose can tell a return to the
    // given rotation from a reset to none.
    t.SetLocalEulerAngles({0, 0, 5});
    return t;
  };
  engine::Transform &left = limb("Left Arm"), &right = limb("Right Arm");
  const engine::Quat rest = left.localRotation();
  auto& swing = c.player.AddComponent<character::LimbSwing>();
  // Phases of 0 and 180 degrees put the arms half a cycle apart, which makes their angles equal
  // and opposite in every frame.
  swing.limbs = {{"Left Arm", 0, 1}, {"Right Arm", 180, 1}};
  c.drive.Frames();
  // Steps the world for the given time and returns the largest angle seen. It samples once a frame
  // and can just miss the peak, hence the tolerance of 2 degrees below.
  const auto widest = [&](float seconds) {
    float most = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      c.drive.Frames();
      EXPECT_NEAR(swing.Angle("Left Arm"), -swing.Angle("Right Arm"), 1e-3f);
      most = std::max(most, std::abs(swing.Angle("Left Arm")));
    }
    return most;
  };
  EXPECT_EQ(widest(0.5f), 0) << "standing still";
  c.drive.Press(KeyCode::W);
  c.drive.Seconds(0.5f);
  const float walking = widest(1.5f);
  EXPECT_NEAR(walking, 2 * swing.degreesPerSpeed, 2);
  // The absolute value is needed because a quaternion and its negative are the same rotation;
  // 0.999 stands for about 5 degrees between the arms.
  EXPECT_LT(std::abs(glm::dot(left.localRotation(), right.localRotation())), 0.999f) << "the arms themselves turn";
  c.drive.Press(KeyCode::LeftShift);
  c.drive.Seconds(0.5f);
  EXPECT_NEAR(widest(1.5f), swing.maxSwing, 2) << "wider at a run, up to the most";
  c.drive.Release(KeyCode::W), c.drive.Release(KeyCode::LeftShift);
  c.drive.Seconds(1.5f);
  EXPECT_NEAR(swing.Angle("Left Arm"), 0, 0.5f);
  EXPECT_NEAR(std::abs(glm::dot(left.localRotation(), rest)), 1, 1e-4f) << "back to its pose";
  EXPECT_EQ(swing.Angle("Tail"), 0);
}

// Walks diagonally, meets a kerb lying from z 2 to 4 and jumps, then records 120 frames of
// positions. Each call builds a new Course, so nothing in the world carries over from one run to
// the next.
std::vector<Vec3> Errand() {
  Course c;
  Block(c.world, "Kerb", {0, 0.075f, 3}, {10, 0.15f, 2});
  std::vector<Vec3> trail;
  c.drive.Press(KeyCode::W), c.drive.Press(KeyCode::D);
  c.drive.Seconds(1);
  c.drive.Tap(KeyCode::Space);
  for (int i = 0; i < 120; ++i) c.drive.Frames(), trail.push_back(c.at());
  return trail;
}

// The positions are compared exactly, with no tolerance, so the smallest difference in any frame
// fails.
TEST(Walking, TheSameKeysGiveTheSameWalk) { EXPECT_EQ(Errand(), Errand()); }

}  // namespace

namespace {

TEST(Walking, ForwardIsWhereTheViewLooks) {
  Course c;
  auto& cam = c.world.CreateObject("Camera");
  cam.transform().SetEulerAngles({20, 90, 0});  // looking down a little, towards +x
  // Without a view W leads along +z, as in the tests above; the camera's yaw of 90 degrees turns
  // that to +x, and its downward tilt must not bend the path.
  c.motor->view = &cam.transform();
  c.drive.Press(KeyCode::W);
  c.drive.Seconds(1);
  EXPECT_NEAR(c.at().z, 0, 0.01f);
  EXPECT_NEAR(c.at().x, 1.8f, 0.3f);
  EXPECT_NEAR(c.player.transform().eulerAngles().y, 90, 0.5f) << "faces where it goes";
}

}  // namespace
