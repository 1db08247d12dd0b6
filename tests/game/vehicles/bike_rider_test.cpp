// The town's rider template on the scooter rig: seated, holding the bars and leaning while
// riding; thrown as a ragdoll in a crash; seated again by a reset. Also the limb solver and the
// body lean on their own, on small fixtures.

#include <cmath>

#include "engine/content/content_store.h"
#include "engine/physics/joint.h"
#include "engine/scene/asset.h"
#include "engine/scene/builder.h"
#include "game/vehicles/player_leaning.h"
#include "game/vehicles/rider_ik.h"
#include "vehicle_rig.h"

namespace {

using Tarsel::BikeController;
using vehicletest::Vec3;

content::ContentStore& Content() {
  static content::ContentStore store(KORVANI_CONTENT_DIR, vehicletest::Types());
  return store;
}

engine::SceneObject* At(engine::SceneObject& from, const char* path) {
  engine::Transform* t = from.transform().Find(path);
  return t ? &t->object() : nullptr;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The limb solver ------------------------------------------------------------------------------

// An arm hanging from a shoulder at (0, 1.5, 0): 0.3 m upper arm, 0.3 m forearm, the hand.
struct Arm : ::testing::Test {
  engine::World world;
  engine::SceneObject& shoulder = world.CreateObject("Shoulder");
  engine::SceneObject& upper = world.CreateObject("Upper", &shoulder.transform());
  engine::SceneObject& lower = world.CreateObject("Lower", &upper.transform());
  engine::SceneObject& hand = world.CreateObject("Hand", &lower.transform());
  engine::SceneObject& target = world.CreateObject("Target");
  engine::SceneObject& pole = world.CreateObject("Pole");
  Tarsel::IK* ik = nullptr;

  Arm() {
    world.MakeCurrent();
    shoulder.transform().SetPosition({0, 1.5f, 0});
    lower.transform().SetLocalPosition({0, -0.3f, 0});
    hand.transform().SetLocalPosition({0, -0.3f, 0});
    ik = &hand.AddComponent<Tarsel::IK>();
    ik->target = &target.transform();
  }
  // How far the elbow stands out of the shoulder-to-hand line toward the pole, metres.
  float ElbowTowardPole() const {
    const Vec3 s = upper.transform().position(), h = hand.transform().position();
    const Vec3 e = lower.transform().position(), p = pole.transform().position();
    const Vec3 axis = glm::normalize(h - s);
    const Vec3 out = (e - s) - axis * glm::dot(e - s, axis);
    const Vec3 toPole = (p - s) - axis * glm::dot(p - s, axis);
    return glm::dot(out, glm::normalize(toPole));
  }
};

TEST_F(Arm, ReachesATargetInReachBendingTowardThePoleAndKeepsItsBones) {
  struct Case {
    Vec3 target, pole;
  } cases[] = {
      {{0.25f, 1.3f, 0.3f}, {0, 1.2f, 1.5f}},    // ahead, elbow in front
      {{0.25f, 1.3f, 0.3f}, {0, 1.2f, -1.5f}},   // the same, elbow behind
      {{-0.2f, 1.1f, -0.1f}, {-1.5f, 1.2f, 0}},  // low and to the left, elbow out
      {{0, 1.55f, 0.45f}, {0, 0.5f, 0.2f}},      // up at shoulder height, elbow down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << " " << c.target.y << " " << c.target.z);
    target.transform().SetPosition(c.target);
    pole.transform().SetPosition(c.pole);
    ik->pole = &pole.transform();
    world.Step(1.0f / 60);
    EXPECT_LT(glm::length(hand.transform().position() - c.target), 0.003f);
    EXPECT_GT(ElbowTowardPole(), 0.05f) << "bent toward the pole";
    EXPECT_NEAR(glm::length(lower.transform().position() - upper.transform().position()), 0.3f, 1e-4f);
    EXPECT_NEAR(glm::length(hand.transform().position() - lower.transform().position()), 0.3f, 1e-4f);
    EXPECT_LT(glm::length(upper.transform().position() - Vec3(0, 1.5f, 0)), 1e-5f) << "the shoulder stays";
  }
  // Out of reach: straight at it.
  target.transform().SetPosition({0, 1.5f, 2});
  world.Step(1.0f / 60);
  EXPECT_LT(glm::length(hand.transform().position() - Vec3(0, 1.5f, 0.6f)), 0.003f);
}

TEST_F(Arm, FollowsTheShoulderAndDoesNothingWhileCrashed) {
  target.transform().SetPosition({0.2f, 1.2f, 0.3f});
  pole.transform().SetPosition({0, 1.2f, 1});
  ik->pole = &pole.transform();
  world.Step(1.0f / 60);
  // The whole figure carried 2 m: the arm keeps reaching, from where the shoulder now is.
  shoulder.transform().SetPosition({2, 1.5f, 0});
  target.transform().SetPosition({2.2f, 1.2f, 0.3f});
  pole.transform().SetPosition({2, 1.2f, 1});
  world.Step(1.0f / 60);
  EXPECT_LT(glm::length(hand.transform().position() - Vec3(2.2f, 1.2f, 0.3f)), 0.003f);
  ik->hasCrashed = true;
  const Vec3 elbow = lower.transform().position(), tip = hand.transform().position();
  target.transform().SetPosition({1.8f, 1.4f, -0.3f});
  world.Step(1.0f / 60);
  EXPECT_EQ(lower.transform().position(), elbow);
  EXPECT_EQ(hand.transform().position(), tip);
  ik->hasCrashed = false;
  world.Step(1.0f / 60);
  EXPECT_LT(glm::length(hand.transform().position() - Vec3(1.8f, 1.4f, -0.3f)), 0.003f);
}

// The rider on the bike -----------------------------------------------------------------------

class Rider : public vehicletest::VehicleWorld {
 protected:
  Rider() : VehicleWorld(&Content()) {}

  // The rig's scooter shaped for a rider: a seat box behind the rider's legs, grips on the
  // fork and pegs on the floor, as the town's scooter has them; the rider template on top.
  BikeController& RiddenBike() {
    BikeController& bike = Bike();
    auto& seat = *At(bike.object(), "Body")->GetComponent<engine::BoxCollider>();
    seat.size = {0.4f, 0.6f, 0.7f};
    seat.center = {0, 0, -0.42f};
    engine::SceneObject& fork = *bike.forkPivot;
    for (float side : {-1.0f, 1.0f}) {
      Child(fork, side < 0 ? "Left Grip" : "Right Grip", {0.31f * side, 0.44f, -0.01f});
      Child(bike.object(), side < 0 ? "Left Peg" : "Right Peg", {0.12f * side, 0.45f, 0.2f});
    }
    engine::SceneObject& holder = Child(bike.object(), "Rider", {0, 0.86f, -0.12f});
    for (auto* o : {At(fork, "Left Grip"), At(fork, "Right Grip"), At(bike.object(), "Left Peg"),
                    At(bike.object(), "Right Peg"), &holder})
      world.Awaken(*o);
    auto* rider = Content().Find<engine::Template>("vehicles/bike_rider");
    EXPECT_TRUE(rider) << "the rider template loads";
    root = &engine::Instantiate(world, *rider, &holder.transform());
    for (auto* b : root->GetComponentsInChildren<engine::Rigidbody>()) bodies.push_back(b);
    for (auto* j : root->GetComponentsInChildren<engine::Joint>()) joints.push_back(j);
    ragdoll = root->GetComponent<Tarsel::RagdollManager>();
    return bike;
  }

  engine::Transform& Part(const char* path) { return *root->transform().Find(path); }
  // How far a hand or foot is from what it holds, metres.
  float Off(const char* limb, engine::SceneObject& bike, const char* held) {
    return glm::length(Part(limb).position() - At(bike, held)->transform().position());
  }
  float Reach(engine::SceneObject& bike) {
    return std::max({Off("Pelvis/Spine/Left Upper Arm/Left Forearm/Left Hand", bike, "Fork/Left Grip"),
                     Off("Pelvis/Spine/Right Upper Arm/Right Forearm/Right Hand", bike, "Fork/Right Grip"),
                     Off("Pelvis/Left Thigh/Left Shin/Left Foot", bike, "Left Peg"),
                     Off("Pelvis/Right Thigh/Right Shin/Right Foot", bike, "Right Peg")});
  }
  bool Seated() const {
    for (auto* b : bodies)
      if (!b->isKinematic) return false;
    for (auto* c : root->GetComponentsInChildren<engine::Collider>())
      if (!c->isTrigger) return false;
    return true;
  }
  // Rides for some seconds, the throttle open, noting the worst grip and whether it crashed.
  float RideFor(BikeController& bike, float seconds) {
    float worst = 0;
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      world.Step(1.0f / fps);
      worst = std::max(worst, Reach(bike.object()));
      EXPECT_FALSE(bike.isCrashed) << "riding along crashes nothing, at frame " << i;
      if (bike.isCrashed) break;
    }
    return worst;
  }

  engine::SceneObject* root = nullptr;
  Tarsel::RagdollManager* ragdoll = nullptr;
  std::vector<engine::Rigidbody*> bodies;
  std::vector<engine::Joint*> joints;
};

TEST_F(Rider, RidesHoldingTheBarsWithTheFeetOnThePegsAndLeansWithTheBike) {
  BikeController& bike = RiddenBike();
  Play(0.5f);
  ASSERT_EQ(bodies.size(), 11u) << "hips, spine, head, two arms of two, two legs of two";
  EXPECT_EQ(joints.size(), 10u);
  for (auto* j : joints)
    EXPECT_EQ(j->connectedBody.get(), j->object().parent()->GetComponent<engine::Rigidbody>()) << j->object().Path();
  EXPECT_TRUE(Seated());
  EXPECT_LT(Reach(bike.object()), 0.02f) << "seated, hands and feet in place";

  bike.Drive();
  bike.object().GetComponent<Tarsel::Input_Manager>()->combineLeanAndSteering = true;
  Press(engine::KeyCode::W);
  EXPECT_LT(RideFor(bike, 3), 0.03f) << "riding up to speed";
  EXPECT_GT(Speed(bike), 4);

  // Into a right bend: the body target and the chest lean right, the hands stay on the bars as
  // they turn with the fork.
  const float upright = bike.transform().InverseTransformPoint(Part("Pelvis/Spine/Chest").position()).x;
  Press(engine::KeyCode::D);
  // At full lock the outer grip swings some 14 cm forward; the arm, at full stretch, trails it
  // by a few centimetres.
  EXPECT_LT(RideFor(bike, 1.5f), 0.07f) << "leaning into the bend";
  auto& lean = *At(*root, "Body Target")->GetComponent<Tarsel::PlayerLeaning>();
  EXPECT_NEAR(lean.transform().localPosition().x, lean.startPosition.x + lean.maxLeanSide, 1e-4f);
  EXPECT_EQ(lean.transform().localPosition().y, lean.startPosition.y);
  const float leaning = bike.transform().InverseTransformPoint(Part("Pelvis/Spine/Chest").position()).x;
  EXPECT_GT(leaning - upright, 0.08f) << "the chest follows the body target";
  EXPECT_TRUE(Seated());
}

TEST_F(Rider, ACrashThrowsTheRiderWithinItsJointsAndAResetSeatsItAgain) {
  BikeController& bike = RiddenBike();
  Play(0.5f);
  bike.Drive();
  Press(engine::KeyCode::W);
  ASSERT_GT(Until(6, [&] { return Speed(bike) > 6; }), 0);
  const Vec3 thrown = bike.rb->velocity();
  const float bikeSpeed = glm::length(thrown);
  bike.isCrashed = true;  // as a rider's collider meeting a wall does
  Release(engine::KeyCode::W);
  world.Step(1.0f / fps);
  EXPECT_FALSE(Seated());
  for (auto* b : bodies) EXPECT_FALSE(b->isKinematic);
  for (auto* ik : root->GetComponentsInChildren<Tarsel::IK>()) EXPECT_TRUE(ik->hasCrashed);
  EXPECT_TRUE(ragdoll->velocitySet);
  EXPECT_LT(glm::length(bodies.front()->velocity() - thrown), 1.5f) << "the hips leave with the bike's speed";

  float fastest = 0, lowest = 10, worstLimit = 0;
  const char* worstJoint = "";
  std::string lowestPart;
  for (int i = 0; i < 5 * fps; ++i) {
    world.Step(1.0f / fps);
    for (auto* b : bodies) {
      ASSERT_TRUE(Finite(b->transform().position()) && Finite(b->velocity())) << b->object().Path();
      fastest = std::max(fastest, glm::length(b->velocity()));
    }
    for (auto* c : root->GetComponentsInChildren<engine::Collider>()) {
      const float y = c->transform().TransformPoint(c->center).y;
      if (y < lowest) lowest = y, lowestPart = c->object().name();
    }
    for (auto* j : joints) {
      float over = 0;
      if (auto* h = dynamic_cast<engine::HingeJoint*>(j)) {
        const float a = h->CurrentTwist();
        over = std::max(h->minAngle - a, a - h->maxAngle);
      } else if (auto* ball = dynamic_cast<engine::BallJoint*>(j)) {
        const float t = ball->CurrentTwist();
        over = std::max(
            {ball->twistMin - t, t - ball->twistMax, ball->CurrentSwing() - std::max(ball->swing1, ball->swing2)});
      }
      if (over > worstLimit) worstLimit = over, worstJoint = j->object().name().c_str();
    }
  }
  EXPECT_LT(fastest, bikeSpeed + 5) << "no part flies off";
  // No limb goes through the ground: every collider's middle stays above it. (A shin the
  // fallen bike lies on is pressed in a few centimetres.)
  EXPECT_GT(lowest, -0.045f) << lowestPart << " sinks into the ground";
  // Limits are stiff springs: a limb that hits the ground gives some degrees past one for a
  // step or two. Without limits elbows and knees fold back by 90 and more.
  EXPECT_LT(worstLimit, 25) << worstJoint << " bent past its limit";
  for (auto* j : joints) EXPECT_TRUE(j->IsBuilt()) << j->object().Path();
  EXPECT_GT(glm::length(Part("Pelvis").position() - (bike.transform().position() + Vec3(0, 0.9f, 0))), 0.3f)
      << "off the seat";
  for (auto* b : bodies) EXPECT_LT(glm::length(b->velocity()), 1.0f) << b->object().Path() << " lies still";

  bike.ResetBike();
  world.Step(1.0f / fps);
  EXPECT_FALSE(bike.isCrashed);
  EXPECT_TRUE(Seated());
  for (auto* ik : root->GetComponentsInChildren<Tarsel::IK>()) EXPECT_FALSE(ik->hasCrashed);
  EXPECT_LT(glm::length(Part("Pelvis").localPosition() - Vec3(0, 0.1f, 0)), 1e-4f) << "back on the seat";
  EXPECT_LT(Reach(bike.object()), 0.03f);
  Play(0.1f);
  for (auto* j : joints) EXPECT_FALSE(j->IsBuilt()) << "nothing to hold while seated";

  Play(1);
  bike.Drive();
  Press(engine::KeyCode::W);
  EXPECT_LT(RideFor(bike, 2), 0.03f) << "riding again";
  EXPECT_GT(Speed(bike), 3);
}

}  // namespace
