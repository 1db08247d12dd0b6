#pragma once
// The pick-up nodes. Each takes the hotbar and the game manager (missing: the missing-manager
// error, before anything changes) and puts an item into the first empty slot, plays its clip,
// destroys the picked-up object and shows the item's name with its icon. With no empty slot it
// shows the Danger notice of a full hotbar and nothing else happens: the object stays.

#include "game/inventory/inventory_item.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/sound_effect.h"
#include "kits/scripting/value_fields.h"

class InventoryAddItem : public scripting::Instruction {
  KORVANI_TYPE(InventoryAddItem, scripting::Instruction, m_Item, m_AudioClip, m_Config, m_DestroyObject)

 public:
  engine::AssetRef<Korvani::InventoryItem> m_Item;
  engine::AssetRef<audio::AudioClip> m_AudioClip;
  scripting::SoundEffectConfig m_Config;
  scripting::ObjectField m_DestroyObject;  // none: nothing is destroyed

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<InventoryAddItem>& type);
};

// The same with the item of the InventoryItemReflection on m_Reflection's object; an object
// without one ends the run with an error before any slot is touched.
class InventoryAddItemFromReflection : public scripting::Instruction {
  KORVANI_TYPE(InventoryAddItemFromReflection, scripting::Instruction, m_Reflection, m_AudioClip, m_Config,
               m_DestroyObject)

 public:
  scripting::ObjectField m_Reflection;
  engine::AssetRef<audio::AudioClip> m_AudioClip;
  scripting::SoundEffectConfig m_Config;
  scripting::ObjectField m_DestroyObject;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Add Item Reflection"; }
  static void Describe(engine::TypeBuilder<InventoryAddItemFromReflection>& type);

 private:
  engine::AssetRef<Korvani::InventoryItem> item_;  // the reflection's, looked up on every run
};
