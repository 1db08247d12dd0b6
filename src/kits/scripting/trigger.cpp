/*
 * Runs a trigger's conditions and instructions when its event comes, and reads that event from
 * content. Plain events arrive through Raise, while an event node gets the hooks forwarded and
 * calls FireAt itself; both ways end in Execute, started as a script on the trigger. An
 * EventSetting holds either a node or a plain event that counts, so one occurrence is never
 * answered by both.
 */
#include "kits/scripting/trigger.h"

#include "engine/scene/object.h"

namespace scripting {

void Trigger::Fire() { FireAt(nullptr); }

// A null target becomes the trigger's own object, so the list always starts with a target set.
void Trigger::FireAt(engine::SceneObject* target) {
  if (!isActiveAndEnabled()) return;
  RunScript(Execute(Args(&object(), target ? target : &object())));
}

void Trigger::Raise(TriggerEvent happened, engine::SceneObject* target) {
  if (event.Is(happened)) FireAt(target);
}

// Only one of the two steps has an effect: without a node the first is skipped, and with one Is
// returns false, so Raise does nothing.
void Trigger::OnEnable() {
  if (TriggerEventNode* node = event.node()) node->TriggerEnabled(*this);
  Raise(TriggerEvent::OnEnable, nullptr);
}

// It is no longer enabled by now, so it runs without FireAt's check.
void Trigger::OnDisable() {
  // The trigger already counts as disabled here, so a node that calls FireAt from TriggerDisabled
  // starts no run.
  if (TriggerEventNode* node = event.node()) node->TriggerDisabled(*this);
  if (event.Is(TriggerEvent::OnDisable)) RunScript(Execute(Args(&object(), &object())));
}

void Trigger::OnCollisionEnter(const engine::Collision& collision) {
  if (TriggerEventNode* node = event.node()) node->CollisionEnter(*this, collision);
}

void Trigger::OnCollisionExit(const engine::Collision& collision) {
  if (TriggerEventNode* node = event.node()) node->CollisionExit(*this, collision);
}

void Trigger::CollisionEnter2D(const engine::Collision2D& collision) {
  // These are called from outside and not by an engine hook, so the enabled check has to be made
  // here.
  if (TriggerEventNode* node = event.node(); node && isActiveAndEnabled()) node->CollisionEnter2D(*this, collision);
}

void Trigger::CollisionExit2D(const engine::Collision2D& collision) {
  if (TriggerEventNode* node = event.node(); node && isActiveAndEnabled()) node->CollisionExit2D(*this, collision);
}

// The arguments are taken by value because the coroutine can outlive the call that started it; a
// reference would dangle after the first wait.
engine::Task<> Trigger::Execute(Args args) {
  // The check belongs to the run, so a condition's fault is logged with this trigger's path.
  if (!conditions.Check(args)) co_return;
  co_await instructions.Run(args);
}

void Trigger::Describe(engine::TypeBuilder<Trigger>& type) { type.Operation("Fire", &Trigger::Fire); }

}  // namespace scripting

namespace engine {

void FieldCodec<scripting::EventSetting>::Load(scripting::EventSetting& value, const DataNode& node, LoadContext& ctx) {
  // Reset first, so a fault below leaves the plain event OnStart and no node.
  value = scripting::EventSetting();
  const TypeInfo& base = scripting::TriggerEventNode::StaticType();
  if (node.IsScalar()) {
    // Plain names are tried before types: OnCall sets plain_ and is done, while a bare event type
    // name goes on to be loaded as a node, like a map.
    if (EnumFromName(node.scalar(), value.plain_)) return;
    const TypeInfo* type = ctx.Types().Find(node.scalar());
    if (!type || !type->IsA(base))
      return ctx.Error(node, "expected " + KindText() + ", found \"" + node.scalar() + "\"");
  } else if (!node.IsMap()) {
    return ctx.Error(node, "expected " + KindText() + ", found " + std::string(node.KindText()));
  }
  value.node_ = std::unique_ptr<scripting::TriggerEventNode>(
      static_cast<scripting::TriggerEventNode*>(detail::LoadOwned(base, node, ctx).release()));
}

void FieldCodec<scripting::EventSetting>::Copy(const scripting::EventSetting& from, scripting::EventSetting& to,
                                               CopyContext& ctx) {
  to.plain_ = from.plain_;
  // The node is copied through its codec, since each setting owns its own.
  FieldCodec<std::unique_ptr<scripting::TriggerEventNode>>::Copy(from.node_, to.node_, ctx);
}

std::string FieldCodec<scripting::EventSetting>::Text(const scripting::EventSetting& value) {
  return value.node_ ? value.node_->Type().name : std::string(EnumName(value.plain_));
}

std::string FieldCodec<scripting::EventSetting>::KindText() {
  return FieldCodec<scripting::TriggerEvent>::KindText() + ", or an event node {EventType: {settings}}";
}

}  // namespace engine
