/*
 * Implements ObjectField, the setting that names a scene object, and the memory of the last
 * collision it can read. Loading or a factory function fixes the source once; Get then resolves it
 * anew on each call from the run's arguments, the world's variables, a getter or the picked
 * reference. Source and payload must agree, since Get and Describe use the payload of the current
 * source without checking for a missing getter.
 */
#include "kits/scripting/value_fields.h"

#include "engine/scene/world.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/pick_or_getter.h"

namespace scripting {

namespace {
// Kept per world through Statics, so two worlds don't see each other's collisions. The type is
// local to this file, which leaves the two functions below as the only way to it.
struct CollisionMemory {
  engine::Ref<engine::SceneObject> lastBegan;
};
}  // namespace

engine::SceneObject* LastCollided(engine::World& world) { return world.Statics<CollisionMemory>().lastBegan.get(); }

void SetLastCollided(engine::World& world, engine::SceneObject& object) {
  world.Statics<CollisionMemory>().lastBegan = &object;
}

std::string ObjectGetter::Caption() const { return TitleOf(Type()); }
std::string NumberGetter::Caption() const { return TitleOf(Type()); }
std::string TextGetter::Caption() const { return TitleOf(Type()); }
std::string BoolGetter::Caption() const { return TitleOf(Type()); }

// source_ is left at its default, which has to stay Pick; Load counts on the same default for a
// plain path.
ObjectField ObjectField::Pick(engine::Ref<engine::SceneObject> object) {
  ObjectField f;
  f.picked_ = std::move(object);
  return f;
}

ObjectField ObjectField::Self() {
  ObjectField f;
  f.source_ = Source::Self;
  return f;
}

ObjectField ObjectField::Target() {
  ObjectField f;
  f.source_ = Source::Target;
  return f;
}

ObjectField ObjectField::Global(std::string name) {
  ObjectField f;
  f.source_ = Source::Global;
  f.global_ = std::move(name);
  return f;
}

// The getter must not be null: Get, SceneReference and Describe all dereference it.
ObjectField ObjectField::FromGetter(std::unique_ptr<ObjectGetter> getter) {
  ObjectField f;
  f.source_ = Source::Getter;
  f.getter_ = std::move(getter);
  return f;
}

ObjectField ObjectField::LastCollided() {
  ObjectField f;
  f.source_ = Source::LastCollided;
  return f;
}

engine::SceneObject* ObjectField::Get(const Args& args) const {
  switch (source_) {
    case Source::Pick: return picked_.get();
    case Source::Self: return args.self.get();
    case Source::Target: return args.target.get();
    case Source::Global:
      // Require looks the variable up by name on every call, so a change to the variable shows at
      // the next Get.
      return GlobalVariables::Read<engine::Ref<engine::SceneObject>>(GlobalVariables::Require(WorldOf(args), global_))
          .get();
    case Source::Getter: return getter_->Get(args);
    // The qualifier is needed: inside the class, the plain name finds the static factory that
    // takes no arguments.
    case Source::LastCollided: return scripting::LastCollided(WorldOf(args));
  }
  return nullptr;
}

engine::Component* ObjectField::GetComponent(const Args& args, const engine::TypeInfo& type) const {
  return LookupComponent(Get(args), &type);
}

// Answers without a run's arguments, so only a picked object or a getter can tell; Self, Target,
// Global and LastCollided depend on the run or the world and give null.
engine::SceneObject* ObjectField::SceneReference() const {
  if (source_ == Source::Pick) return picked_.get();
  if (source_ == Source::Getter) return getter_->SceneReference();
  return nullptr;
}

std::string ObjectField::Describe() const {
  switch (source_) {
    case Source::Pick: return picked_ ? picked_->name() : "(none)";
    case Source::Self: return "Self";
    case Source::Target: return "Target";
    case Source::Global: return "Global " + global_;
    case Source::Getter: return getter_->Caption();
    case Source::LastCollided: return "Last Collided";
  }
  return {};
}

}  // namespace scripting

namespace engine {

// For example, "a number" and "NumberGetter" give "a number, {Global: name} or a NumberGetter".
std::string detail::ScalarFieldKind(std::string_view constant, std::string_view getter) {
  return std::string(constant) + ", {Global: name} or a " + std::string(getter);
}

void FieldCodec<scripting::ObjectField>::Load(scripting::ObjectField& value, const DataNode& node, LoadContext& ctx) {
  using Source = scripting::ObjectField::Source;
  value = scripting::ObjectField();
  // Called only for a map of one entry. For {Target: } it sets the source and returns true, which
  // makes LoadPickOrGetter return false, so the source isn't overwritten with Getter below.
  auto keyword = [&](const std::string& key, const DataNode& argument) {
    if (key == "Self" || key == "Target" || key == "LastCollided") {
      // The fault is reported, yet the keyword still takes effect.
      if (!argument.IsNull()) ctx.Error(argument, "{" + key + ": } takes nothing");
      value.source_ = key == "Self" ? Source::Self : key == "Target" ? Source::Target : Source::LastCollided;
    } else if (key == "Object") {
      // The long form of a plain path; the source stays Pick.
      FieldCodec<Ref<SceneObject>>::Load(value.picked_, argument, ctx);
    } else if (key == "Global") {
      value.source_ = Source::Global;
      scripting::detail::LoadGlobalName(value.global_, argument, ctx);
    } else {
      // Not a keyword, so the key is then tried as the name of an ObjectGetter type.
      return false;
    }
    return true;
  };
  // True only when a getter was really made. After a failed one the source stays Pick with nothing
  // picked, so Get returns null and doesn't reach for a missing getter.
  if (scripting::detail::LoadPickOrGetter(value.picked_, value.getter_, node, ctx, KindText(), keyword))
    value.source_ = Source::Getter;
}

// All payloads are copied whatever the source. The getter is cloned, as each field owns its own,
// and the picked reference goes through its codec with the copy context.
void FieldCodec<scripting::ObjectField>::Copy(const scripting::ObjectField& from, scripting::ObjectField& to,
                                              CopyContext& ctx) {
  to.source_ = from.source_;
  FieldCodec<Ref<SceneObject>>::Copy(from.picked_, to.picked_, ctx);
  to.global_ = from.global_;
  to.getter_ = scripting::detail::CloneSource(from.getter_, ctx);
}

}  // namespace engine
