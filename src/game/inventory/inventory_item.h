#pragma once
// Item definitions: everything the player can carry, buy, drop, use, hand over or place. One
// asset per item, shared by every slot, shop, order and world object that names it. A world
// object standing for an item carries an InventoryItemReflection naming its definition.
//
// An item in content (fields left out keep their defaults):
//
//   asset: InventoryItem
//   m_Prefab: templates/items/nasi_goreng   # the world object; an InventoryItemReflection on it
//                                            # or a child, and a Rigidbody on its root to drop
//   m_CanDrop: true
//   m_Names: Nasi Goreng                     # a translation key
//   m_Description: Fried rice with egg
//   m_ItemType: Common                       # Common, Rare, Epic, Legendary: the frame colour
//   m_ItemFunction: Useable                  # Generic, Useable, Placeable, Fuel
//   m_Icon: icons/nasi_goreng                # a Sprite
//   m_CurrencyType: Gold
//   m_BuyPriceGold: 15000
//   m_StatFuel: 0                            # above 0: a fuel item, whatever its function
//   m_BuildObject: placement/chair           # a BuildItem, for Placeable items
//   m_ItemActionsList:
//     m_ConditionsCanUse: []                 # all must hold for a use
//     m_InstructionsOnUse:                   # run on the slot's object; the item goes after
//       - AddMoney: {m_Value: 0}
//     m_InstructionsOnSelected: []
//     m_InstructionsOnUnSelect: []

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory.h"
#include "game/placement/build_item.h"
#include "kits/scripting/copy_runner.h"
#include "kits/scripting/lists.h"

namespace Korvani {

class InventoryItem;

// An item's scripts. Every test and run works on a fresh copy of its list, made from a template
// that the list keeps once built (one per list, shared by every slot holding the item), under
// the running object of the record.
struct ItemActionsList {
  bool m_CanUse = false;  // set by InventoryItem::Init
  scripting::ConditionList m_ConditionsCanUse;
  scripting::InstructionList m_InstructionsOnUse;
  scripting::InstructionList m_InstructionsOnSelected;
  scripting::InstructionList m_InstructionsOnUnSelect;
  engine::Ref<scripting::ConditionsRunner> m_TemplateConditionsCanUse;  // built on first use
  engine::Ref<scripting::InstructionsRunner> m_TemplateInstructionsOnUse;
  engine::Ref<scripting::InstructionsRunner> m_TemplateInstructionsOnSelected;
  engine::Ref<scripting::InstructionsRunner> m_TemplateInstructionsOnUnSelect;
  KORVANI_RECORD(ItemActionsList, m_ConditionsCanUse, m_InstructionsOnUse, m_InstructionsOnSelected,
                 m_InstructionsOnUnSelect)

  bool AllowUse() const { return m_CanUse; }

  // False without a record or running object, or for an item that may not be used; else the
  // conditions on a copy (an empty list holds).
  static bool RunCanUse(InventoryItem* item, const scripting::Args& args);
  // Each runs a copy made at the call, to be awaited; a fault in the list faults the task.
  static engine::Task<> RunOnUse(InventoryItem* item, const scripting::Args& args);
  static engine::Task<> RunOnSelected(InventoryItem* item, const scripting::Args& args);
  static engine::Task<> RunOnUnSelected(InventoryItem* item, const scripting::Args& args);

 private:
  static bool RunCanUse(InventoryItem* item, const scripting::Args& args, bool isLeaf);
  scripting::ConditionsRunner& ConditionsCanUse(engine::Transform* parent);
  scripting::InstructionsRunner& InstructionsOnUse(engine::Transform* parent);
  scripting::InstructionsRunner& InstructionsOnSelected(engine::Transform* parent);
  scripting::InstructionsRunner& InstructionsOnUnSelected(engine::Transform* parent);
};

class InventoryItem : public engine::Asset {
 public:
  engine::AssetRef<engine::Template> m_Prefab;
  bool m_CanDrop = false;
  bool m_StackAble = false;  // not read: a slot holds one item
  std::string m_Names;       // a translation key
  std::string m_Description;
  Inventory::ItemType m_ItemType = Inventory::ItemType::Common;
  Inventory::ItemFunction m_ItemFunction = Inventory::ItemFunction::Generic;
  engine::AssetRef<engine::ui::Sprite> m_Icon;
  engine::Color m_Color;                                                 // not read
  Currency::CurrencyType m_CurrencyType = Currency::CurrencyType::Gold;  // the price an object's panel shows
  double m_BuyPriceGold = 0;
  double m_BuyPriceDiamond = 0;
  double m_SellPriceGold = 0;     // not read
  double m_SellPriceDiamond = 0;  // not read
  float m_StatHunger = 0;         // not read
  float m_StatEnergy = 0;         // not read
  float m_StatStamina = 0;        // not read
  float m_StatFuel = 0;           // litres into a tank; above 0 makes a fuel item
  bool m_PlaceAble = false;       // set by Init
  engine::AssetRef<BuildSystem::BuildItem> m_BuildObject;
  ItemActionsList m_ItemActionsList;
  // Which sections of the item an editing tool shows open; nothing reads them in play.
  bool foldPriceOpen = false;
  bool foldPlaceOpen = false;
  bool foldFuelOpen = false;
  bool foldActionsOpen = false;
  KORVANI_TYPE(InventoryItem, engine::Asset, m_Prefab, m_CanDrop, m_StackAble, m_Names, m_Description, m_ItemType,
               m_ItemFunction, m_Icon, m_Color, m_CurrencyType, m_BuyPriceGold, m_BuyPriceDiamond, m_SellPriceGold,
               m_SellPriceDiamond, m_StatHunger, m_StatEnergy, m_StatStamina, m_StatFuel, m_BuildObject,
               m_ItemActionsList, foldPriceOpen, foldPlaceOpen, foldFuelOpen, foldActionsOpen)

  ItemActionsList& GetItemActionsList() { return m_ItemActionsList; }
  // The use and place flags from m_ItemFunction, written into this shared asset.
  void Init();
  // The rarity's colour from the game manager with alpha 0.35; white at 0.35 for an unknown one.
  engine::Color GetColor() const;
};

// On a world object: the item it stands for.
class InventoryItemReflection : public engine::Component {
 public:
  engine::AssetRef<InventoryItem> item;
  KORVANI_TYPE(InventoryItemReflection, engine::Component, item)
};

}  // namespace Korvani
