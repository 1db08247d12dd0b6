// The vehicle nodes, the route node and the mount nodes, run as a list would run them.

#include "game/nodes/gameplay/vehicle_nodes.h"

#include "../../vehicles/driving_rig.h"
#include "engine/graphics/effects.h"
#include "game/nodes/general/character_mount.h"
#include "game/nodes/general/draw_destination.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "kits/character/character_controller.h"
#include "kits/character/character_motor.h"

namespace {

using drivingtest::Add;
using drivingtest::Driving;
using drivingtest::Journal;
using scripting::ObjectField;
using Strings = std::vector<std::string>;

// self becomes the object in Args. It may stay null for nodes whose fields pick their object, but
// a field set to Self needs it.
void RunNode(scripting::Instruction& node, engine::SceneObject* self = nullptr) {
  auto run = node.Run(scripting::Args(self));
}

TEST_F(Driving, EnterAndExitNodesGetInAndOutWithOrWithoutTheExitLists) {
  // Gives the car an exit list of its own, so the journal can tell it from the common lists.
  Add(car.actions->onExitActions, "car exit");
  Frames(1);
  VehicleEnter enter;
  enter.m_Vehicle = ObjectField::Pick(car.root);
  EXPECT_EQ(enter.Caption(), "Use Car Vehicle");
  RunNode(enter);
  ExpectOnFoot(false);
  EXPECT_EQ(manager->GetCurrentVehicle(), car.root);

  VehicleExitOnImpact thrown;
  RunNode(thrown);
  ExpectOnFoot(true);
  // The journal holds just the entry's note: being thrown off puts the player on foot without
  // running either exit list.
  EXPECT_EQ(Journal(), (Strings{"common use"}));

  RunNode(enter);
  VehicleEnter nowhere;  // an empty field: out of whatever is driven
  RunNode(nowhere);
  ExpectOnFoot(true);
  // The journal is not cleared between steps. The second entry adds another "common use", then the
  // empty field's exit runs the car's own list before the common one.
  EXPECT_EQ(Journal(), (Strings{"common use", "common use", "car exit", "common exit"}));

  RunNode(enter);
  VehicleExit exit;
  EXPECT_EQ(exit.Caption(), "Exit Vehicle");
  RunNode(exit);
  ExpectOnFoot(true);
  EXPECT_FALSE(car.car->isDriving);
}

TEST_F(Driving, EnteringAnObjectWithBothControllersDrivesBoth) {
  // A car controller on the scooter as well, riding on the scooter's own wheels and sound.
  auto& extra = bike.root->AddComponent<VantorCarController>();
  extra.carEngineSound = bike.root->GetComponent<audio::AudioSource>();
  extra.tireScreechSound = extra.carEngineSound;
  // Two wheels stand in for four: collider 0 serves both left corners and collider 1 both right
  // ones, and the meshes are shared in the same way.
  extra.frontLeftCollider = extra.rearLeftCollider = bike.bike->wheelColliders[0];
  extra.frontRightCollider = extra.rearRightCollider = bike.bike->wheelColliders[1];
  extra.frontLeftMesh = extra.rearLeftMesh = bike.bike->wheels[0];
  extra.frontRightMesh = extra.rearRightMesh = bike.bike->wheels[1];
  Frames(1);
  VehicleEnter enter;
  enter.m_Vehicle = ObjectField::Pick(bike.root);
  RunNode(enter);
  EXPECT_TRUE(extra.isDriving);
  EXPECT_TRUE(bike.bike->isDriving);
  // The manager keeps the car and the scooter in separate fields, so both can be set at once for
  // one object.
  EXPECT_EQ(manager->currentVehicle.get(), &extra);
  EXPECT_EQ(manager->currentBike.get(), bike.bike);
}

TEST_F(Driving, TheDestinationNodeDrawsTheRouteOrStopsIt) {
  auto& lineObject = world.CreateObject("Route");
  lineObject.AddComponent<engine::graphics::LineRenderer>();
  auto& route = lineObject.AddComponent<NavmeshPathDraw>();
  // The node has no field for the route; it reaches the route through the manager, so this line is
  // what connects them.
  manager->pathDraw = &route;
  auto& warung = world.CreateObject("Warung");
  warung.transform().SetPosition({20, 0, 5});
  Frames(1);
  PathDrawerSetDestination draw;
  draw.m_Destination = ObjectField::Pick(&warung);
  EXPECT_EQ(draw.Caption(), "Draw destination to Warung");
  RunNode(draw);
  EXPECT_FALSE(route.stopped);
  // No frame has passed since the run, so the node itself hands over the position the object has
  // at that moment.
  EXPECT_EQ(route.destination, (engine::Vec3{20, 0, 5}));
  // An empty destination is the way to stop the route, not an error.
  PathDrawerSetDestination nowhere;
  RunNode(nowhere);
  EXPECT_TRUE(route.stopped);
}

TEST(VehicleNodesAlone, OnlyTheRefuelNodeNeedsAManager) {
  engine::World world{{.types = &hubtest::Types()}};
  world.MakeCurrent();
  // A plain object without any controller is enough, since with no manager these nodes end before
  // they could use one.
  auto& car = world.CreateObject("Car");
  VehicleEnter enter;
  enter.m_Vehicle = ObjectField::Pick(&car);
  VehicleExit exit;
  VehicleExitOnImpact thrown;
  PathDrawerSetDestination draw;
  draw.m_Destination = ObjectField::Pick(&car);
  // The list's type is written out because the pointers have four different types, from which a
  // bare braced list could not deduce one.
  for (scripting::Instruction* node : std::initializer_list<scripting::Instruction*>{&enter, &exit, &thrown, &draw})
    EXPECT_NO_THROW(RunNode(*node));
  VehicleRefillFuel refuel;
  EXPECT_THROW(RunNode(refuel), engine::MissingReferenceError);
}

// A world with the hub's types but no manager, since mounting needs just the character's own
// components.
class Mount : public ::testing::Test {
 protected:
  // The world is a member, so it is already built when this body makes it the current one.
  Mount() { world.MakeCurrent(); }
  engine::World world{{.types = &hubtest::Types()}};
};

TEST_F(Mount, MountingTakesThePlayerOutOfCollisionsAndUnmountingPutsItBack) {
  auto& player = world.CreateObject("Player");
  player.SetTag("Player");
  auto& controller = player.AddComponent<character::CharacterController>();
  auto& motor = player.AddComponent<character::CharacterMotor>();
  world.Step(0.02f);
  InstructionCharacterMount mount;  // unset: the player
  EXPECT_EQ(mount.Caption(), "Mount Player");
  RunNode(mount);
  EXPECT_FALSE(controller.detectCollisions);
  EXPECT_FALSE(controller.enabled());
  EXPECT_FALSE(motor.enabled());
  InstructionCharacterUnmount unmount;
  // Self is resolved from Args, so the player has to be passed to the run below.
  unmount.m_Character = ObjectField::Self();
  EXPECT_EQ(unmount.Caption(), "Unmount Self");
  RunNode(unmount, &player);
  EXPECT_TRUE(controller.detectCollisions);
  EXPECT_TRUE(controller.enabled());
  EXPECT_TRUE(motor.enabled());
}

// The controller decides whether anything happens: without one the motor stays enabled, although
// mounting would otherwise switch it off.
TEST_F(Mount, ACharacterWithoutAControllerIsLeftAlone) {
  auto& walker = world.CreateObject("Walker");
  auto& motor = walker.AddComponent<character::CharacterMotor>();
  world.Step(0.02f);
  InstructionCharacterMount mount;
  mount.m_Character = ObjectField::Pick(&walker);
  EXPECT_NO_THROW(RunNode(mount));
  EXPECT_TRUE(motor.enabled());
  InstructionCharacterMount nobody;  // no player in the scene either
  EXPECT_NO_THROW(RunNode(nobody));
}

// The wall is 0.5 deep and centred at z = 2, so its near face is at 1.75. A move of 4 along z
// would end well behind it.
TEST(CharacterController, WithoutCollisionDetectionItMovesThroughWalls) {
  engine::World world{{.types = &hubtest::Types()}};
  world.MakeCurrent();
  auto& wall = world.CreateObject("Wall");
  wall.transform().SetPosition({0, 1, 2});
  wall.AddComponent<engine::BoxCollider>().size = {4, 2, 0.5f};
  auto& rider = world.CreateObject("Rider");
  auto& controller = rider.AddComponent<character::CharacterController>();
  world.Step(0.02f);
  controller.Move({0, 0, 4}, 0.02f);
  EXPECT_LT(rider.transform().position().z, 1.5f);  // stopped by the wall
  // Back to the start, so that the second move differs from the first in nothing but the collision
  // setting.
  rider.transform().SetPosition({0, 0, 0});
  controller.detectCollisions = false;
  controller.Move({0, 0, 4}, 0.02f);
  // The vector given to Move is a distance and not a speed: the rider goes the full 4, where 4 per
  // second over 0.02 s would give just 0.08.
  EXPECT_FLOAT_EQ(rider.transform().position().z, 4);
}

}  // namespace
