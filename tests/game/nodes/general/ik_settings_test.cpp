// The IK node on a driver: it finds the figure's IK below the named object, switches it and
// hands each effector its target and weight.

#include "game/nodes/general/ik_settings.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "kits/character/biped_ik.h"

namespace {

using scripting::ObjectField;

// The IK sits on the figure, a child of the driver, so a node that names the driver has to search
// below it. The world comes first and the driver before the figure, because each initializer uses
// the members above it.
struct Driver {
  engine::World world;
  engine::SceneObject& driver = world.CreateObject("Driver");
  engine::SceneObject& figure = world.CreateObject("Figure", &driver.transform());
  character::BipedIK& ik = figure.AddComponent<character::BipedIK>();
  engine::SceneObject& seat = world.CreateObject("Seat");
  engine::SceneObject& wheel = world.CreateObject("Wheel");
  engine::SceneObject& pedal = world.CreateObject("Pedal");
};

TEST(FullBodyBipedIKSettings, SetsEachEffectorsTargetAndWeightAndTheSwitch) {
  Driver d;
  d.ik.rightFoot = {&d.pedal.transform(), 1, 1};  // a field naming nothing clears it
  FullBodyBipedIKSettings node;
  node.m_Instance = ObjectField::Self();
  // The targets are expected below even though the IK is switched off, so turning it off must not
  // make the node skip the effectors.
  node.m_Active = false;
  node.m_BodyTarget = ObjectField::Pick(&d.seat);
  // The weights differ from one effector to the next, so a mix-up shows even where both hands
  // share the wheel as their target.
  node.m_BodyWeight = 1;
  node.m_LeftHandTarget = ObjectField::Pick(&d.wheel);
  node.m_LeftHandWeight = 0.75f;
  node.m_RightHandTarget = ObjectField::Pick(&d.wheel);
  node.m_RightHandWeight = 0.5f;
  node.m_LeftFootTarget = ObjectField::Pick(&d.pedal);
  node.m_LeftFootWeight = 0.25f;
  (void)node.Run(scripting::Args(&d.driver));

  EXPECT_FALSE(d.ik.enabled());
  struct Expect {
    // A reference is kept so that the loop reads the effectors of the IK itself.
    const character::IKEffector& effector;
    engine::SceneObject* target;
    float weight;
  };
  const Expect expected[] = {{d.ik.body, &d.seat, 1},
                             {d.ik.leftHand, &d.wheel, 0.75f},
                             {d.ik.rightHand, &d.wheel, 0.5f},
                             {d.ik.leftFoot, &d.pedal, 0.25f},
                             {d.ik.rightFoot, nullptr, 0}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const Expect& e = expected[i];
    // An effector holds a transform while the table names objects, so the transform is compared
    // and null stays null.
    EXPECT_EQ(e.effector.target.get(), e.target ? &e.target->transform() : nullptr);
    // The node has one weight for each effector and writes it to both position and rotation.
    EXPECT_EQ(e.effector.positionWeight, e.weight);
    EXPECT_EQ(e.effector.rotationWeight, e.weight);
  }
  node.m_Active = true;
  (void)node.Run(scripting::Args(&d.driver));
  EXPECT_TRUE(d.ik.enabled());
}

// The seat is a real object without an IK, so the node has nothing to do. An empty m_Instance
// means the scene was not set up, and that throws.
TEST(FullBodyBipedIKSettings, AFigureWithoutIKIsSkippedButNoInstanceIsASceneFault) {
  Driver d;
  FullBodyBipedIKSettings node;
  node.m_LeftHandTarget = ObjectField::Pick(&d.wheel);
  node.m_LeftHandWeight = 1;
  node.m_Instance = ObjectField::Pick(&d.seat);
  EXPECT_NO_THROW((void)node.Run(scripting::Args(&d.driver)));
  node.m_Instance = {};
  EXPECT_THROW((void)node.Run(scripting::Args(&d.driver)), engine::MissingReferenceError);
  // The driver was in the record both times and its figure has an IK. It stays untouched, so the
  // node does not fall back on the running object.
  EXPECT_EQ(d.ik.leftHand.target.get(), nullptr);
}

}  // namespace
