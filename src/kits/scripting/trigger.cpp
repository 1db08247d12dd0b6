#include "kits/scripting/trigger.h"

#include "engine/scene/object.h"

namespace scripting {

void Trigger::Fire() { FireAt(nullptr); }

void Trigger::FireAt(engine::SceneObject* target) {
  if (!isActiveAndEnabled()) return;
  RunScript(Execute(Args(&object(), target ? target : &object())));
}

void Trigger::Raise(TriggerEvent happened, engine::SceneObject* target) {
  if (happened == event) FireAt(target);
}

// It is no longer enabled by now, so it runs without FireAt's check.
void Trigger::OnDisable() {
  if (event == TriggerEvent::OnDisable) RunScript(Execute(Args(&object(), &object())));
}

engine::Task<> Trigger::Execute(Args args) {
  // The check belongs to the run, so a condition's fault is logged with this trigger's path.
  if (!conditions.Check(args)) co_return;
  co_await instructions.Run(args);
}

void Trigger::Describe(engine::TypeBuilder<Trigger>& type) { type.Operation("Fire", &Trigger::Fire); }

}  // namespace scripting
