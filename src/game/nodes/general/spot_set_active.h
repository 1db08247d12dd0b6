#pragma once
// Spots that switch something already in the scene while their hotspot is active: an object
// (SpotSetActiveObject) or one component of an object (SpotSetActiveComponent). Each can also
// keep the target at the hotspot point, turned like the main camera, and scales it once against
// its parent's scale when it first finds it. The Focus variants switch under the focus rule:
// the hotspot's target character is focusing the hotspot's object. SpotLookOnFocus turns the
// character's head toward the hotspot under the same rule.
//
// Destroying the hotspot destroys the target object, wherever it is.

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "kits/character/spot_look_at.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/type_reference.h"
#include "kits/scripting/value_fields.h"

namespace character {
class InteractionTracker;
}

// Per axis, with p the parent's local scale: the factor round_half_even(100 / p) / 100. An axis
// whose factor is no finite number (p is 0, so small that 100 / p overflows, or no number)
// keeps its scale.
engine::Vec3 ParentScaleCompensation(engine::Vec3 scale, engine::Vec3 parentScale);

class SpotSetActiveObject : public scripting::Spot {
  KORVANI_TYPE(SpotSetActiveObject, scripting::Spot, m_GameObject, m_LookAtCamera, m_AdjustSize, m_Offset, m_Space)

 public:
  scripting::ObjectField m_GameObject;
  bool m_LookAtCamera = false;  // keep the target at the hotspot point, turned like the camera
  bool m_AdjustSize = true;     // compensate the parent's scale when the target is found
  engine::Vec3 m_Offset{0};
  engine::Space m_Space = engine::Space::Self;
  engine::Ref<engine::SceneObject> m_Target;  // once found

  std::optional<std::string> Caption() const override;
  void OnDisable(scripting::Hotspot& hotspot) override;
  void OnUpdate(scripting::Hotspot& hotspot) override;
  void OnDestroy(scripting::Hotspot& hotspot) override;
  virtual bool EnableInstance(scripting::Hotspot& hotspot);
  // The target, found and compensated once; none while the field names nothing.
  engine::SceneObject* RequireInstance(scripting::Hotspot& hotspot);

  static void Describe(engine::TypeBuilder<SpotSetActiveObject>& type);
};

class SpotSetActiveComponent : public scripting::Spot {
  KORVANI_TYPE(SpotSetActiveComponent, scripting::Spot, m_GameObject, m_Type, m_LookAtCamera, m_Offset, m_Space)

 public:
  scripting::ObjectField m_GameObject;
  scripting::ComponentTypeRef m_Type;  // the kind of component to switch
  bool m_LookAtCamera = false;
  engine::Vec3 m_Offset{0};
  engine::Space m_Space = engine::Space::Self;
  engine::Ref<engine::SceneObject> m_Target;   // once found
  engine::Ref<engine::Component> m_Behaviour;  // the component of kind m_Type on it

  std::optional<std::string> Caption() const override;
  void OnDisable(scripting::Hotspot& hotspot) override;
  void OnUpdate(scripting::Hotspot& hotspot) override;
  void OnDestroy(scripting::Hotspot& hotspot) override;
  virtual bool EnableInstance(scripting::Hotspot& hotspot);
  // The target, found, with its component, and compensated once (always).
  engine::SceneObject* RequireInstance(scripting::Hotspot& hotspot);

  static void Describe(engine::TypeBuilder<SpotSetActiveComponent>& type);
};

class SpotSetActiveObjectFocus : public SpotSetActiveObject {
  KORVANI_TYPE(SpotSetActiveObjectFocus, SpotSetActiveObject)

 public:
  engine::Ref<character::InteractionTracker> m_Interactive;  // taken, or added, at creation

  std::optional<std::string> Caption() const override;
  void OnCreate(scripting::Hotspot& hotspot) override;
  bool EnableInstance(scripting::Hotspot& hotspot) override;

  static void Describe(engine::TypeBuilder<SpotSetActiveObjectFocus>& type);
};

class SpotSetActiveComponentFocus : public SpotSetActiveComponent {
  KORVANI_TYPE(SpotSetActiveComponentFocus, SpotSetActiveComponent)

 public:
  engine::Ref<character::InteractionTracker> m_Interactive;

  std::optional<std::string> Caption() const override;
  void OnCreate(scripting::Hotspot& hotspot) override;
  bool EnableInstance(scripting::Hotspot& hotspot) override;

  static void Describe(engine::TypeBuilder<SpotSetActiveComponentFocus>& type);
};

class SpotLookOnFocus : public character::SpotLookAt {
  KORVANI_TYPE(SpotLookOnFocus, character::SpotLookAt)

 public:
  engine::Ref<character::InteractionTracker> m_Interactive;

  std::optional<std::string> Caption() const override { return "Character Look on Focus"; }
  void OnCreate(scripting::Hotspot& hotspot) override;
  bool EnableInstance(scripting::Hotspot& hotspot) override;

  static void Describe(engine::TypeBuilder<SpotLookOnFocus>& type);
};
