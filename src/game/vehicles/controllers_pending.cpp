// Stand-in bodies for the two vehicle controllers while their own sources are not in the tree
// (the build picks this file only then): a controller here is driven and left, and nothing
// more; it neither moves nor burns fuel.
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"

void VantorCarController::Describe(engine::TypeBuilder<VantorCarController>&) {}
void VantorCarController::Drive() { isDriving = true; }
void VantorCarController::UnDrive() { isDriving = false; }
void VantorCarController::StartEngine() { engineOn = true; }
void VantorCarController::StopEngine() { engineOn = false; }
void VantorCarController::LerpEngineVolume(float, float) {}
void VantorCarController::CarSpeedUI() {}
void VantorCarController::CarSounds() {}
void VantorCarController::DecelerateCar() {}
void VantorCarController::RecoverTraction() {}
void VantorCarController::GoForward() {}
void VantorCarController::GoReverse() {}
void VantorCarController::TurnLeft() {}
void VantorCarController::TurnRight() {}
void VantorCarController::ResetSteeringAngle() {}
void VantorCarController::ThrottleOff() {}
void VantorCarController::Brakes() {}
void VantorCarController::Handbrake() {}
void VantorCarController::DriftCarPS() {}
void VantorCarController::OnCreate() {}
void VantorCarController::OnStart() {}
void VantorCarController::OnUpdate() {}

namespace Tarsel {
void BikeController::Describe(engine::TypeBuilder<BikeController>&) {}
void BikeController::Drive() { isDriving = true; }
void BikeController::UnDrive() { isDriving = false; }
void BikeController::StartEngine() { engineOn = true; }
void BikeController::StopEngine() { engineOn = false; }
void BikeController::ResetBike() {}
void BikeController::LerpEngineVolume(float, float) {}
void BikeController::OnCreate() {}
void BikeController::OnStart() {}
void BikeController::OnUpdate() {}
void BikeController::OnPhysicsStep() {}
void BikeController::OnTriggerEnter(engine::Collider&) {}
}  // namespace Tarsel
