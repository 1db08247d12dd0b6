// The cached component lookup and camera shots: a lookup is made once per object and kind and
// remembered, and stays right as components come and go.

#include "kits/scripting/component_lookup.h"

#include "engine/graphics/components.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/camera_shot.h"
#include "kits/scripting/nodes/change_shot.h"
#include "kits/scripting/variables.h"
#include "script_fixture.h"

namespace scripting_test {
namespace {

using scripting::LookupComponent;

class Lookup : public ScriptTest {
 protected:
  std::size_t Searches() { return scripting::ComponentSearchCount(*world); }
  engine::SceneObject& crate = world->CreateObject("Crate");
};

TEST_F(Lookup, IsRememberedPerObjectAndKind) {
  auto& first = crate.AddComponent<scripting::GlobalVariables>();
  crate.AddComponent<scripting::GlobalVariables>();
  const std::size_t before = Searches();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LookupComponent<scripting::GlobalVariables>(&crate), &first);
  EXPECT_EQ(LookupComponent<scripting::Actions>(&crate), nullptr);
  EXPECT_EQ(LookupComponent<scripting::Actions>(&crate), nullptr);
  EXPECT_EQ(Searches(), before + 2);  // one per kind, however often asked
  // A value field's component read goes through the same memory.
  const scripting::ObjectField field = scripting::ObjectField::Pick(&crate);
  EXPECT_EQ(field.GetComponent<scripting::GlobalVariables>(scripting::Args()), &first);
  EXPECT_EQ(field.GetComponent(scripting::Args(), scripting::Actions::StaticType()), nullptr);
  EXPECT_EQ(Searches(), before + 2);
}

TEST_F(Lookup, FollowsComponentsAddedAndDestroyed) {
  EXPECT_EQ(LookupComponent<scripting::Actions>(&crate), nullptr);
  auto& added = crate.AddComponent<scripting::Actions>();
  EXPECT_EQ(LookupComponent<scripting::Actions>(&crate), &added);  // a remembered miss is not kept
  auto& second = crate.AddComponent<scripting::Actions>();
  world->Destroy(added);
  Step();
  EXPECT_EQ(LookupComponent<scripting::Actions>(&crate), &second);
  world->Destroy(second);
  Step();
  EXPECT_EQ(LookupComponent<scripting::Actions>(&crate), nullptr);
}

TEST_F(Lookup, NoObjectNoKindOrAGoneObjectAnswerNone) {
  crate.AddComponent<scripting::Actions>();
  EXPECT_EQ(LookupComponent<scripting::Actions>(nullptr), nullptr);
  EXPECT_EQ(LookupComponent(&crate, nullptr), nullptr);
  engine::SceneObject& box = world->CreateObject("Box");
  box.AddComponent<scripting::Actions>();
  const scripting::ObjectField field = scripting::ObjectField::Pick(&box);
  ASSERT_NE(field.GetComponent<scripting::Actions>(scripting::Args()), nullptr);
  world->Destroy(box);
  Step();
  EXPECT_EQ(field.GetComponent<scripting::Actions>(scripting::Args()), nullptr);
}

// A camera takes over a shot's place, its look and its lens; a shot field finds the shot on
// its object.
TEST_F(Lookup, ACameraTakesOverAShot) {
  engine::SceneObject& rig = world->CreateObject("Rig");
  rig.transform().SetPosition(engine::Vec3(2, 0, 0));
  engine::SceneObject& spot = world->CreateObject("Front", &rig.transform());
  spot.transform().SetLocalPosition(engine::Vec3(0, 3, -4));
  spot.transform().SetLocalEulerAngles(engine::Vec3(20, 90, 0));
  auto& shot = spot.AddComponent<scripting::CameraShot>();
  shot.fieldOfView = 35;
  auto& camera = world->CreateObject("Camera").AddComponent<engine::graphics::Camera>();
  shot.TakeOver(camera);
  const engine::Vec3 at = camera.transform().position();
  EXPECT_NEAR(glm::distance(at, engine::Vec3(2, 3, -4)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(camera.transform().forward(), spot.transform().forward()), 0, 1e-5f);
  EXPECT_EQ(camera.fieldOfView, 35);

  EXPECT_EQ(scripting::ShotField::Pick(&spot).Get(scripting::Args()), &shot);
  EXPECT_EQ(scripting::ShotField::Pick(&rig).Get(scripting::Args()), nullptr);
  EXPECT_EQ(scripting::ShotField().Describe(), "(none)");

  // The instruction does the same from a script, and a missing camera or shot is a fault.
  engine::SceneObject& other = world->CreateObject("Other");
  other.AddComponent<scripting::CameraShot>().fieldOfView = 70;
  InstructionCameraChangeShot change;
  change.m_Camera = scripting::ObjectField::Pick(&camera.object());
  change.m_Shot = scripting::ShotField::Pick(&other);
  EXPECT_EQ(change.Caption(), "Change Camera to Other");
  (void)change.Run(scripting::Args());
  EXPECT_NEAR(glm::length(camera.transform().position()), 0, 1e-5f);
  EXPECT_EQ(camera.fieldOfView, 70);
  change.m_Shot = scripting::ShotField::Pick(&rig);
  EXPECT_THROW((void)change.Run(scripting::Args()), engine::MissingReferenceError);
  change.m_Shot = scripting::ShotField::Pick(&other);
  change.m_Camera = scripting::ObjectField::Pick(&rig);
  EXPECT_THROW((void)change.Run(scripting::Args()), engine::MissingReferenceError);
}

}  // namespace
}  // namespace scripting_test
