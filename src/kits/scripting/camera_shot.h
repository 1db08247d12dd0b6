#pragma once
// Camera shots: a place a camera can take over. The shot's object says where the camera
// stands and its forward axis where it looks; the shot adds the lens. Scripts reach a shot
// through a shot field, pointed at an object that holds one or at a shot getter:
//
//   - CameraShot: {fieldOfView: 40}
//   m_Shot: /Town/Warung/Front Shot        the shot on that object
//   m_Shot: {GetMainShot: }                a getter's shot

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "kits/scripting/args.h"

namespace engine::graphics {
class Camera;
}

namespace scripting {

class CameraShot : public engine::Component {
  KORVANI_TYPE(CameraShot, engine::Component, fieldOfView)

 public:
  float fieldOfView = 60;  // vertical, degrees, 1 to 179

  // Puts the camera where the shot stands, looking where it looks, with the shot's lens.
  void TakeOver(engine::graphics::Camera& camera) const;
};

// The getter base of the camera-shot kind: none when a link of the chain is missing.
class CameraShotGetter : public engine::Reflected {
  KORVANI_ROOT_TYPE(CameraShotGetter)

 public:
  virtual CameraShot* Get(const Args& args) const = 0;
  virtual CameraShot* GetFor(engine::SceneObject* object) const { return Get(Args(object)); }
  virtual std::string Caption() const;
};

class ShotField {
 public:
  enum class Source { Pick, Getter };

  ShotField() = default;  // an empty pick
  static ShotField Pick(engine::Ref<engine::SceneObject> object);
  static ShotField FromGetter(std::unique_ptr<CameraShotGetter> getter);

  // The shot on the picked object, or the getter's; none when there is none.
  CameraShot* Get(const Args& args) const;
  // The picked object's name or "(none)", or the getter's caption.
  std::string Describe() const;
  Source source() const { return source_; }

 private:
  friend struct engine::FieldCodec<ShotField>;
  Source source_ = Source::Pick;
  engine::Ref<engine::SceneObject> picked_;
  std::unique_ptr<CameraShotGetter> getter_;
};

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::ShotField, void> {
  static void Load(scripting::ShotField& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::ShotField& from, scripting::ShotField& to, CopyContext& ctx);
  static std::string Text(const scripting::ShotField& value) { return value.Describe(); }
  static std::string KindText() { return "the path of an object with a CameraShot, or a CameraShotGetter"; }
};

}  // namespace engine
