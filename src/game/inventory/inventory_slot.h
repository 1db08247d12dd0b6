#pragma once
// One hotbar slot, on a slot widget that the inventory makes at start. Empty (no item), holding,
// or selected. Select, UnSelect and UseItem start the item's list and return; their last steps
// run when the list ends, in the same call when it ends at once.

#include <string>

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/inventory/inventory_item.h"

namespace Korvani {

class GameManager;

class InventorySlot : public engine::Component, public engine::ui::PointerHandler {
 public:
  engine::Ref<engine::ui::Image> icon;             // the item's picture; hidden while empty
  engine::Ref<engine::ui::Image> background;       // optional; the rarity colour
  engine::Ref<engine::SceneObject> itemName;       // optional; shown only while selected
  engine::Ref<engine::text::Label> textName;       // optional; the translated name
  engine::Ref<engine::text::Label> textItemCount;  // not read
  engine::Ref<engine::ui::Image> imageShortcut;    // the shortcut badge
  engine::Ref<engine::text::Label> textShortcut;   // its parent hides while selected
  engine::Ref<engine::ui::Image> imageSlot;        // its own object's, taken at creation
  engine::AssetRef<InventoryItem> item;
  bool isEmpty = true;
  bool isSelected = false;
  engine::Ref<Inventory> inventory;  // taken at creation
  engine::Ref<GameManager> manager;  // taken at creation
  KORVANI_TYPE(InventorySlot, engine::Component, icon, background, itemName, textName, textItemCount, imageShortcut,
               textShortcut)
  static void Describe(engine::TypeBuilder<InventorySlot>& type);

  // The empty look and the shortcut label.
  void Init(const std::string& newShortcut);
  // Puts the item in, whether or not the slot was empty, with the flags of its function.
  void AddItem(InventoryItem* newItem);
  // Shows a restored item; none keeps the item the slot holds.
  void UpdateData(InventoryItem* newItem);
  void RemoveItem();
  // Selects, or unselects when selected; nothing without an item.
  void Select();
  void UnSelect();
  // One use per item: while its on-use list runs the item is neither used again nor dropped,
  // and only that item is consumed when the list ends.
  void UseItem();
  void DropItem();
  void SetPlaceObject();
  // Empties the slot only when the placer made an object of the item.
  void PlaceCurrentObject();

  // A use started and not yet ended.
  bool isUsing() const { return using_ != nullptr; }

  // A press on the slot does nothing; its release selects.
  bool WantsPress() const override { return true; }
  void OnPointerUp(const engine::ui::PointerData&, bool released) override;

 protected:
  void OnCreate() override;

 private:
  std::string Translate(const std::string& text) const;
  void ShowItem();
  engine::Task<> SelectRoutine(InventoryItem* selected);
  engine::Task<> UnSelectRoutine(InventoryItem* unselected);
  engine::Task<> UseRoutine(InventoryItem* used, int holding);

  const InventoryItem* using_ = nullptr;  // the item whose on-use list runs
  int holding_ = 0;                       // counts every item put in or taken out
};

}  // namespace Korvani
