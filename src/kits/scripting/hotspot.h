#pragma once
// Hotspots: a point in the world, a radius and a target object (normally the player). A hotspot
// is active while its target is within the radius, and drives a list of spots, small behaviours
// that scene authors attach to it. Content:
//
//   - Hotspot:
//       target: /Town/Player
//       radius: 3
//       offset: [0, 1, 0]
//       spots:
//         - SpotTooltipItemName: {m_Item: items/nasi_goreng, m_Offset: [0, 0.6, 0]}
//
// Each spot hears the hotspot's hooks: creation once, start once, enable and disable with the
// component, the per-frame hook every frame after the hotspot has worked out whether it is
// active, and the destroy hook when the hotspot goes. The base spot does nothing in any hook.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "kits/scripting/value_fields.h"

namespace engine::graphics {
class Camera;
}

namespace scripting {

// The tag hotspots follow when they have no target: the player's.
inline constexpr const char* kPlayerTag = "Player";
// The first object tagged kPlayerTag at or below this one, inactive ones included.
engine::SceneObject* FindPlayerIn(engine::SceneObject& object);

class Hotspot;

class Spot : public engine::Reflected {
  KORVANI_ROOT_TYPE(Spot)

 public:
  // The editor's caption; none shows the catalogue title.
  virtual std::optional<std::string> Caption() const { return std::nullopt; }

  // An exception thrown from a hook ends that hook only; the other spots still hear it.
  virtual void OnCreate(Hotspot&) {}
  virtual void OnStart(Hotspot&) {}
  virtual void OnEnable(Hotspot&) {}
  virtual void OnDisable(Hotspot&) {}
  virtual void OnUpdate(Hotspot&) {}
  virtual void OnDestroy(Hotspot&) {}
};

class Hotspot : public engine::Component {
  KORVANI_TYPE(Hotspot, engine::Component, target, radius, offset, spots)

 public:
  ObjectField target;      // resolved with this object as running object and target
  float radius = 5;        // metres from the point; the target's pivot must be within it
  engine::Vec3 offset{0};  // the point, in this object's own space
  std::vector<std::unique_ptr<Spot>> spots;

  // Whether the target was within the radius at this frame's check.
  bool IsActive() const { return active_; }
  // The point in world space.
  engine::Vec3 Position() const;
  // The target object now, or none.
  engine::SceneObject* Target() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  template <class Hook>
  void Each(Hook hook);
  bool active_ = false;
  mutable engine::Ref<engine::SceneObject> player_;  // the tagged player, once found
};

// The camera that the world is seen through: the enabled camera on an active object with the
// lowest depth; none when there is no camera.
engine::graphics::Camera* MainCamera(engine::World& world);

}  // namespace scripting
