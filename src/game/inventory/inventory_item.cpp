/*
 * Derives an item's use and place flags, gives its rarity colour, and tests or runs its script
 * lists. A static call such as RunOnUse takes the item's list record, has a getter copy that
 * list's kept template under the running object, and checks or runs the copy. The definition is
 * shared, so the flags and templates written here are seen by every slot holding the item. Init
 * must have run before the flags mean anything; slots call it when an item is added or restored.
 */
#include "game/inventory/inventory_item.h"

#include "game/core/game_manager.h"

namespace Korvani {

// The definition ------------------------------------------------------------------------------

void InventoryItem::Init() {
  // Useable gives true and false, Placeable false and true, Generic and Fuel false twice. Neither
  // flag is among the fields listed for content, so both are false until this runs; running it
  // again gives the same result.
  m_ItemActionsList.m_CanUse = m_ItemFunction == Inventory::ItemFunction::Useable;
  m_PlaceAble = m_ItemFunction == Inventory::ItemFunction::Placeable;
}

engine::Color InventoryItem::GetColor() const {
  constexpr float kAlpha = 0.35f;
  // Keeps red, green and blue and replaces the alpha, so an alpha set on the manager's colours has
  // no effect here.
  const auto faded = [](engine::Color c) { return engine::Color{c.r, c.g, c.b, kAlpha}; };
  switch (m_ItemType) {
    case Inventory::ItemType::Common: return faded(GameManager::Instance().colorCommon);
    case Inventory::ItemType::Rare: return faded(GameManager::Instance().colorRare);
    case Inventory::ItemType::Epic: return faded(GameManager::Instance().colorEpic);
    case Inventory::ItemType::Legendary: return faded(GameManager::Instance().colorLegendary);
  }
  return {1, 1, 1, kAlpha};
}

// The scripts ---------------------------------------------------------------------------------

namespace {

// The runner of a fresh copy, from the list's template, built again when its scene took it.
template <class Runner, class List>
Runner& CopyOf(engine::Ref<Runner>& templ, const List& list, engine::World& world, engine::Transform* parent) {
  // templ refers to the list's own member, so a template built here is kept for the next call.
  if (!templ) templ = scripting::MakeTemplate(world, list);
  return scripting::MakeRunner(*templ, parent);
}

// Without a running object the copy is made with no parent.
engine::Transform* ParentOf(const scripting::Args& args) { return args.self ? &args.self->transform() : nullptr; }

}  // namespace

// Each getter pairs a list with its own template member. Two instruction lists sharing one member
// would both run whichever list was built first.
scripting::ConditionsRunner& ItemActionsList::ConditionsCanUse(engine::Transform* parent) {
  return CopyOf(m_TemplateConditionsCanUse, m_ConditionsCanUse, engine::World::Current(), parent);
}
scripting::InstructionsRunner& ItemActionsList::InstructionsOnUse(engine::Transform* parent) {
  return CopyOf(m_TemplateInstructionsOnUse, m_InstructionsOnUse, engine::World::Current(), parent);
}
scripting::InstructionsRunner& ItemActionsList::InstructionsOnSelected(engine::Transform* parent) {
  return CopyOf(m_TemplateInstructionsOnSelected, m_InstructionsOnSelected, engine::World::Current(), parent);
}
scripting::InstructionsRunner& ItemActionsList::InstructionsOnUnSelected(engine::Transform* parent) {
  return CopyOf(m_TemplateInstructionsOnUnSelect, m_InstructionsOnUnSelect, engine::World::Current(), parent);
}

bool ItemActionsList::RunCanUse(InventoryItem* item, const scripting::Args& args) {
  return RunCanUse(item, args, true);
}

bool ItemActionsList::RunCanUse(InventoryItem* item, const scripting::Args& args, bool isLeaf) {
  // Tested before the getter is called, so an item that may not be used costs no copy. Passing
  // isLeaf as false skips both tests and leaves the conditions alone to decide.
  if (isLeaf && (!args.self || !engine::AssetRef<InventoryItem>(item)->m_ItemActionsList.m_CanUse)) return false;
  return engine::AssetRef<InventoryItem>(item)->m_ItemActionsList.ConditionsCanUse(ParentOf(args)).Check(args);
}

// The list run copies the record before its first wait, so the run is the item's of the moment
// of the call.
engine::Task<> ItemActionsList::RunOnUse(InventoryItem* item, const scripting::Args& args) {
  return engine::AssetRef<InventoryItem>(item)->m_ItemActionsList.InstructionsOnUse(ParentOf(args)).Run(args);
}
engine::Task<> ItemActionsList::RunOnSelected(InventoryItem* item, const scripting::Args& args) {
  return engine::AssetRef<InventoryItem>(item)->m_ItemActionsList.InstructionsOnSelected(ParentOf(args)).Run(args);
}
engine::Task<> ItemActionsList::RunOnUnSelected(InventoryItem* item, const scripting::Args& args) {
  return engine::AssetRef<InventoryItem>(item)->m_ItemActionsList.InstructionsOnUnSelected(ParentOf(args)).Run(args);
}

}  // namespace Korvani
