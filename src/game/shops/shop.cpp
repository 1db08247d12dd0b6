#include "game/shops/shop.h"

#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

void Shop::Describe(engine::TypeBuilder<Shop>& type) { type.Operation("Load", &Shop::Load); }

void Shop::AddItemToCart(InventoryItem*, bool) {}
void Shop::RemoveCartItem(const InventoryItem*) {}
void Shop::UpdateShopData() {}
void Shop::PaymentSuccess() {}
void Shop::ClearCartData() {}
void Shop::SpawnItems(InventoryItem*) {}
void Shop::BuyItemWithCash(InventoryItem*) {}
engine::SceneObject* Shop::SpawnOrderItem(InventoryItem*) { return nullptr; }
void Shop::OpenShop() {}
void Shop::CloseShop() {}
void Shop::OpenShopInterface() {}
void Shop::OnDayChange() {}
void Shop::ResetWork() {}
double Shop::GetSallary() const { return 0; }
std::string Shop::GetSallaryString() const { return {}; }
void Shop::PayAndCalculateSallary() {}
void Shop::IncreaseLevelBySallary(double) {}
AIDestination* Shop::GetAIDestination(int, AIDestination::DestinationType) const { return nullptr; }
AIDestination* Shop::GetEmptyDestination(AIDestination::DestinationType) const { return nullptr; }
void Shop::PedOrdering(AIBehaviour*) {}
void Shop::PayBuyedItem() {}
void Shop::ClearPassenger(AIBehaviour*) {}
void Shop::Load() {}
void Shop::OnCreate() {}
void Shop::OnDisable() {}
void Shop::OnDestroy() {}

}  // namespace Korvani
