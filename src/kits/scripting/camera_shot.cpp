/*
 * Lets a script field name a camera shot by a picked scene object or by a getter, and moves a
 * camera to a shot. Loading settles which source a ShotField uses; Get then asks the getter with
 * the run's args, or looks up the component on the picked object, anew at each call.
 */
#include "kits/scripting/camera_shot.h"

#include <algorithm>

#include "engine/graphics/components.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/component_lookup.h"
#include "kits/scripting/pick_or_getter.h"

namespace scripting {

void CameraShot::TakeOver(engine::graphics::Camera& camera) const {
  camera.transform().SetPositionAndRotation(transform().position(), transform().rotation());
  // The shot's own field is left as set: 200 there gives the camera 179, and 0 gives it 1.
  camera.fieldOfView = std::clamp(fieldOfView, 1.0f, 179.0f);
}

std::string CameraShotGetter::Caption() const { return TitleOf(Type()); }

ShotField ShotField::Pick(engine::Ref<engine::SceneObject> object) {
  ShotField f;
  f.picked_ = std::move(object);
  return f;
}

ShotField ShotField::FromGetter(std::unique_ptr<CameraShotGetter> getter) {
  ShotField f;
  f.source_ = Source::Getter;
  f.getter_ = std::move(getter);
  return f;
}

CameraShot* ShotField::Get(const Args& args) const {
  // The getter is used unchecked, so Source::Getter must go with a non-null getter_.
  if (source_ == Source::Getter) return getter_->Get(args);
  return LookupComponent<CameraShot>(picked_.get());
}

std::string ShotField::Describe() const {
  if (source_ == Source::Getter) return getter_->Caption();
  return picked_ ? picked_->name() : "(none)";
}

}  // namespace scripting

namespace engine {

void FieldCodec<scripting::ShotField>::Load(scripting::ShotField& value, const DataNode& node, LoadContext& ctx) {
  // Drops any earlier pick or getter first, since source_ is set below only when a getter was
  // loaded.
  value = scripting::ShotField();
  if (scripting::detail::LoadPickOrGetter(value.picked_, value.getter_, node, ctx, KindText()))
    value.source_ = scripting::ShotField::Source::Getter;
}

void FieldCodec<scripting::ShotField>::Copy(const scripting::ShotField& from, scripting::ShotField& to,
                                            CopyContext& ctx) {
  to.source_ = from.source_;
  FieldCodec<Ref<SceneObject>>::Copy(from.picked_, to.picked_, ctx);
  to.getter_ = scripting::detail::CloneSource(from.getter_, ctx);
}

}  // namespace engine
