#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

// Reached only by types that do not override them; marking them keeps the town's thousands of
// components out of those passes after their first call.
void Component::OnUpdate() { lacks_ |= World::kUpdateHook; }
void Component::OnLateUpdate() { lacks_ |= World::kLateUpdateHook; }
void Component::OnPhysicsStep() { lacks_ |= World::kPhysicsStepHook; }
void Component::OnImmediateGui() { lacks_ |= World::kGuiHook; }
// The same for the contact hooks: the town's static colliders and walkers report thousands of
// stays a step to objects whose components mostly have no use for them.
void Component::OnTriggerEnter(Collider&) { lacksContact_ |= kTriggerEnterHook; }
void Component::OnTriggerStay(Collider&) { lacksContact_ |= kTriggerStayHook; }
void Component::OnTriggerExit(Collider&) { lacksContact_ |= kTriggerExitHook; }
void Component::OnCollisionEnter(const Collision&) { lacksContact_ |= kCollisionEnterHook; }
void Component::OnCollisionStay(const Collision&) { lacksContact_ |= kCollisionStayHook; }
void Component::OnCollisionExit(const Collision&) { lacksContact_ |= kCollisionExitHook; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->awake_ || !object_->activeInHierarchy()) return;
  if (enabled) world().EnableComponent(*this);
  else world().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy() && live_; }

RoutineId Component::StartRoutine(Task<> routine) {
  if (!object_->activeInHierarchy()) {
    log::Error("{}: a routine cannot start while the object is inactive", DescribeComponent(this));
    return {};
  }
  return world().scheduler().Start(this, std::move(routine), RoutineKind::Timed);
}

void Component::StopRoutine(RoutineId id) { world().scheduler().Stop(id); }

void Component::StopAllRoutines() { world().scheduler().StopOwnedBy(this, true); }

RoutineId Component::RunScript(Task<> run) {
  return world().scheduler().Start(this, std::move(run), RoutineKind::Script);
}

void Component::CallLater(std::string operation, double delay) {
  world().scheduler().CallLater(*this, std::move(operation), delay);
}

void Component::CallRepeating(std::string operation, double delay, double interval) {
  world().scheduler().CallLater(*this, std::move(operation), delay, interval);
}

void Component::CancelCalls(std::string_view operation) { world().scheduler().CancelCalls(*this, operation); }

bool Component::IsCallPending(std::string_view operation) const {
  return world().scheduler().IsCallPending(*this, operation);
}

std::string DescribeComponent(const Component* component) {
  if (!component || !component->IsAlive()) return "(no object)";
  return component->object().Path() + " (" + component->Type().name + ")";
}

}  // namespace engine
