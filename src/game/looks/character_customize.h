#pragma once
// The player's look, through the looks kit's component on the player's figure: one operation
// per kind of change, an explicit save, and the most recent saved look put back on the figure
// when the manager is created. It holds no state of its own; the look lives in the component
// and the saved looks in the kit's files.
//
//   - CharacterCustomize: {m_Character: ./Player/Figure}
//
// A save button binds its onClick to SaveCharacter; nothing saves on its own.

#include "engine/scene/ref.h"
#include "game/core/singleton.h"
#include "kits/looks/character_look.h"

namespace Korvani {

class CharacterCustomize : public Singleton<CharacterCustomize> {
 public:
  engine::Ref<looks::CharacterLook> m_Character;
  KORVANI_TYPE(CharacterCustomize, SingletonBase, m_Character)
  static void Describe(engine::TypeBuilder<CharacterCustomize>& type);

  // One call each to the component; indices and colours are not checked here.
  void SetHair(int index);
  void SetBeard(int index);
  void SetShirt(int index);
  void SetPants(int index);
  void SetShoes(int index);
  void SetSkinColor(engine::Color color);
  void SetHairColor(engine::Color color);
  void SetBlendshape(float value, looks::BodyShape kind);
  // Saves the look as it is now under the kit's default folder and name, and says so.
  void SaveCharacter();
  // Puts the last of the saved looks, as the kit lists them, on the figure; none changes nothing.
  void LoadLastSavedData();

 protected:
  void OnCreate() override { LoadLastSavedData(); }

 private:
  looks::CharacterLook& Character() const;
};

}  // namespace Korvani
