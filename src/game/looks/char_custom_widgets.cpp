#include "game/looks/char_custom_widgets.h"

#include "engine/base/errors.h"
#include "game/looks/character_customize.h"

namespace Korvani {

namespace {
CharacterCustomize& Checked(const engine::Ref<CharacterCustomize>& customize, const engine::Component& widget) {
  if (!customize)
    throw engine::MissingReferenceError(widget.object().Path() + ": " + widget.Type().name +
                                        " has no CharacterCustomize to change the look through");
  return *customize;
}
}  // namespace

void CharCustomPressWidget::OnCreate() { customize_ = &CharacterCustomize::Instance(); }

void CharCustomPressWidget::OnPointerUp(const engine::ui::PointerData& p, bool released) {
  Selectable::OnPointerUp(p, released);
  if (released) Apply(Checked(customize_, *this));
}

void CharCustomChangeHair::Apply(CharacterCustomize& c) { c.SetHair(m_NewHairIndex); }
void CharCustomChangeBeard::Apply(CharacterCustomize& c) { c.SetBeard(m_NewBeardIndex); }
void CharCustomChangeShirt::Apply(CharacterCustomize& c) { c.SetShirt(m_NewShirtIndex); }
void CharCustomChangePants::Apply(CharacterCustomize& c) { c.SetPants(m_NewPantsIndex); }
void CharCustomChangeShoes::Apply(CharacterCustomize& c) { c.SetShoes(m_NewShoesIndex); }
void CharCustomChangeSkinColor::Apply(CharacterCustomize& c) { c.SetSkinColor(m_NewSkinColor); }
void CharCustomChangeHairColor::Apply(CharacterCustomize& c) { c.SetHairColor(m_NewHairColor); }

void CharCustomChangeBodyShape::OnCreate() {
  // The slider first, so that without a manager each later change still ends with an error.
  slider_ = GetComponent<engine::ui::Slider>();
  if (!slider_)
    throw engine::MissingReferenceError(object().Path() + ": CharCustomChangeBodyShape needs a Slider on its object");
  changes_ = slider_->onChange.code.Connect([this](float) {
    // The slider's value at this change, as it stands now.
    Checked(customize_, *this).SetBlendshape(slider_->value, type);
  });
  customize_ = &CharacterCustomize::Instance();
}

void CharCustomChangeBodyShape::OnEnable() {
  if (customize_ && slider_ && customize_->m_Character)
    slider_->SetValueWithoutNotify(customize_->m_Character->shape(type));
}

}  // namespace Korvani
