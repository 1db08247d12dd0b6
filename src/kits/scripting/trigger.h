#pragma once
// Trigger: runs its instruction list, when its conditions hold, on one event. Content:
//
//   - Trigger:
//       event: OnStart
//       conditions: [...]
//       instructions: [...]
//
// OnCall triggers run only when called: a content event binds to the operation Fire. OnDisable
// fires as the trigger is switched off, by its object going inactive or its scene closing
// (every OnDisable comes before any OnDestroy, so the whole scene is still there); what its
// list does after a wait is lost when the scene is closing. Each
// firing is a run of its own, owned by the trigger, which outlives deactivation and ends with
// the component. A trigger that is disabled or on an inactive object does not fire.
//
// Adding an event: a member of TriggerEvent and a hook that calls Raise with it (and with the
// other object, for contacts, as the target).

#include "engine/scene/component.h"
#include "kits/scripting/lists.h"

namespace scripting {

KORVANI_ENUM(TriggerEvent, OnStart, OnEnable, OnCall, OnDisable)

class Trigger : public engine::Component {
  KORVANI_TYPE(Trigger, engine::Component, event, conditions, instructions)

 public:
  TriggerEvent event = TriggerEvent::OnStart;
  ConditionList conditions;
  InstructionList instructions;

  // Runs now, whatever the event, with this object as running object and target.
  void Fire();
  // The same with another target; for code that knows one.
  void FireAt(engine::SceneObject* target);

  static void Describe(engine::TypeBuilder<Trigger>& type);

 protected:
  void OnEnable() override { Raise(TriggerEvent::OnEnable, nullptr); }
  void OnStart() override { Raise(TriggerEvent::OnStart, nullptr); }
  void OnDisable() override;

  // Fires when what happened is this trigger's event; no target means this object.
  void Raise(TriggerEvent happened, engine::SceneObject* target);

 private:
  engine::Task<> Execute(Args args);
};

}  // namespace scripting
