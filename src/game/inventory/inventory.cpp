/*
 * Builds the row of slot widgets at start, restores their contents, and turns key and button
 * releases into calls on the selected slot. The slots hold the real state (item, isEmpty,
 * isSelected); lookups here walk m_Slots in order and stop at the first match. OnStart has to run
 * before the rest, since it takes manager and objectPlacer and fills m_Slots, and it ends with
 * LoadData, which opens the way for SaveData. Placing goes from a slot through the inventory to
 * the object placer, with the HUD buttons switched along with it.
 */
#include "game/inventory/inventory.h"

#include "engine/input/input.h"
#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/placement/object_placer.h"
#include "kits/save/save_store.h"
#include "kits/touch/controls.h"

namespace Korvani {

namespace {
constexpr double kUseLock = 0.1;  // seconds of game time the on-screen use button waits after a use

// SlotKey(0, "item") gives "slot0item". The index counts from 0 although the shortcut on the
// widget counts from 1, and a changed format would no longer find what earlier saves wrote.
std::string SlotKey(std::size_t i, const char* what) { return "slot" + std::to_string(i) + what; }

// HUD references may be unset; those are skipped.
void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void Inventory::Describe(engine::TypeBuilder<Inventory>& type) {
  type.Operation("DisableObjectPlacer", &Inventory::DisableObjectPlacer)
      .Operation("ToggleObjectPlacer", &Inventory::ToggleObjectPlacer)
      .Operation("PlaySlotAudio", &Inventory::PlaySlotAudio)
      .Operation("PlayItemAudio", &Inventory::PlayItemAudio)
      .Operation("SaveData", &Inventory::SaveData)
      .Operation("LoadData", &Inventory::LoadData);
}

// Start-up and the frame ------------------------------------------------------------------------

void Inventory::OnStart() {
  manager = &GameManager::Instance();
  objectPlacer = GetComponent<BuildSystem::ObjectPlacer>();
  m_Slots.clear();
  for (int i = 0; i < m_SlotSize; ++i) {
    engine::SceneObject& widget =
        engine::Instantiate(world(), *m_SlotPrefab, m_SlotParent ? &m_SlotParent->transform() : nullptr);
    // 1 is the resting size: selecting a slot scales it up, and unselecting sets exactly 1 again.
    widget.transform().SetLocalScale(engine::Vec3(1));
    widget.SetName("Slot " + std::to_string(i));
    InventorySlot* slot = widget.GetComponent<InventorySlot>();
    // A throw here ends the start before LoadData, so loaded_ stays false and the saves on disable
    // and destroy write nothing.
    if (!slot) throw engine::MissingReferenceError("The slot template has no InventorySlot");
    // Slot 0 shows "1", in step with keyCodes[0], which is Alpha1 by default. Init also marks the
    // slot empty and blanks its look, so it must come before LoadData fills the slots.
    slot->Init(std::to_string(i + 1));
    m_Slots.emplace_back(slot);
  }
  LoadData();
}

void Inventory::OnDisable() { SaveData(); }
void Inventory::OnDestroy() { SaveData(); }

// Keys and slots pair up by index, and the shorter list sets the limit: with 5 slots and 9 keys,
// Alpha6 to Alpha9 do nothing. Pressing the number of a selected slot unselects it, because Select
// toggles.
void Inventory::OnUpdate() {
  const touch::Controls& controls = touch::Controls::Of(world());
  for (std::size_t i = 0; i < m_Slots.size() && i < keyCodes.size(); ++i)
    if (controls.Pressed(keyCodes[i]) && m_Slots[i]) m_Slots[i]->Select();
  // Read after the number keys, so a slot whose on-selected list ends at once can already act on
  // an item key in the same frame.
  if (GetSelectedSlot()) ReadItemKeys();
}

// Each action takes the selected slot again: the one before may have emptied it.
void Inventory::ReadItemKeys() {
  const touch::Controls& controls = touch::Controls::Of(world());
  const engine::Input& keys = engine::Input::Of(world());
  if (controls.Released(m_KeyDropItem))
    if (InventorySlot* slot = GetSelectedSlot()) slot->DropItem();
  // The keyboard's use key is not held back by the lock; the on-screen button is.
  if (keys.GetKeyUp(m_KeyUseItem) || (!isSpamUse && controls.Released(engine::EnumName(m_KeyUseItem)))) {
    if (InventorySlot* slot = GetSelectedSlot()) {
      slot->UseItem();
      // Starts even when UseItem refused the use, because UseItem returns no result to test.
      StartRoutine(AntiSpamUse());
    }
  }
  if (controls.Released(m_KeyTogglePlaceItem))
    if (InventorySlot* slot = GetSelectedSlot()) slot->SetPlaceObject();
  // On mobile only the on-screen control named after the key counts; elsewhere only the key itself
  // does.
  const bool place =
      manager->isMobile ? controls.Released(engine::EnumName(m_KeyPlaceItem)) : keys.GetKeyUp(m_KeyPlaceItem);
  // canPlace is the same flag that IsObjectPlacerActive returns, so a release of the place key
  // does nothing while the placer is off.
  if (place && objectPlacer && objectPlacer->canPlace && objectPlacer->IsObjectNotNull())
    if (InventorySlot* slot = GetSelectedSlot()) slot->PlaceCurrentObject();
}

// Holds back the on-screen button alone. Repeated uses from the keyboard are stopped by the slot,
// which refuses a new use while its on-use list runs.
engine::Task<> Inventory::AntiSpamUse() {
  isSpamUse = true;
  co_await engine::wait::Seconds{kUseLock};
  isSpamUse = false;
}

// Slots -----------------------------------------------------------------------------------------

void Inventory::AddItem(InventoryItem* newItem) {
  InventorySlot* slot = GetEmptySlot();
  // With every slot full the item is not kept and the caller gets no result, so a caller that must
  // know asks GetEmptySlot first.
  if (!slot)
    return manager->ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::InGame,
                                     notifInventoryFull, notice_text::kNotifications, nullptr, 0);
  slot->AddItem(newItem);
}

// Matches by identity of the shared definition, not by copy: when slots 0 and 3 hold the same
// item, slot 0 is emptied, even if slot 3 is the selected one.
void Inventory::RemoveItem(const InventoryItem* _item) {
  for (const auto& slot : m_Slots)
    if (slot && slot->item.get() == _item) return slot->RemoveItem();
}

// Goes by the isEmpty flag, not by the item, so the two must be kept in step. With slots 0 and 2
// empty it returns slot 0.
InventorySlot* Inventory::GetEmptySlot() const {
  for (const auto& slot : m_Slots)
    if (slot && slot->isEmpty) return slot.get();
  return nullptr;
}

// A slot counts as selected only once its on-selected list has ended. One emptied while selected
// is still returned until its unselect list ends, so the slot's own actions test the item again.
InventorySlot* Inventory::GetSelectedSlot() const {
  for (const auto& slot : m_Slots)
    if (slot && slot->isSelected) return slot.get();
  return nullptr;
}

bool Inventory::HasItem(const InventoryItem* checkedItem) const {
  for (const auto& slot : m_Slots)
    if (slot && slot->item.get() == checkedItem) return true;
  return false;
}

InventoryItem* Inventory::GetItem(InventoryItem* _item) const { return _item && HasItem(_item) ? _item : nullptr; }

// The item stays in its slot; taking it out is a separate RemoveItem call.
InventoryItem* Inventory::GetFuelItem() const {
  for (const auto& slot : m_Slots)
    if (slot && slot->item && slot->item->m_StatFuel > 0) return slot->item.get();
  return nullptr;
}

// Slots that are not selected return at once from UnSelect, so calling this with nothing selected
// changes nothing.
void Inventory::UnSelectSlots(const InventorySlot* _slot) {
  for (const auto& slot : m_Slots)
    if (slot && slot.get() != _slot) slot->UnSelect();
}

// The placer ------------------------------------------------------------------------------------

void Inventory::EnableObjectPlacer(BuildSystem::BuildItem* buildItem) {
  // The item is set before the placer is switched on, so Toggle(true) never runs with the previous
  // item still in place.
  objectPlacer->objectToPlace = buildItem;
  Show(manager->btnInteract, false);
  Show(manager->btnPlaceObject, true);
  Show(manager->btnRotateObject, true);
  Show(manager->btnRunWalk, false);
  Show(manager->btnTogglePlaceObject, true);
  objectPlacer->Toggle(true);
}

// Undoes EnableObjectPlacer button by button; a button added to one of the two needs its opposite
// in the other.
void Inventory::DisableObjectPlacer() {
  objectPlacer->objectToPlace = nullptr;
  Show(manager->btnInteract, true);
  Show(manager->btnPlaceObject, false);
  Show(manager->btnRotateObject, false);
  Show(manager->btnRunWalk, true);
  Show(manager->btnTogglePlaceObject, false);
  objectPlacer->Toggle(false);
}

// Switches the placer alone: the HUD buttons and objectToPlace stay as they are.
void Inventory::ToggleObjectPlacer(bool state) { objectPlacer->Toggle(state); }
bool Inventory::IsObjectPlacerActive() const { return objectPlacer->canPlace; }
void Inventory::SetPlacerObject(BuildSystem::BuildItem* buildItem) { objectPlacer->objectToPlace = buildItem; }
bool Inventory::PlaceObject(InventoryItem* itemData) { return objectPlacer->PlaceObject(itemData); }
BuildSystem::ObjectPlacer* Inventory::ObjectPlacerScript() const { return objectPlacer.get(); }

// Sounds and saving -----------------------------------------------------------------------------

void Inventory::PlaySlotAudio() {
  // The index is used as drawn, so this relies on Range leaving out its upper bound: with 3 clips
  // it must give 0, 1 or 2. The draw happens even for an empty list; only the playing is skipped.
  const int index = world().random().Range(0, static_cast<int>(audioSlot.size()));
  if (!audioSlot.empty()) manager->PlaySFX(audioSlot[index].get());  // no clip: no sound
}

void Inventory::PlayItemAudio() {
  const int index = world().random().Range(0, static_cast<int>(audioItem.size()));
  if (!audioItem.empty()) manager->PlaySFX(audioItem[index].get());
}

void Inventory::LoadData() {
  save::SaveStore& store = save::SaveStore::Of(world());
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    InventorySlot& slot = *m_Slots[i];
    engine::AssetRef<InventoryItem> stored;
    const bool hasItem = store.TryLoad(SlotKey(i, "item"), stored);
    if (hasItem) slot.item = stored;
    // UpdateData sets the item's flags and look but not isEmpty, so the flag has to be restored
    // here.
    store.TryLoad(SlotKey(i, "empty"), slot.isEmpty);
    if (hasItem && stored) slot.UpdateData(stored.get());
    // A slot without an item is empty, whatever the file says: an item that content no longer
    // has would otherwise leave a slot that is neither empty nor usable, saved so for good.
    if (!slot.item) slot.isEmpty = true;
  }
  // Set only after the whole row is restored: a load that throws halfway leaves saving off, so a
  // half-filled row is not written back.
  loaded_ = true;
}

void Inventory::SaveData() {
  if (!loaded_) return;
  save::SaveStore& store = save::SaveStore::Of(world());
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    const InventorySlot* slot = m_Slots[i].get();
    if (!slot) continue;  // a slot widget destroyed before the hotbar keeps its saved keys
    // The item is written for empty slots too, so one used up since the last save does not return.
    // Keys past the end of the row are left alone: going from 5 slots to 3 keeps what was stored
    // for slots 3 and 4.
    store.Save(SlotKey(i, "item"), slot->item);
    store.Save(SlotKey(i, "empty"), slot->isEmpty);
  }
}

}  // namespace Korvani
