/*
 * Connects the looks panel to the figure in both directions. A release goes through Apply to
 * CharacterCustomize and on to the figure's look component, whose changed signal then brings every
 * enabled press widget back to ShowMark. No widget therefore has to tell its neighbours that their
 * choice is no longer worn. The body-shape widget forwards slider changes instead and reads the
 * figure's weight back when enabled.
 */
#include "game/looks/char_custom_widgets.h"

#include "engine/base/errors.h"
#include "game/looks/character_customize.h"

namespace Korvani {

namespace {
// Turns an unset manager into an error naming the widget's path and type, so the faulty object can
// be found in the scene.
CharacterCustomize& Checked(const engine::Ref<CharacterCustomize>& customize, const engine::Component& widget) {
  if (!customize)
    throw engine::MissingReferenceError(widget.object().Path() + ": " + widget.Type().name +
                                        " has no CharacterCustomize to change the look through");
  return *customize;
}
}  // namespace

void CharCustomPressWidget::OnCreate() { customize_ = &CharacterCustomize::Instance(); }

// The connection lasts only while the widget is enabled. The direct ShowMark call catches up with
// changes made while it was disabled; without a manager or figure nothing is connected and the
// mark keeps its state.
void CharCustomPressWidget::OnEnable() {
  Selectable::OnEnable();
  if (!customize_ || !customize_->m_Character) return;
  changes_ = customize_->m_Character->changed.Connect([this] { ShowMark(); });
  ShowMark();
}

void CharCustomPressWidget::OnDisable() {
  Selectable::OnDisable();
  changes_.Disconnect();
}

void CharCustomPressWidget::ShowMark() {
  if (selectedMark && customize_ && customize_->m_Character) selectedMark->SetActive(IsWorn(*customize_->m_Character));
}

// The base handler runs first, so the selectable finishes its own release handling even if Checked
// throws. A pointer that comes up with released false changes nothing.
void CharCustomPressWidget::OnPointerUp(const engine::ui::PointerData& p, bool released) {
  Selectable::OnPointerUp(p, released);
  if (released) Apply(Checked(customize_, *this));
}

// These only pass on the configured value. The marks are not touched here; they follow the
// figure's changed signal.
void CharCustomChangeHair::Apply(CharacterCustomize& c) { c.SetHair(m_NewHairIndex); }
void CharCustomChangeBeard::Apply(CharacterCustomize& c) { c.SetBeard(m_NewBeardIndex); }
void CharCustomChangeShirt::Apply(CharacterCustomize& c) { c.SetShirt(m_NewShirtIndex); }
void CharCustomChangePants::Apply(CharacterCustomize& c) { c.SetPants(m_NewPantsIndex); }
void CharCustomChangeShoes::Apply(CharacterCustomize& c) { c.SetShoes(m_NewShoesIndex); }
void CharCustomChangeSkinColor::Apply(CharacterCustomize& c) { c.SetSkinColor(m_NewSkinColor); }
void CharCustomChangeHairColor::Apply(CharacterCustomize& c) { c.SetHairColor(m_NewHairColor); }

// With m_NewHairIndex 2 the mark shows only while the figure's Hair element is 2. Each IsWorn must
// read the same element or colour that its Apply sets, or the mark would follow the wrong part.
bool CharCustomChangeHair::IsWorn(const looks::CharacterLook& l) const {
  return l.element(looks::ElementKind::Hair) == m_NewHairIndex;
}
bool CharCustomChangeBeard::IsWorn(const looks::CharacterLook& l) const {
  return l.element(looks::ElementKind::Beard) == m_NewBeardIndex;
}
bool CharCustomChangeShirt::IsWorn(const looks::CharacterLook& l) const {
  return l.element(looks::ElementKind::Shirt) == m_NewShirtIndex;
}
bool CharCustomChangePants::IsWorn(const looks::CharacterLook& l) const {
  return l.element(looks::ElementKind::Pants) == m_NewPantsIndex;
}
bool CharCustomChangeShoes::IsWorn(const looks::CharacterLook& l) const {
  return l.element(looks::ElementKind::Shoes) == m_NewShoesIndex;
}
bool CharCustomChangeSkinColor::IsWorn(const looks::CharacterLook& l) const {
  return l.color(looks::ColorPart::Skin) == m_NewSkinColor;
}
bool CharCustomChangeHairColor::IsWorn(const looks::CharacterLook& l) const {
  return l.color(looks::ColorPart::Hair) == m_NewHairColor;
}

void CharCustomChangeBodyShape::OnCreate() {
  // The slider first, so that without a manager each later change still ends with an error.
  slider_ = GetComponent<engine::ui::Slider>();
  // Thrown before the handler is connected, so a widget without a slider listens to nothing.
  if (!slider_)
    throw engine::MissingReferenceError(object().Path() + ": CharCustomChangeBodyShape needs a Slider on its object");
  changes_ = slider_->onChange.code.Connect([this](float) {
    // The slider's value at this change, as it stands now.
    Checked(customize_, *this).SetBlendshape(slider_->value, type);
  });
  customize_ = &CharacterCustomize::Instance();
}

void CharCustomChangeBodyShape::OnEnable() {
  // A notifying set would run the handler from OnCreate and write the weight back to the figure
  // merely for showing it.
  if (customize_ && slider_ && customize_->m_Character)
    slider_->SetValueWithoutNotify(customize_->m_Character->shape(type));
}

}  // namespace Korvani
