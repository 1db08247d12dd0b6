// Physics components as content writes them, and mesh and capsule colliders met by rays.

#include <gtest/gtest.h>

#include "engine/physics/register.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/builder.h"
#include "engine/scene/register.h"
#include "physics_fixture.h"
#include "support/data.h"

using engine::Rigidbody;
using engine::RigidbodyConstraint;
using engine::Vec3;
using testdata::List;
using testdata::Map;
using testphysics::RunFor;

namespace {

// Builds objects from nested data nodes whose leaves are text, steps their world and checks the
// bodies, colliders and wheels that result. One registry of scene and physics types is filled on
// first use and shared by the tests that load content, while each test has a world of its own.
// Loads through one Built add to the same diagnostics, so a test must check for errors before it
// loads something meant to fail. Colliders and bodies made in code serve to compare ray hits with
// worked distances and to see a field assignment take effect.
engine::TypeRegistry& Types() {
  static engine::TypeRegistry registry = [] {
    engine::TypeRegistry r;
    engine::RegisterSceneTypes(r);
    engine::RegisterPhysicsTypes(r);
    return r;
  }();
  return registry;
}

// The world keeps a pointer to the static registry, which outlives any Built made inside a test.
struct Built {
  engine::World world{{.types = &Types()}};
  engine::Diagnostics diagnostics;
  // The order matters: the whole description is built first, references are resolved once the
  // objects they may name exist, and components awaken last. Faults land in diagnostics, so
  // callers look there and not only at the returned object.
  engine::SceneObject* Load(const engine::DataNode& description) {
    engine::ObjectBuilder builder(world, diagnostics);
    engine::SceneObject* o = builder.Build(description);
    builder.ResolveReferences();
    builder.Awaken();
    return o;
  }
};

// A ramp of two triangles rising along +z, 10 m wide, from y 0 at z 0 to y 5 at z 10.
engine::DataNode Ramp() {
  // Both triangles are wound so that their normals point up and back: for 0, 2, 1 the edges (10,
  // 5, 10) and (10, 0, 0) cross to (0, 100, -50), the direction (0, 2, -1) that the ray test
  // expects.
  return Map({{"name", "Ramp"},
              {"components",
               List({Map({{"MeshCollider", Map({{"vertices", List({List({"-5", "0", "0"}), List({"5", "0", "0"}),
                                                                   List({"5", "5", "10"}), List({"-5", "5", "10"})})},
                                                {"triangles", List({"0", "2", "1", "0", "3", "2"})}})}})})}});
}

TEST(PhysicsContent, BodiesAndCollidersLoadByFieldName) {
  Built b;
  b.Load(Ramp());
  // At z 5 the ramp is 2.5 m high, so the ball starts well above it and has to land before it can
  // roll.
  engine::SceneObject* ball = b.Load(Map({
      {"name", "Ball"},
      {"position", List({"0", "8", "5"})},
      {"components",
       List({Map({{"SphereCollider", Map({{"radius", "0.25"}})}}),
             Map({{"Rigidbody", Map({{"mass", "2"},
                                     {"drag", "0.5"},
                                     {"constraints", List({"FreezeRotationX", "FreezePositionX"})}})}})})},
  }));
  ASSERT_FALSE(b.diagnostics.HasErrors()) << b.diagnostics.Text();
  auto* body = ball->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->mass, 2);
  EXPECT_TRUE(body->HasConstraint(RigidbodyConstraint::FreezePositionX));
  RunFor(b.world, 3);
  // It fell onto the ramp and rolled down it towards -z, staying at x 0.
  EXPECT_LT(ball->transform().position().z, 4);
  // Exact equality is meant: with x frozen, even a tiny sideways push from the contact would show.
  EXPECT_EQ(ball->transform().position().x, 0);
  // The ramp's surface is at half of z, so a centre below that height would mean the ball had sunk
  // through.
  EXPECT_GT(ball->transform().position().y, ball->transform().position().z * 0.5f);

  b.Load(Map({{"name", "Bad"}, {"components", List({Map({{"CapsuleCollider", Map({{"direction", "Sideways"}})}})})}}));
  EXPECT_TRUE(b.diagnostics.HasErrors()) << "an unknown member name is a fault";
}

