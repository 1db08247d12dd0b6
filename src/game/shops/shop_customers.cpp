// The shop's customers: its stand points, the order at the counter and its pay. Taxi rides
// are in shop_taxi.cpp.

#include "engine/base/log.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "game/shops/shop.h"

namespace Korvani {

// Rebuilds the list of stand points from the group's children and ties each to this shop. A
// point's index is its place among the children, which matches its place in aIDestinations only
// while every child has an AIDestination.
void Shop::InitAIDestinations() {
  if (!groupAIDestination) return;
  aIDestinations.clear();
  const auto& children = groupAIDestination->transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* point = children[i]->object().GetComponent<AIDestination>();
    if (!point) continue;  // a content fault: every child is a stand point
    point->index = static_cast<int>(i);
    point->shopDestination = this;
    point->ResetDestinationData(false);
    if (point->travelDestination) point->travelDestination->shop = this;
    aIDestinations.emplace_back(point);
  }
}

// Only the Default type can be looked up by index; another type or an index outside the list gives
// null.
AIDestination* Shop::GetAIDestination(int idx, AIDestination::DestinationType destinationType) const {
  if (destinationType != AIDestination::DestinationType::Default) return nullptr;
  if (idx < 0 || static_cast<std::size_t>(idx) >= aIDestinations.size()) return nullptr;
  return aIDestinations[static_cast<std::size_t>(idx)].get();
}

// Returns the first free point in list order, and none while the shop is closed. A point must be
// both marked empty and without a character. Nothing is reserved here, so a second call can return
// the same point.
AIDestination* Shop::GetEmptyDestination(AIDestination::DestinationType destinationType) const {
  if (!isShopOpen) return nullptr;
  for (const auto& point : aIDestinations)
    if (point && point->isEmpty && !point->aiCharacter && point->type == destinationType) return point.get();
  return nullptr;
}

void Shop::PedOrdering(AIBehaviour* behaviour) {
  if (!behaviour) return;
  // Orders are taken only while the player works here, and a taxi shop with a passenger aboard
  // takes no further one.
  if (!isWorkHere || (jobType == ShopManager::JobType::Taxi && aIPassenger)) return behaviour->RunActivityTimeOut();
  // Content faults: the customer leaves unserved, rather than stand there for good.
  if (m_AllItems.empty()) {
    engine::log::Error("Shop \"{}\" ({}): a customer came to order but the shop sells nothing", m_ShopName,
                       object().Path());
    return behaviour->RunActivityTimeOut();
  }
  if (!behaviour->aIInterface) {
    engine::log::Error("Shop \"{}\": the customer {} has no AIInterface to order with", m_ShopName,
                       behaviour->object().Path());
    return behaviour->RunActivityTimeOut();
  }
  const int k = world().random().Range(0, static_cast<int>(m_AllItems.size()));
  InventoryItem* item = m_AllItems[static_cast<std::size_t>(k)].get();
  // The order is shown right away, while the goods themselves appear only after the spawn delay.
  // For an item without a prefab, ordered is null and is passed on as such.
  engine::SceneObject* ordered = SpawnOrderItem(item);
  behaviour->aIInterface->ShowOrderInterface(behaviour->aIDestination.get(), item, this, ordered, buyerTimeOut);
}

// What this does depends on the salary system: PaidPerItem pays sallaryPerItem at once, the three
// FromTotalItem systems add it to totalGoldSallary for their payday, and the others pay nothing
// here.
void Shop::PayBuyedItem() { PayAndCalculateSallary(); }

}  // namespace Korvani
