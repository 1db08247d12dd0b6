/*
 * Keeps one slot's item, look and selection, and carries out selecting, using, dropping and
 * placing. The public actions test the state first; selecting, unselecting and using then start a
 * routine that awaits the item's script list and finishes its work afterwards. The slot may change
 * during that wait, so the routines are handed the item they began with, and a use also compares
 * holding_. Using, dropping and placing all empty the slot through RemoveItem, which unselects
 * before it lets go of the item.
 */
#include "game/inventory/inventory_slot.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/inventory/made_objects.h"

namespace Korvani {

namespace {
constexpr float kSelectedScale = 1.1f;
constexpr float kThrowSpeed = 2.5f;  // metres a second along the drop point's forward axis

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class C>
void ShowObjectOf(const engine::Ref<C>& component, bool active) {
  if (component) component->object().SetActive(active);
}
void Paint(const engine::Ref<engine::ui::Image>& image, engine::Color color) {
  if (image) image->color = color;
}
}  // namespace

void InventorySlot::Describe(engine::TypeBuilder<InventorySlot>& type) {
  type.Operation("Select", &InventorySlot::Select)
      .Operation("UnSelect", &InventorySlot::UnSelect)
      .Operation("UseItem", &InventorySlot::UseItem)
      .Operation("DropItem", &InventorySlot::DropItem)
      .Operation("RemoveItem", &InventorySlot::RemoveItem);
}

// Must have run before Init, which paints with the manager's colours; the inventory calls Init
// straight after making the widget.
void InventorySlot::OnCreate() {
  manager = &GameManager::Instance();
  inventory = &Inventory::Instance();
  imageSlot = GetComponent<engine::ui::Image>();
  isSelected = false;
}

// Goes through Select, so a tap on the selected slot unselects it.
void InventorySlot::OnPointerUp(const engine::ui::PointerData&, bool released) {
  if (released) Select();
}

std::string InventorySlot::Translate(const std::string& text) const {
  return Translation::Instance().GetTranslationText(text);
}

// Contents --------------------------------------------------------------------------------------

void InventorySlot::Init(const std::string& newShortcut) {
  ShowObjectOf(icon, false);
  ShowObjectOf(background, false);
  Paint(imageSlot, manager->colorDefault);
  Paint(imageShortcut, manager->colorDefault);
  if (textName) textName->text.clear();
  if (textShortcut) textShortcut->text = newShortcut;
  isEmpty = true;
}

void InventorySlot::AddItem(InventoryItem* newItem) {
  item = newItem;
  // Marks a change of contents even when the same definition is put in again, which comparing item
  // pointers would miss.
  ++holding_;
  // Sets the flags that SelectRoutine, UseItem and SetPlaceObject read later.
  item->Init();
  ShowItem();
  isEmpty = false;
}

// A restored item is set up as an added one would be, so it can be used or placed as before.
void InventorySlot::UpdateData(InventoryItem* newItem) {
  if (newItem) {
    item = newItem;
    ++holding_;
  }
  // Reached with a null newItem as well: an item already held is then set up and shown again, and
  // an empty slot is left alone.
  if (!item) return;
  item->Init();
  ShowItem();
}

// Needs an item in the slot; both callers make sure of one first.
void InventorySlot::ShowItem() {
  if (icon) icon->sprite = item->m_Icon;
  if (background) background->color = item->GetColor();
  if (textName) textName->text = Translate(item->m_Names);
  ShowObjectOf(icon, true);
  ShowObjectOf(background, true);
}

void InventorySlot::RemoveItem() {
  // Has to come before the item is cleared: UnSelect returns at once without an item, and the slot
  // would keep its selected look and buttons.
  UnSelect();
  item = nullptr;
  // Tells a use still waiting on its list that the item it started with is gone.
  ++holding_;
  if (icon) icon->sprite = nullptr;
  if (textName) textName->text.clear();
  ShowObjectOf(icon, false);
  ShowObjectOf(background, false);
  isEmpty = true;
}

// Selection -------------------------------------------------------------------------------------

void InventorySlot::Select() {
  if (!item) return;
  if (isSelected) return UnSelect();
  RunScript(SelectRoutine(item.get()));
}

engine::Task<> InventorySlot::SelectRoutine(InventoryItem* selected) {
  // Comes before the buttons are shown below: the drop and place buttons are shared by all slots,
  // and a previous slot whose list ends at once hides them here. This slot is not selected yet, so
  // its own UnSelect does nothing.
  inventory->UnSelectSlots(nullptr);
  inventory->PlaySlotAudio();
  // Painted before the wait, so the slot answers at once even when the list takes time; size,
  // buttons and isSelected follow when it ends.
  Paint(imageSlot, manager->colorSelected);
  Paint(imageShortcut, manager->colorSelected);
  // The temporary Args lives until this whole expression is done, so it outlasts the wait.
  co_await ItemActionsList::RunOnSelected(selected, scripting::Args(&object()));
  if (selected->m_PlaceAble) Show(manager->btnTogglePlaceObject, true);
  if (selected->m_CanDrop) Show(manager->btnDropItem, true);
  Show(itemName, true);
  if (textShortcut && textShortcut->object().parent()) textShortcut->object().parent()->SetActive(false);
  transform().SetLocalScale(engine::Vec3(kSelectedScale));
  // Last on purpose of order: until here GetSelectedSlot does not return this slot, so the item
  // keys do not act on it while the list runs.
  isSelected = true;
}

void InventorySlot::UnSelect() {
  if (!item || !isSelected) return;
  // Passes the item along because RemoveItem clears the slot's own reference right after this
  // call, possibly before the routine has ended.
  RunScript(UnSelectRoutine(item.get()));
}

engine::Task<> InventorySlot::UnSelectRoutine(InventoryItem* unselected) {
  co_await ItemActionsList::RunOnUnSelected(unselected, scripting::Args(&object()));
  // The item being unselected decides, so the placer goes off even when the slot was emptied
  // while the list ran.
  if (unselected->m_PlaceAble) inventory->DisableObjectPlacer();
  Show(manager->btnTogglePlaceObject, false);
  Show(manager->btnDropItem, false);
  Show(itemName, false);
  if (textShortcut && textShortcut->object().parent()) textShortcut->object().parent()->SetActive(true);
  Paint(imageSlot, manager->colorDefault);
  Paint(imageShortcut, manager->colorDefault);
  transform().SetLocalScale(engine::Vec3(1));
  isSelected = false;
}

// Use, drop and place ---------------------------------------------------------------------------

void InventorySlot::UseItem() {
  const scripting::Args args(&object());
  // isUsing covers the time the on-use list runs, so a second press cannot start the list twice
  // for one item.
  if (!item || !isSelected || isUsing()) return;
  if (!ItemActionsList::RunCanUse(item.get(), args)) return;
  // DropItem refuses while a use runs, so its button goes away for that time.
  Show(manager->btnDropItem, false);
  // holding_ is copied at this moment; UseRoutine compares the copy with the live count when the
  // list ends.
  RunScript(UseRoutine(item.get(), holding_));
}

engine::Task<> InventorySlot::UseRoutine(InventoryItem* used, int holding) {
  // Set before the wait, so isUsing is already true while the list runs.
  using_ = used;
  try {
    co_await ItemActionsList::RunOnUse(used, scripting::Args(&object()));
  } catch (...) {
    using_ = nullptr;  // a failed list leaves the item, usable again
    throw;
  }
  using_ = nullptr;
  // Consumed only when the slot still holds the very item that was used.
  if (holding_ == holding) RemoveItem();
}

void InventorySlot::DropItem() {
  if (!item || !item->m_CanDrop || isUsing()) return;
  const engine::Transform& at = *inventory->m_DropPosition;
  engine::Transform* parent = inventory->m_SpawnParent.get();
  engine::SceneObject& dropped =
      engine::Instantiate(world(), *item->m_Prefab, at.position(), engine::Quat(1, 0, 0, 0), parent);
  // Without a body on its root the object just appears there.
  if (auto* body = dropped.GetComponent<engine::Rigidbody>()) {
    body->isKinematic = false;
    // The kinematic flag is cleared and applied before the velocity is given, so the throw goes to
    // a body that physics moves.
    body->ApplySettings();
    body->SetVelocity(at.forward() * kThrowSpeed);
  }
  // This and the mark below read item, so both must come before RemoveItem clears it.
  if (auto* reflection = dropped.GetComponentInChildren<InventoryItemReflection>()) reflection->item = item;
  MadeObjects::Mark(dropped, *item->m_Prefab);
  RemoveItem();
}

// A toggle: the first call hands the item's build object to the placer and switches it on, the
// next switches it off.
void InventorySlot::SetPlaceObject() {
  if (!item || !item->m_PlaceAble) return;
  if (inventory->IsObjectPlacerActive()) inventory->DisableObjectPlacer();
  else inventory->EnableObjectPlacer(item->m_BuildObject.get());
}

void InventorySlot::PlaceCurrentObject() {
  if (!item || !item->m_PlaceAble) return;
  // Emptying a selected slot also unselects it, and unselecting a placeable item turns the placer
  // off, so placing ends after one object.
  if (inventory->PlaceObject(item.get())) RemoveItem();
}

}  // namespace Korvani
