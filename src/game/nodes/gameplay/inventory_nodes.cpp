/*
 * Puts an item into the hotbar when a script list runs one of its nodes, with the sound, the
 * destroy and the notices that go with it. Both Run methods take the managers, settle which item
 * is meant (a set asset, or the one found through a scene object) and hand the rest to PickUp, so
 * a change there reaches both nodes. Nothing is awaited: the whole pick-up happens inside the call
 * to Run.
 */
#include "game/nodes/gameplay/inventory_nodes.h"

#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/core/translation.h"
#include "game/inventory/inventory_slot.h"
#include "kits/scripting/caption.h"

namespace {

using Korvani::GameManager;
using Korvani::Inventory;

// Steps 2 to 4 of a pick-up, once the managers are taken. A full hotbar needs no item; an unset
// one ends the run before its slot is touched.
void PickUp(Inventory& inventory, GameManager& manager, const engine::AssetRef<Korvani::InventoryItem>& picked,
            const audio::AudioClip* clip, const scripting::SoundEffectConfig& config,
            const scripting::ObjectField& destroy, const scripting::Args& args) {
  Korvani::InventorySlot* slot = inventory.GetEmptySlot();
  if (!slot) {
    const std::string full = Translation::Instance().GetTranslationText(inventory.notifInventoryFull);
    return manager.ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::InGame, full,
                                    notice_text::kNotifications, nullptr, 0);
  }
  Korvani::InventoryItem* item = &*picked;
  slot->AddItem(item);
  scripting::PlaySoundEffect(clip, config, args);
  // Inside this if, picked is the scene object and hides the parameter of the same name; the
  // notice below works from item, taken earlier. With no object to destroy the pick-up simply goes
  // on.
  if (engine::SceneObject* picked = destroy.Get(args)) picked->world().Destroy(*picked);
  const std::string name = Translation::Instance().GetTranslationText(item->m_Names);
  manager.ShowNotification(GameManager::NotificationType::Netral, GameManager::NotificationMode::Side, name, "",
                           item->m_Icon.get(), 0);
}

// Holds only what the two nodes share in the catalogue; title and category stay with each
// Describe.
void DescribePickUp(engine::CatalogueInfo& c) {
  c.icon = "item";
  c.iconColor = "yellow";
  c.keywords = {"Add Item", "Item", "Inventory", "Korvani"};
}

}  // namespace

engine::Task<> InventoryAddItem::Run(scripting::Args args) {
  Inventory& inventory = Inventory::Instance();
  GameManager& manager = GameManager::Instance();
  PickUp(inventory, manager, m_Item, m_AudioClip.get(), m_Config, m_DestroyObject, args);
  return engine::Completed();
}

std::optional<std::string> InventoryAddItem::Caption() const { return scripting::Compose("Add {0} ", m_Item); }

void InventoryAddItem::Describe(engine::TypeBuilder<InventoryAddItem>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Add Item";
  c.category = "Korvani/Inventory/Add Item";
  DescribePickUp(c);
}

engine::Task<> InventoryAddItemFromReflection::Run(scripting::Args args) {
  Inventory& inventory = Inventory::Instance();
  GameManager& manager = GameManager::Instance();
  // The managers come first, so a missing one is reported before a missing reflection. A
  // reflection whose item is unset passes this check and comes up in PickUp, once a slot is free.
  auto* reflection = m_Reflection.GetComponent<Korvani::InventoryItemReflection>(args);
  if (!reflection)
    throw engine::MissingReferenceError("Add Item From Reflection: " + m_Reflection.Describe() +
                                        " has no InventoryItemReflection");
  // PickUp reads the name and icon after the destroy. It gets them through item_, not through the
  // reflection, which may sit on the destroyed object.
  item_ = reflection->item;
  PickUp(inventory, manager, item_, m_AudioClip.get(), m_Config, m_DestroyObject, args);
  return engine::Completed();
}

void InventoryAddItemFromReflection::Describe(engine::TypeBuilder<InventoryAddItemFromReflection>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Add Item From Reflection";
  c.category = "Korvani/Inventory/Add Item From Reflection";
  DescribePickUp(c);
}
