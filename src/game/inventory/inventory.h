#pragma once
// The hotbar: a row of slots (five by default, at most nine), each holding one item definition;
// items never stack. A number key or a tap selects a slot; the selected item can then be used
// (E), dropped into the world (Q) or, when placeable, handed to the object placer on the same
// object (F toggles the ghost, Mouse0 places it). While a slot is selected the game manager
// leaves world objects alone, so E acts on the item.
//
// Keys in the default save file, per slot i from 0: "slot" + i + "item" (an item reference, none
// for an empty slot) and "slot" + i + "empty" (a bool). Selection is never saved.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/input/key_code.h"
#include "game/core/singleton.h"

namespace BuildSystem {
class BuildItem;
class ObjectPlacer;
}  // namespace BuildSystem

namespace Korvani {

class GameManager;
class InventoryItem;
class InventorySlot;

class Inventory : public Singleton<Inventory> {
 public:
  KORVANI_NESTED_ENUM(ItemType, Common, Rare, Epic, Legendary)
  // Useable items can be used and Placeable ones placed; Generic and Fuel items neither (fuel
  // items are known by their fuel value, not by this).
  KORVANI_NESTED_ENUM(ItemFunction, Generic, Useable, Placeable, Fuel)

  int m_SlotSize = 5;                               // slots made at start; at most 9
  engine::AssetRef<engine::Template> m_SlotPrefab;  // one slot widget with an InventorySlot
  engine::Ref<engine::SceneObject> m_SlotParent;
  engine::Ref<engine::Transform> m_DropPosition;       // where drops appear; its forward is the throw
  engine::Ref<engine::Transform> m_SpawnParent;        // parent of dropped and placed objects
  engine::KeyCode m_KeyDropItem = engine::KeyCode::Q;  // also the on-screen button "Q"
  engine::KeyCode m_KeyUseItem = engine::KeyCode::E;
  engine::KeyCode m_KeyTogglePlaceItem = engine::KeyCode::F;
  engine::KeyCode m_KeyPlaceItem = engine::KeyCode::Mouse0;
  engine::KeyCode m_RotateItem = engine::KeyCode::Mouse1;  // not read: turning is the placer's
  std::string notifInventoryFull = "Inventory Full";
  std::string notifTakeItem = "Take Item";  // not read
  std::string notifItemNotAvailable = "Item not available !";
  std::vector<engine::AssetRef<audio::AudioClip>> audioSlot;  // one at random per selection
  std::vector<engine::AssetRef<audio::AudioClip>> audioItem;  // one at random per PlayItemAudio
  std::vector<engine::KeyCode> keyCodes = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
                                           engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6,
                                           engine::KeyCode::Alpha7, engine::KeyCode::Alpha8, engine::KeyCode::Alpha9};
  KORVANI_TYPE(Inventory, SingletonBase, m_SlotSize, m_SlotPrefab, m_SlotParent, m_DropPosition, m_SpawnParent,
               m_KeyDropItem, m_KeyUseItem, m_KeyTogglePlaceItem, m_KeyPlaceItem, m_RotateItem, notifInventoryFull,
               notifTakeItem, notifItemNotAvailable, audioSlot, audioItem, keyCodes)
  static void Describe(engine::TypeBuilder<Inventory>& type);

  // Made at start, in slot order: slot i has the shortcut i + 1.
  std::vector<engine::Ref<InventorySlot>> m_Slots;
  engine::Ref<GameManager> manager;                     // taken at start
  engine::Ref<BuildSystem::ObjectPlacer> objectPlacer;  // on the inventory's own object, taken at start
  bool isSpamUse = false;                               // true for 0.1 s after a use: the E button waits

  // The first empty slot gets the item; with none, the Danger notice notifInventoryFull.
  void AddItem(InventoryItem* newItem);
  // Empties the first slot that holds _item; nothing when none does.
  void RemoveItem(const InventoryItem* _item);
  InventorySlot* GetEmptySlot() const;
  InventorySlot* GetSelectedSlot() const;
  // Some slot holds the item; with none, some slot is empty.
  bool HasItem(const InventoryItem* checkedItem) const;
  InventoryItem* GetItem(InventoryItem* _item) const;
  // The item of the first slot whose item has a fuel value above 0.
  InventoryItem* GetFuelItem() const;
  // Unselects every slot but _slot (none: every slot).
  void UnSelectSlots(const InventorySlot* _slot);

  // Placing on and off: the HUD buttons, the placer's item, then the placer.
  void EnableObjectPlacer(BuildSystem::BuildItem* buildItem);
  void DisableObjectPlacer();
  void ToggleObjectPlacer(bool state);
  bool IsObjectPlacerActive() const;
  void SetPlacerObject(BuildSystem::BuildItem* buildItem);
  // True when the placer made an object of the item.
  bool PlaceObject(InventoryItem* itemData);
  BuildSystem::ObjectPlacer* ObjectPlacerScript() const;

  void PlaySlotAudio();
  void PlayItemAudio();
  void LoadData();
  // Writes only once LoadData has run, so a hotbar that never loaded leaves the file as it was.
  void SaveData();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task<> AntiSpamUse();
  void ReadItemKeys();

  bool loaded_ = false;
};

}  // namespace Korvani
