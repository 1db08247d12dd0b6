#include "game/vehicles/vehicle_actions.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"

namespace Korvani {

namespace {
constexpr double kArmDelay = 1;                // seconds of game time after an entry's list has finished
constexpr double kAntiSpam = 0.3;              // seconds of game time in which further contacts are ignored
const engine::Vec3 kProbeCenter{0, 0.25f, 0};  // metres, in the object's frame

scripting::Args OwnArgs(engine::SceneObject& object) { return scripting::Args(&object); }
}  // namespace

void VehicleActions::Describe(engine::TypeBuilder<VehicleActions>& type) {
  type.Operation("OnUseActions", &VehicleActions::OnUseActions)
      .Operation("OnExitActions", &VehicleActions::OnExitActions)
      .Operation("InvokeCrash", &VehicleActions::InvokeCrash);
}

void VehicleActions::OnStart() {
  rb = GetComponent<engine::Rigidbody>();
  vehicleAIDestination = object().GetComponentInChildren<AIDestination>();
  if (rb) InitCollider();
}

// The added box is the one that counts only when the object had none before: the first box of
// the object is the one shrunk to a point, whichever it is.
void VehicleActions::InitCollider() {
  object().AddComponent<engine::BoxCollider>();
  auto* first = GetComponent<engine::BoxCollider>();
  first->size = engine::Vec3(0);
  first->center = kProbeCenter;
}

// Sequences --------------------------------------------------------------------------------------

void VehicleActions::OnUseActions() { RunScript(UseSequence()); }
void VehicleActions::OnExitActions() { RunScript(ExitSequence()); }
void VehicleActions::OnCrashActions() { RunScript(CrashSequence()); }

engine::Task<> VehicleActions::UseSequence() {
  if (vehicleCamera) vehicleCamera->SetEnabled(true);
  scripting::Args args = OwnArgs(object());
  co_await onUseActions.Run(args);
  // A list that faulted never gets here, so its vehicle stays unarmed.
  if (object().activeInHierarchy()) StartRoutine(ArmCrash());
}

engine::Task<> VehicleActions::ArmCrash() {
  co_await engine::wait::Seconds{kArmDelay};
  startcrashfunction = true;
}

engine::Task<> VehicleActions::ExitSequence() {
  if (vehicleCamera) vehicleCamera->SetEnabled(false);
  scripting::Args args = OwnArgs(object());
  co_await onExitActions.Run(args);
}

engine::Task<> VehicleActions::CrashSequence() {
  if (vehicleCamera) vehicleCamera->SetEnabled(false);
  scripting::Args args = OwnArgs(object());
  co_await onCrashActions.Run(args);
  startcrashfunction = false;
}

engine::Task<> VehicleActions::AntiSpam() {
  antispamCrash = true;
  co_await engine::wait::Seconds{kAntiSpam};
  antispamCrash = false;
}

// Crashes ----------------------------------------------------------------------------------------

void VehicleActions::OnCollisionEnter(const engine::Collision& collision) {
  if (!rb || !crashFunction) return;
  if (!tagg.empty() && !(collision.object && collision.object->CompareTag(tagg))) return;
  if (antispamCrash) return;
  // The speed of the impact: a wall that stops the body dead within the step leaves it all but
  // still by the time the contact is reported, so the speed it came in with counts too.
  const float speed = std::max(glm::length(rb->velocity()), glm::length(collision.velocityBefore));
  if (speed >= velocity) InvokeCrash();
}

void VehicleActions::InvokeCrash() {
  if (!startcrashfunction) return;
  GameManager& manager = GameManager::Instance();
  if (!manager.isDriving) return;
  OnCrashActions();
  // A parked vehicle that is hit keeps its own crash list but does not end another's drive.
  if (manager.GetCurrentVehicle() == &object()) manager.VehicleCrash();
  if (object().activeInHierarchy()) StartRoutine(AntiSpam());
}

}  // namespace Korvani
