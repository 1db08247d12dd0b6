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
// The event may instead be a node with settings (trigger_event.h), written
// `event: {EventOnCollisionVelocity: {m_TargetVelocity: 5}}`: the trigger hands it its enabling,
// disabling and contacts, and the node fires the trigger when its own case comes.
//
// Adding a plain event: a member of TriggerEvent and a hook that calls Raise with it (and with
// the other object, for contacts, as the target).

#include <memory>

#include "engine/scene/component.h"
#include "kits/scripting/lists.h"
#include "kits/scripting/trigger_event.h"

namespace scripting {

KORVANI_ENUM(TriggerEvent, OnStart, OnEnable, OnCall, OnDisable)

// A trigger's event: one of the plain events, or an event node that it owns.
class EventSetting {
 public:
  EventSetting(TriggerEvent plain = TriggerEvent::OnStart) : plain_(plain) {}
  explicit EventSetting(std::unique_ptr<TriggerEventNode> node) : node_(std::move(node)) {}

  // Whether this is that plain event; never for a node.
  bool Is(TriggerEvent plain) const { return !node_ && plain_ == plain; }
  TriggerEventNode* node() const { return node_.get(); }

 private:
  friend struct engine::FieldCodec<EventSetting>;
  TriggerEvent plain_ = TriggerEvent::OnStart;
  std::unique_ptr<TriggerEventNode> node_;
};

class Trigger : public engine::Component {
  KORVANI_TYPE(Trigger, engine::Component, event, conditions, instructions)

 public:
  EventSetting event;
  ConditionList conditions;
  InstructionList instructions;

  // Runs now, whatever the event, with this object as running object and target.
  void Fire();
  // The same with another target; for code that knows one.
  void FireAt(engine::SceneObject* target);

  // Contacts in the plane, from whatever reports them (the engine simulates no 2D bodies);
  // they go to an event node as the 3D contacts do. Nothing while inactive or disabled.
  void CollisionEnter2D(const engine::Collision2D& collision);
  void CollisionExit2D(const engine::Collision2D& collision);

  static void Describe(engine::TypeBuilder<Trigger>& type);

 protected:
  void OnEnable() override;
  void OnStart() override { Raise(TriggerEvent::OnStart, nullptr); }
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  // Fires when what happened is this trigger's event; no target means this object.
  void Raise(TriggerEvent happened, engine::SceneObject* target);

 private:
  engine::Task<> Execute(Args args);
};

}  // namespace scripting

namespace engine {

// A member name of TriggerEvent, or {EventType: {settings}} for an event node.
template <>
struct FieldCodec<scripting::EventSetting, void> {
  static void Load(scripting::EventSetting& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::EventSetting& from, scripting::EventSetting& to, CopyContext& ctx);
  static std::string Text(const scripting::EventSetting& value);
  static std::string KindText();
};

}  // namespace engine
