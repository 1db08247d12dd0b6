#pragma once
// Tooltip spots: a small label floating at the hotspot point, turned the way the main camera
// looks, visible while the hotspot is active. It shows one translated line: an item's name
// (SpotTooltipItemName), the name of the item a world object carries
// (SpotTooltipItemReflectionName) or a text field (SpotTooltipTextMeshUI). The Focus variants
// show it only while the target character focuses the hotspot's object and no interaction with
// that object runs.
//
// The label is made on the first frame, from m_Prefab or built from the constants below, at the
// top of the scene; its text is set once, so later changes of item or language show only on a
// label made afterwards. It belongs to the spot: the hotspot's destruction destroys it, and one
// destroyed by anything else is made again on the next frame.

#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/element.h"
#include "game/inventory/inventory_item.h"
#include "game/nodes/general/spot_rules.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/value_fields.h"

namespace character {
class InteractionTracker;
}

// The label's making and placing, the same for every tooltip spot; each spot gives its text.
struct TooltipLabel {
  static constexpr float CANVAS_WIDTH = 600;  // canvas units
  static constexpr float CANVAS_HEIGHT = 300;
  static constexpr float SIZE_X = 2;  // metres
  static constexpr float SIZE_Y = 1;
  static constexpr int PADDING = 50;                     // canvas units on each side of the text
  static constexpr const char* FONT_NAME = "Arial.ttf";  // no such font here: the default applies
  static constexpr int FONT_SIZE = 32;
  static const engine::Color COLOR_BACKGROUND;  // half-transparent black

  // Places and switches the label (made when missing); none when it could not be made.
  template <class Spot>
  static void Update(Spot& spot, scripting::Hotspot& hotspot);
  // The label, made on the first call: from the template, or built; its text set once.
  template <class Spot>
  static engine::SceneObject* Require(Spot& spot, scripting::Hotspot& hotspot);
  static engine::SceneObject* Build(const scripting::Hotspot& hotspot, engine::Vec3 offset,
                                    engine::Ref<engine::text::Label>& text);
  static engine::ui::Element& ConfigureBackground(engine::ui::Element& parent);
  static engine::SceneObject& ConfigureText(engine::ui::Element& parent, engine::Ref<engine::text::Label>& text);
  static void Hide(const engine::Ref<engine::SceneObject>& tooltip);
  static void Destroy(const engine::Ref<engine::SceneObject>& tooltip);
  // The focus rule with its fourth test: no interaction with the object is running.
  static bool Focused(scripting::Hotspot& hotspot, const engine::Ref<character::InteractionTracker>& tracker);
};

class SpotTooltipItemName : public scripting::Spot {
  KORVANI_TYPE(SpotTooltipItemName, scripting::Spot, m_Item, m_Offset, m_Space, m_Prefab)

 public:
  engine::AssetRef<Korvani::InventoryItem> m_Item;
  engine::Vec3 m_Offset{0};
  engine::Space m_Space = engine::Space::Self;
  engine::AssetRef<engine::Template> m_Prefab;  // none: the label is built
  engine::Ref<engine::SceneObject> m_Tooltip;
  engine::Ref<engine::text::Label> m_TooltipText;

  std::optional<std::string> Caption() const override;
  void OnDisable(scripting::Hotspot&) override { TooltipLabel::Hide(m_Tooltip); }
  void OnUpdate(scripting::Hotspot& hotspot) override { TooltipLabel::Update(*this, hotspot); }
  void OnDestroy(scripting::Hotspot&) override { TooltipLabel::Destroy(m_Tooltip); }
  virtual bool EnableInstance(scripting::Hotspot& hotspot) { return hotspot.IsActive(); }
  engine::SceneObject* RequireInstance(scripting::Hotspot& hotspot) { return TooltipLabel::Require(*this, hotspot); }
  // The translated name, or none.
  std::optional<std::string> LabelText(scripting::Hotspot& hotspot) const;

  static void Describe(engine::TypeBuilder<SpotTooltipItemName>& type);
};

class SpotTooltipItemReflectionName : public scripting::Spot {
  KORVANI_TYPE(SpotTooltipItemReflectionName, scripting::Spot, m_Item, m_Offset, m_Space, m_Prefab)

 public:
  engine::Ref<Korvani::InventoryItemReflection> m_Item;
  engine::Vec3 m_Offset{0};
  engine::Space m_Space = engine::Space::Self;
  engine::AssetRef<engine::Template> m_Prefab;
  engine::Ref<engine::SceneObject> m_Tooltip;
  engine::Ref<engine::text::Label> m_TooltipText;

  std::optional<std::string> Caption() const override { return "Show Item Ref Name"; }
  void OnDisable(scripting::Hotspot&) override { TooltipLabel::Hide(m_Tooltip); }
  void OnUpdate(scripting::Hotspot& hotspot) override { TooltipLabel::Update(*this, hotspot); }
  void OnDestroy(scripting::Hotspot&) override { TooltipLabel::Destroy(m_Tooltip); }
  virtual bool EnableInstance(scripting::Hotspot& hotspot) { return hotspot.IsActive(); }
  engine::SceneObject* RequireInstance(scripting::Hotspot& hotspot) { return TooltipLabel::Require(*this, hotspot); }
  std::optional<std::string> LabelText(scripting::Hotspot& hotspot) const;