TEST(PhysicsContent, RaysMeetMeshesAndCapsules) {
  Built b;
  b.Load(Ramp());
  auto& pole = b.world.CreateObject("Pole");
  pole.transform().SetPosition({20, 0, 0});
  auto& capsule = pole.AddComponent<engine::CapsuleCollider>();
  // The height includes both caps: the straight part runs from z -1.5 to 1.5 and the caps reach -2
  // and 2.
  capsule.radius = 0.5f, capsule.height = 4, capsule.direction = engine::Axis::Z;
  engine::Physics& p = engine::Physics::Of(b.world);
  // A null name means the ray must miss. For the cap at z 1.9, the hit is 0.4 past the cap's
  // centre, so the surface is sqrt(0.25 - 0.16) = 0.3 high and the ray from y 5 travels 4.7.
  struct Case {
    Vec3 from, dir;
    const char* want;
    float distance;
    Vec3 normal;
  } cases[] = {
      {{0, 10, 4}, {0, -1, 0}, "Ramp", 8, glm::normalize(Vec3(0, 2, -1))},
      {{0, 10, 12}, {0, -1, 0}, nullptr, 0, {}},
      {{20, 5, 1.0f}, {0, -1, 0}, "Pole", 4.5f, {0, 1, 0}},                            // on the cylinder part
      {{20, 5, 1.9f}, {0, -1, 0}, "Pole", 4.7f, glm::normalize(Vec3(0, 0.3f, 0.4f))},  // on a cap
      {{20, 0, -10}, {0, 0, 1}, "Pole", 8, {0, 0, -1}},                                // on the end cap along z
      {{20, 5, 2.6f}, {0, -1, 0}, nullptr, 0, {}},                                     // past the end cap
  };
  for (const Case& c : cases) {
    auto hit = p.Raycast(c.from, c.dir, 50);
    // A mismatch ends the test here, so past the next line there is both a hit and a name to
    // compare.
    ASSERT_EQ(hit.has_value(), c.want != nullptr) << c.from.z;
    if (!hit) continue;
    EXPECT_EQ(hit->collider->object().name(), c.want);
    // Rays meet round shapes by an iterative search, good to a few millimetres.
    EXPECT_NEAR(hit->distance, c.distance, 0.01f) << c.want;
    // Compares directions by their cosine; 0.01 short of 1 allows about 8 degrees.
    EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1, 0.01f) << c.want;
  }
}

TEST(PhysicsContent, BodySettingsTakeEffectWithoutACall) {
  engine::World world;
  auto& o = testphysics::Ball(world, "Ball", {0, 0, 0}, 0.5f);
  RunFor(world, 0.5f);
  EXPECT_LT(o.transform().position().y, -1);
  // Written straight to the field with no ApplySettings after it; the next step has to notice the
  // change by itself.
  o.GetComponent<Rigidbody>()->isKinematic = true;
  const float y = o.transform().position().y;
  RunFor(world, 0.5f);
  // A single step still run as a falling body would break this equality.
  EXPECT_EQ(o.transform().position().y, y);
}

TEST(PhysicsContent, WheelsLoadByFieldNameAndCarryTheirBody) {
  Built b;
  engine::Physics::Of(b.world);
  // Its top is at y 0.
  testphysics::Box(b.world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  // Positions are text because they go into the node as they are; y 0 puts each wheel level with
  // the cart's origin.
  auto wheel = [](const char* name, const char* x, const char* z) {
    return Map({{"name", name},
                {"position", List({x, "0", z})},
                {"components",
                 List({Map({{"WheelCollider", Map({{"radius", "0.3"},
                                                   {"suspensionSpring", Map({{"spring", "20000"}, {"damper", "2000"}})},
                                                   {"sidewaysFriction", Map({{"extremumSlip", "0.3"}})}})}})})}});
  };
  // The only body is on the root, while the shell and wheels are children that it has to carry.
  engine::SceneObject* cart = b.Load(Map({
      {"name", "Cart"},
      {"position", List({"0", "0.6", "0"})},
      {"components", List({Map({{"Rigidbody", Map({{"mass", "400"}})}})})},
      {"children",
       List({Map({{"name", "Shell"},
                  {"position", List({"0", "0.4", "0"})},
                  {"components", List({Map({{"BoxCollider", Map({{"size", List({"1.4", "0.4", "2.4"})}})}})})}}),
             wheel("FL", "-0.6", "0.9"), wheel("FR", "0.6", "0.9"), wheel("RL", "-0.6", "-0.9"),
             wheel("RR", "0.6", "-0.9")})},
  }));
  ASSERT_FALSE(b.diagnostics.HasErrors()) << b.diagnostics.Text();
  auto* w = b.world.Find("Cart/FL")->GetComponent<engine::WheelCollider>();
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->radius, 0.3f);
  EXPECT_FLOAT_EQ(w->suspensionSpring.spring, 20000);
  EXPECT_FLOAT_EQ(w->sidewaysFriction.extremumSlip, 0.3f);
  EXPECT_FLOAT_EQ(w->sidewaysFriction.asymptoteSlip, 0.5f) << "unset members keep their defaults";
  RunFor(b.world, 2);
  EXPECT_TRUE(w->isGrounded());
  // The shell's underside is 0.2 above the cart's origin, so a cart lying on its shell would have
  // its origin near y -0.2.
  EXPECT_GT(cart->transform().position().y, 0.2f) << "on its wheels, not its shell";
}

}  // namespace
