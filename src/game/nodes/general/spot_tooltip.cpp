/*
 * Builds the tooltip's object tree, supplies each spot's text and decides when the focus variants
 * show it. The frame's sequence lives in the header's templates: Update asks Require for the
 * label, Require calls Build if there is no template and then LabelText once, and Update places
 * the label and switches it by EnableInstance. The built tree has three levels: a world canvas, a
 * background that sizes itself, and the text inside it. The spot keeps references to the root and
 * the text label, and the later steps work through those.
 */
#include "game/nodes/general/spot_tooltip.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "game/core/translation.h"
#include "kits/character/interaction.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

// Used for the background and for the text's shadow, so a change here alters both.
const engine::Color TooltipLabel::COLOR_BACKGROUND{0, 0, 0, 0.5f};

namespace {
// Under the parent, centred on it: anchors and pivot in the middle, no offsets.
engine::ui::Element& Centred(engine::SceneObject& object, engine::ui::Element& parent) {
  object.transform().SetParent(&parent.transform(), false);
  engine::Vec3 p = object.transform().localPosition();
  // Depth is cleared so that the element lies in its parent's plane. With the scale of 1 set
  // below, the root's canvas scale alone decides its size in the world.
  object.transform().SetLocalPosition({p.x, p.y, 0});
  object.transform().SetLocalScale(engine::Vec3(1));
  object.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  auto& element = object.AddComponent<engine::ui::Element>();
  element.anchorMin = element.anchorMax = element.pivot = engine::Vec2(0.5f);
  // The zero size is just a start: the background's fitter and layout set the real extents.
  element.position = element.size = engine::Vec2(0);
  return element;
}

std::string Translate(const std::string& text) { return Translation::Instance().GetTranslationText(text); }
}  // namespace

// The label ---------------------------------------------------------------------------------------

engine::SceneObject* TooltipLabel::Build(const scripting::Hotspot& hotspot, engine::Vec3 offset,
                                         engine::Ref<engine::text::Label>& text) {
  engine::World& world = hotspot.world();
  engine::SceneObject& tooltip = world.CreateObject("Tooltip");
  const engine::Vec3 at = spot_rules::Placement(hotspot, offset, engine::Space::Self);
  // The Self placement holds only until Require returns; Update then places the label again by the
  // spot's own m_Space.
  spot_rules::PlaceFacingCamera(tooltip, at);
  auto& root = tooltip.AddComponent<engine::ui::Element>();
  auto& canvas = tooltip.AddComponent<engine::ui::Canvas>();
  canvas.mode = engine::ui::CanvasMode::World;
  // One canvas unit a metre before the object's scale, which makes the canvas SIZE_X by SIZE_Y.
  canvas.unitsPerMetre = 1;
  root.size = {CANVAS_WIDTH, CANVAS_HEIGHT};
  // Both axes come to the same factor, 2 / 600 = 1 / 300, about 0.0033, so the text is not
  // stretched. At that scale the font size of 32 units is roughly 0.11 metres. Changing one of the
  // four constants alone would distort the label. Placing the label each frame sets position and
  // rotation, so this scale lasts.
  tooltip.transform().SetLocalScale({SIZE_X / CANVAS_WIDTH, SIZE_Y / CANVAS_HEIGHT, 1});
  ConfigureText(ConfigureBackground(root), text);
  return &tooltip;
}

// The background takes its size from its content instead of the canvas: the layout adds the
// padding round the text and the fitter adopts the sum. A text 200 units wide gives a background
// of 200 + 2 * 50 = 300.
engine::ui::Element& TooltipLabel::ConfigureBackground(engine::ui::Element& parent) {
  engine::SceneObject& background = parent.world().CreateObject("Background");
  engine::ui::Element& element = Centred(background, parent);
  background.AddComponent<engine::ui::Image>().color = COLOR_BACKGROUND;
  auto& layout = background.AddComponent<engine::ui::VerticalLayout>();
  layout.padding = engine::Vec4(PADDING);
  layout.align = engine::ui::ChildAlignment::MiddleCenter;
  layout.fitChildWidth = layout.fitChildHeight = true;
  layout.stretchChildWidth = layout.stretchChildHeight = true;
  auto& fitter = background.AddComponent<engine::ui::SizeFitter>();
  fitter.fitWidth = fitter.fitHeight = true;
  return element;
}

engine::SceneObject& TooltipLabel::ConfigureText(engine::ui::Element& parent, engine::Ref<engine::text::Label>& text) {
  engine::SceneObject& object = parent.world().CreateObject("Text");
  Centred(object, parent);
  auto& label = object.AddComponent<engine::text::Label>();
  label.fontSize = FONT_SIZE;
  label.shadowColor = COLOR_BACKGROUND;
  label.shadowOffset = {1, 1};
  // Hands the label back through Build to the spot's m_TooltipText. Require writes the text
  // through that reference and skips the writing when it is empty.
  text = &label;
  return object;
}

void TooltipLabel::Hide(const engine::Ref<engine::SceneObject>& tooltip) {
  // The reference is still empty when the hotspot is disabled before its first update.
  if (tooltip) tooltip->SetActive(false);
}

void TooltipLabel::Destroy(const engine::Ref<engine::SceneObject>& tooltip) {
  // The world is taken from the label itself, as no hotspot is passed in here.
  if (tooltip) tooltip->world().Destroy(*tooltip);
}

