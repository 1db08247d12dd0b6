/*
 * Finds the object named by a spot's field, keeps it, and switches it, or one of its components,
 * each time the hotspot updates. Both base spots take the same path: OnUpdate calls
 * RequireInstance, which caches the target in m_Target and compensates its scale, then places it
 * if asked, then applies what EnableInstance answers. EnableInstance is virtual, so the focus
 * variants change the condition alone and inherit the rest. OnDisable and OnDestroy work on what
 * was cached and never start a search.
 */
#include "game/nodes/general/spot_set_active.h"

#include <cmath>

#include "engine/base/rounding.h"
#include "engine/scene/world.h"
#include "game/nodes/general/spot_rules.h"
#include "kits/character/interaction.h"
#include "kits/scripting/caption.h"

namespace {

scripting::Args ArgsOf(scripting::Hotspot& hotspot) { return scripting::Args(&hotspot.object(), hotspot.Target()); }

// Reads the immediate parent's local scale, not the scale accumulated from further up. The result
// is written back over the target's own scale, so each further call would shrink or grow it again:
// under a parent of scale 2, a scale of 1 becomes 0.5, then 0.25. RequireInstance therefore calls
// this just when it has newly found the target.
void Compensate(engine::SceneObject& target) {
  const engine::Transform* parent = target.transform().parent();
  if (!parent) return;
  target.transform().SetLocalScale(ParentScaleCompensation(target.transform().localScale(), parent->localScale()));
}

}  // namespace

engine::Vec3 ParentScaleCompensation(engine::Vec3 scale, engine::Vec3 parentScale) {
  for (int axis = 0; axis < 3; ++axis) {
    // A zero, a vanishing or a broken parent scale has no finite factor: that axis keeps its scale.
    const float q = (1 / parentScale[axis]) * 100;
    // Rounding to whole hundredths, with ties going to the even one, makes the compensation
    // approximate. A parent scale of 3 gives 33.33, then 33, so a scale of 2 becomes 0.66; a
    // parent scale of 8 gives exactly 12.5, which rounds to 12 and a factor of 0.12.
    const float r = engine::RoundHalfEven(q);
    if (!std::isfinite(r)) continue;
    scale[axis] = scale[axis] * (r / 100);
  }
  return scale;
}

// SpotSetActiveObject ---------------------------------------------------------------------------

engine::SceneObject* SpotSetActiveObject::RequireInstance(scripting::Hotspot& hotspot) {
  // Once found, the target stays the same even if the field would now name another object.
  if (m_Target) return m_Target.get();
  // While the field yields nothing, nothing is cached, so the search runs again on the next
  // update.
  m_Target = m_GameObject.Get(ArgsOf(hotspot));
  if (!m_Target) return nullptr;
  if (m_AdjustSize) Compensate(*m_Target);
  return m_Target.get();
}

bool SpotSetActiveObject::EnableInstance(scripting::Hotspot& hotspot) { return hotspot.IsActive(); }

void SpotSetActiveObject::OnUpdate(scripting::Hotspot& hotspot) {
  engine::SceneObject* target = RequireInstance(hotspot);
  if (!target) return;
  // Placed before it is switched, so a target that becomes active this frame already stands at the
  // hotspot. It is moved while inactive too.
  if (m_LookAtCamera) spot_rules::PlaceFacingCamera(*target, spot_rules::Placement(hotspot, m_Offset, m_Space));
  target->SetActive(EnableInstance(hotspot));
}

void SpotSetActiveObject::OnDisable(scripting::Hotspot&) {
  // A target that was never found keeps whatever state the scene gave it.
  if (m_Target) m_Target->SetActive(false);
}

void SpotSetActiveObject::OnDestroy(scripting::Hotspot& hotspot) {
  if (m_Target) hotspot.world().Destroy(*m_Target);
}

std::optional<std::string> SpotSetActiveObject::Caption() const {
  return scripting::Compose("Set Active {0}", m_GameObject);
}

void SpotSetActiveObject::Describe(engine::TypeBuilder<SpotSetActiveObject>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Active Object";
  c.category = "Korvani/Set Active Object";
  c.icon = "solid cube";
  c.iconColor = "green";
}

// SpotSetActiveComponent ------------------------------------------------------------------------

engine::SceneObject* SpotSetActiveComponent::RequireInstance(scripting::Hotspot& hotspot) {
  if (m_Target) return m_Target.get();
  m_Target = m_GameObject.Get(ArgsOf(hotspot));
  if (!m_Target) return nullptr;
  // Looked up together with the target and not again while that target is held, so a component
  // added to it later is not picked up. Without a chosen type this stays null: the target is still
  // placed and scaled, but nothing is switched.
  m_Behaviour = m_Type.type ? m_Target->GetComponent(*m_Type.type) : nullptr;
  Compensate(*m_Target);
  return m_Target.get();
}

