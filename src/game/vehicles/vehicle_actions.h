#pragma once
// Ties a vehicle to the scene's scripts: the lists run when the player gets in, gets out and
// crashes, the vehicle's own chase camera switched with them, crash detection from collisions,
// and the passenger seat point that taxi rides walk their passenger to.
//
// Crash handling is armed 1 s after an entry's list has finished and disarmed when a crash
// list has finished. Only the vehicle being driven ends the drive: a parked vehicle that is
// hit runs its crash list but leaves the player where they are.
//
// At start a probe box of size zero is added at (0, 0.25, 0) as the object's first box: it is
// what trigger volumes (the pump, taxi markers) see entering. Put the body's own colliders on
// child objects, and carry the vehicle tag on one collider only.

#include <string>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "game/vehicles/vehicle_camera.h"
#include "kits/scripting/lists.h"

namespace engine {
class Rigidbody;
}

namespace Korvani {

class AIDestination;

class VehicleActions : public engine::Component {
  KORVANI_TYPE(VehicleActions, engine::Component, onUseActions, onExitActions, crashFunction, tagg, velocity,
               onCrashActions, vehicleCamera)
  static void Describe(engine::TypeBuilder<VehicleActions>& type);

 public:
  scripting::InstructionList onUseActions;
  scripting::InstructionList onExitActions;
  bool crashFunction = false;
  std::string tagg;    // when set, only contacts with this tag count
  float velocity = 0;  // m/s: a contact at this body speed or more is a crash
  scripting::InstructionList onCrashActions;
  engine::Ref<VehicleCamera> vehicleCamera;
  engine::Ref<AIDestination> vehicleAIDestination;  // the passenger seat, found at start

  void OnUseActions();
  void OnExitActions();
  void OnCrashActions();
  void InvokeCrash();
  void InitCollider();

 protected:
  void OnStart() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Task<> UseSequence();
  engine::Task<> ExitSequence();
  engine::Task<> CrashSequence();
  engine::Task<> ArmCrash();
  engine::Task<> AntiSpam();
  engine::Ref<engine::Rigidbody> rb;
  bool antispamCrash = false;
  bool startcrashfunction = false;
};

}  // namespace Korvani