// Tests the hotspot's active state itself instead of calling the spot's base EnableInstance, so a
// condition added to a base class would not reach the focus variants. A missing tracker counts as
// no interaction running; with one, the label hides for as long as the interaction lasts and comes
// back if the focus is still there.
bool TooltipLabel::Focused(scripting::Hotspot& hotspot, const engine::Ref<character::InteractionTracker>& tracker) {
  return hotspot.IsActive() && spot_rules::TargetFocuses(hotspot) && !(tracker && tracker->IsInteracting());
}

// Texts -------------------------------------------------------------------------------------------

std::optional<std::string> SpotTooltipItemName::LabelText(scripting::Hotspot&) const {
  // With no text returned, Require leaves the label's text as it was made, so a template keeps its
  // own wording. The label is still placed and shown.
  if (!m_Item) return std::nullopt;
  return Translate(m_Item->m_Names);
}

std::optional<std::string> SpotTooltipItemReflectionName::LabelText(scripting::Hotspot&) const {
  // Two links can be missing: the world object's component, or the item it carries.
  if (!m_Item || !m_Item->item) return std::nullopt;
  return Translate(m_Item->item->m_Names);
}

std::optional<std::string> SpotTooltipTextMeshUI::LabelText(scripting::Hotspot& hotspot) const {
  // The field is resolved first and its result translated, so the translation looks up the final
  // string. Unlike the item spots, this one returns a text in every case.
  return Translate(m_Text.Get(scripting::Args(&hotspot.object(), hotspot.Target())));
}

// Focus variants ----------------------------------------------------------------------------------

void SpotTooltipItemNameFocus::OnCreate(scripting::Hotspot& hotspot) {
  // The tracker serves twice: it makes the object focusable, and Focused later asks it whether an
  // interaction is running.
  m_Interactive = spot_rules::RequireTracker(hotspot);
}
bool SpotTooltipItemNameFocus::EnableInstance(scripting::Hotspot& hotspot) {
  return TooltipLabel::Focused(hotspot, m_Interactive);
}

void SpotTooltipItemReflectionNameFocus::OnCreate(scripting::Hotspot& hotspot) {
  m_Interactive = spot_rules::RequireTracker(hotspot);
}
bool SpotTooltipItemReflectionNameFocus::EnableInstance(scripting::Hotspot& hotspot) {
  return TooltipLabel::Focused(hotspot, m_Interactive);
}

void SpotTooltipTextMeshUIFocus::OnCreate(scripting::Hotspot& hotspot) {
  m_Interactive = spot_rules::RequireTracker(hotspot);
}
bool SpotTooltipTextMeshUIFocus::EnableInstance(scripting::Hotspot& hotspot) {
  return TooltipLabel::Focused(hotspot, m_Interactive);
}

// Captions and catalogue --------------------------------------------------------------------------

std::optional<std::string> SpotTooltipItemName::Caption() const { return scripting::Compose("Show {0}", m_Item); }
std::optional<std::string> SpotTooltipTextMeshUI::Caption() const { return scripting::Compose("Show {0}", m_Text); }
std::optional<std::string> SpotTooltipItemNameFocus::Caption() const {
  return scripting::Compose("Show {0} on Focus", m_Item);
}
std::optional<std::string> SpotTooltipTextMeshUIFocus::Caption() const {
  return scripting::Compose("Show {0} on Focus", m_Text);
}

// The arguments are title, catalogue path, icon and icon colour. Each focus variant below repeats
// the icon and colour of its base.
void SpotTooltipItemName::Describe(engine::TypeBuilder<SpotTooltipItemName>& type) {
  scripting::NodeEntry(type.Catalogue(), "Show Item Name", "Korvani/Show Item Name", "text", "blue");
}
void SpotTooltipItemReflectionName::Describe(engine::TypeBuilder<SpotTooltipItemReflectionName>& type) {
  scripting::NodeEntry(type.Catalogue(), "Show Item Reflection Name", "Korvani/Show Item Reflection Name", "text",
                       "green");
}
void SpotTooltipTextMeshUI::Describe(engine::TypeBuilder<SpotTooltipTextMeshUI>& type) {
  scripting::NodeEntry(type.Catalogue(), "Text Mesh UI", "Korvani/Text Mesh UI", "text", "yellow");
}
void SpotTooltipItemNameFocus::Describe(engine::TypeBuilder<SpotTooltipItemNameFocus>& type) {
  scripting::NodeEntry(type.Catalogue(), "Show Item Name Focus", "Korvani/Show Item Name Focus", "text", "blue");
}
void SpotTooltipItemReflectionNameFocus::Describe(engine::TypeBuilder<SpotTooltipItemReflectionNameFocus>& type) {
  scripting::NodeEntry(type.Catalogue(), "Show Item Reflection Name Focus", "Korvani/Show Item Reflection Name Focus",
                       "text", "green");
}
void SpotTooltipTextMeshUIFocus::Describe(engine::TypeBuilder<SpotTooltipTextMeshUIFocus>& type) {
  scripting::NodeEntry(type.Catalogue(), "Text Mesh UI Focus", "Korvani/Text Mesh UI Focus", "text", "yellow");
}