bool SpotSetActiveComponent::EnableInstance(scripting::Hotspot& hotspot) { return hotspot.IsActive(); }

void SpotSetActiveComponent::OnUpdate(scripting::Hotspot& hotspot) {
  engine::SceneObject* target = RequireInstance(hotspot);
  if (!target) return;
  if (m_LookAtCamera) spot_rules::PlaceFacingCamera(*target, spot_rules::Placement(hotspot, m_Offset, m_Space));
  const bool enable = EnableInstance(hotspot);
  // Only the component's enabled flag changes; the object's own active state is left alone.
  if (m_Behaviour) m_Behaviour->SetEnabled(enable);
}

void SpotSetActiveComponent::OnDisable(scripting::Hotspot&) {
  if (m_Behaviour) m_Behaviour->SetEnabled(false);
}

void SpotSetActiveComponent::OnDestroy(scripting::Hotspot& hotspot) {
  // The whole object goes, not just the component that was being switched.
  if (m_Target) hotspot.world().Destroy(*m_Target);
}

std::optional<std::string> SpotSetActiveComponent::Caption() const {
  return scripting::Compose("Set Active Component {0}", m_GameObject);
}

void SpotSetActiveComponent::Describe(engine::TypeBuilder<SpotSetActiveComponent>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Active Component";
  c.category = "Korvani/Set Active Component";
  c.icon = "component";
  c.iconColor = "red";
}

// Focus variants --------------------------------------------------------------------------------

void SpotSetActiveObjectFocus::OnCreate(scripting::Hotspot& hotspot) {
  // The tracker is what makes the hotspot's object focusable, so without this step the focus test
  // in EnableInstance could not come true.
  m_Interactive = spot_rules::RequireTracker(hotspot);
}

bool SpotSetActiveObjectFocus::EnableInstance(scripting::Hotspot& hotspot) {
  // The base is called by its qualified name, since a plain call would dispatch back to this
  // override and recurse without end. An inactive hotspot ends the test before focus is looked at.
  return SpotSetActiveObject::EnableInstance(hotspot) && spot_rules::TargetFocuses(hotspot);
}

std::optional<std::string> SpotSetActiveObjectFocus::Caption() const {
  return scripting::Compose("Show {0} on Focus", m_GameObject);
}

// Shares icon and colour with the variant that ignores focus, so the title is what tells the two
// apart in the catalogue.
void SpotSetActiveObjectFocus::Describe(engine::TypeBuilder<SpotSetActiveObjectFocus>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Active Object Focus";
  c.category = "Korvani/Set Active Object Focus";
  c.icon = "solid cube";
  c.iconColor = "green";
}

void SpotSetActiveComponentFocus::OnCreate(scripting::Hotspot& hotspot) {
  m_Interactive = spot_rules::RequireTracker(hotspot);
}

bool SpotSetActiveComponentFocus::EnableInstance(scripting::Hotspot& hotspot) {
  return SpotSetActiveComponent::EnableInstance(hotspot) && spot_rules::TargetFocuses(hotspot);
}

std::optional<std::string> SpotSetActiveComponentFocus::Caption() const {
  return scripting::Compose("Set {0} Component on Focus", m_GameObject);
}

void SpotSetActiveComponentFocus::Describe(engine::TypeBuilder<SpotSetActiveComponentFocus>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Active Component Focus";
  c.category = "Korvani/Set Active Component Focus";
  c.icon = "component";
  c.iconColor = "red";
}

// The looking itself is inherited from SpotLookAt; this class adds the tracker here and narrows
// the condition below.
void SpotLookOnFocus::OnCreate(scripting::Hotspot& hotspot) { m_Interactive = spot_rules::RequireTracker(hotspot); }

bool SpotLookOnFocus::EnableInstance(scripting::Hotspot& hotspot) {
  return character::SpotLookAt::EnableInstance(hotspot) && spot_rules::TargetFocuses(hotspot);
}

void SpotLookOnFocus::Describe(engine::TypeBuilder<SpotLookOnFocus>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Always Look on Focus";
  c.category = "Korvani/Always Look on Focus";
  c.description = "Makes the Character look at the center of the Hotspot when it's an interactive and is focused";
  c.icon = "eye";
  c.iconColor = "green";
  c.iconOverlay = "dot";
}
