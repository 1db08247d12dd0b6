/*
 * Forwards each change of look to the figure's component, and saves or reloads whole looks through
 * the kit. Every path first goes through Character(), so a missing figure gives the same error
 * whichever operation is called.
 */
#include "game/looks/character_customize.h"

#include "engine/base/errors.h"
#include "game/core/game_manager.h"
#include "kits/looks/saved_looks.h"

namespace Korvani {

// Only the parameterless operations and those taking an index are registered here by name; the
// colour and body-shape setters are called from code, as the panel's widgets do.
void CharacterCustomize::Describe(engine::TypeBuilder<CharacterCustomize>& type) {
  type.Operation("SaveCharacter", &CharacterCustomize::SaveCharacter)
      .Operation("LoadLastSavedData", &CharacterCustomize::LoadLastSavedData)
      .Operation("SetHair", &CharacterCustomize::SetHair)
      .Operation("SetBeard", &CharacterCustomize::SetBeard)
      .Operation("SetShirt", &CharacterCustomize::SetShirt)
      .Operation("SetPants", &CharacterCustomize::SetPants)
      .Operation("SetShoes", &CharacterCustomize::SetShoes);
}

looks::CharacterLook& CharacterCustomize::Character() const {
  if (!m_Character)
    throw engine::MissingReferenceError(object().Path() + ": CharacterCustomize has no m_Character to dress");
  return *m_Character;
}

void CharacterCustomize::SetHair(int index) { Character().SetElement(looks::ElementKind::Hair, index); }
void CharacterCustomize::SetBeard(int index) { Character().SetElement(looks::ElementKind::Beard, index); }
void CharacterCustomize::SetShirt(int index) { Character().SetElement(looks::ElementKind::Shirt, index); }
void CharacterCustomize::SetPants(int index) { Character().SetElement(looks::ElementKind::Pants, index); }
void CharacterCustomize::SetShoes(int index) { Character().SetElement(looks::ElementKind::Shoes, index); }
void CharacterCustomize::SetSkinColor(engine::Color color) { Character().SetColor(looks::ColorPart::Skin, color); }
void CharacterCustomize::SetHairColor(engine::Color color) { Character().SetColor(looks::ColorPart::Hair, color); }
void CharacterCustomize::SetBlendshape(float value, looks::BodyShape kind) { Character().SetShape(kind, value); }

void CharacterCustomize::SaveCharacter() {
  // A failed save ends here, so the "look_saved" notice appears only after a successful one.
  if (!looks::SaveLook(Character().Current())) return;  // the kit has logged why
  // The look is already saved at this point; a scene without a game manager only goes without the
  // notice.
  if (GameManager::HasReference())
    GameManager::Instance().ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::InGame,
                                             "look_saved", "", nullptr, 0);
}

void CharacterCustomize::LoadLastSavedData() {
  // Fetched before the list is read, so a missing figure is an error even when no look is saved.
  // As OnCreate calls this, the error already comes at creation.
  looks::CharacterLook& character = Character();
  const std::vector<looks::SavedLook> saved = looks::ListSavedLooks();
  // Also protects the index below: size() is unsigned, so 0 - 1 would wrap to a huge number. With
  // three saved looks the index is 2.
  if (saved.empty()) return;
  character.Apply(saved[saved.size() - 1].look);
}

}  // namespace Korvani