  static void Describe(engine::TypeBuilder<SpotTooltipItemReflectionName>& type);
};

class SpotTooltipTextMeshUI : public scripting::Spot {
  KORVANI_TYPE(SpotTooltipTextMeshUI, scripting::Spot, m_Text, m_Offset, m_Space, m_Prefab)

 public:
  scripting::TextField m_Text{std::string("Text")};
  engine::Vec3 m_Offset{0};
  engine::Space m_Space = engine::Space::Self;
  engine::AssetRef<engine::Template> m_Prefab;
  engine::Ref<engine::SceneObject> m_Tooltip;
  engine::Ref<engine::text::Label> m_TooltipText;

  std::optional<std::string> Caption() const override;
  void OnDisable(scripting::Hotspot&) override { TooltipLabel::Hide(m_Tooltip); }
  void OnUpdate(scripting::Hotspot& hotspot) override { TooltipLabel::Update(*this, hotspot); }
  void OnDestroy(scripting::Hotspot&) override { TooltipLabel::Destroy(m_Tooltip); }
  virtual bool EnableInstance(scripting::Hotspot& hotspot) { return hotspot.IsActive(); }
  engine::SceneObject* RequireInstance(scripting::Hotspot& hotspot) { return TooltipLabel::Require(*this, hotspot); }
  // m_Text resolved with the hotspot's object running and its target as target, translated.
  std::optional<std::string> LabelText(scripting::Hotspot& hotspot) const;

  static void Describe(engine::TypeBuilder<SpotTooltipTextMeshUI>& type);
};

class SpotTooltipItemNameFocus : public SpotTooltipItemName {
  KORVANI_TYPE(SpotTooltipItemNameFocus, SpotTooltipItemName)

 public:
  engine::Ref<character::InteractionTracker> m_Interactive;  // taken, or added, at creation

  std::optional<std::string> Caption() const override;
  void OnCreate(scripting::Hotspot& hotspot) override;
  bool EnableInstance(scripting::Hotspot& hotspot) override;

  static void Describe(engine::TypeBuilder<SpotTooltipItemNameFocus>& type);
};

class SpotTooltipItemReflectionNameFocus : public SpotTooltipItemReflectionName {
  KORVANI_TYPE(SpotTooltipItemReflectionNameFocus, SpotTooltipItemReflectionName)

 public:
  engine::Ref<character::InteractionTracker> m_Interactive;

  std::optional<std::string> Caption() const override { return "Show Ref Item Name on Focus"; }
  void OnCreate(scripting::Hotspot& hotspot) override;
  bool EnableInstance(scripting::Hotspot& hotspot) override;

  static void Describe(engine::TypeBuilder<SpotTooltipItemReflectionNameFocus>& type);
};

class SpotTooltipTextMeshUIFocus : public SpotTooltipTextMeshUI {
  KORVANI_TYPE(SpotTooltipTextMeshUIFocus, SpotTooltipTextMeshUI)

 public:
  engine::Ref<character::InteractionTracker> m_Interactive;

  std::optional<std::string> Caption() const override;
  void OnCreate(scripting::Hotspot& hotspot) override;
  bool EnableInstance(scripting::Hotspot& hotspot) override;

  static void Describe(engine::TypeBuilder<SpotTooltipTextMeshUIFocus>& type);
};

// The label's steps ------------------------------------------------------------------------------

template <class Spot>
void TooltipLabel::Update(Spot& spot, scripting::Hotspot& hotspot) {
  engine::SceneObject* tooltip = spot.RequireInstance(hotspot);
  if (!tooltip) return;
  spot_rules::PlaceFacingCamera(*tooltip, spot_rules::Placement(hotspot, spot.m_Offset, spot.m_Space));
  tooltip->SetActive(spot.EnableInstance(hotspot));
}

template <class Spot>
engine::SceneObject* TooltipLabel::Require(Spot& spot, scripting::Hotspot& hotspot) {
  if (spot.m_Tooltip) return spot.m_Tooltip.get();
  if (spot.m_Prefab) {
    // Made at the turned offset whatever m_Space says, with the hotspot's own rotation.
    const engine::Vec3 at = spot_rules::Placement(hotspot, spot.m_Offset, engine::Space::Self);
    engine::SceneObject& made =
        engine::Instantiate(hotspot.world(), *spot.m_Prefab, at, hotspot.transform().rotation());
    spot.m_Tooltip = &made;
    spot.m_TooltipText = made.GetComponentInChildren<engine::text::Label>();
  } else {
    spot.m_Tooltip = Build(hotspot, spot.m_Offset, spot.m_TooltipText);
  }
  // Kept before the text: a missing translation table ends this frame here, and the label
  // stays, placed and shown from the next frame on, without its text.
  if (std::optional<std::string> text = spot.LabelText(hotspot); text && spot.m_TooltipText)
    spot.m_TooltipText->text = *text;
  return spot.m_Tooltip.get();
}
