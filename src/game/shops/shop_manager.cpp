#include "game/shops/shop_manager.h"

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

void ShopManager::Describe(engine::TypeBuilder<ShopManager>& type) { type.Operation("Load", &ShopManager::Load); }

void ShopManager::ShowShopInterface(Shop*) {}
void ShopManager::ShowCurrentShop(bool) {}
void ShopManager::SetShopData() {}
void ShopManager::InitList() {}
void ShopManager::SetItemList(int) {}
void ShopManager::ShowItemList(int) {}
void ShopManager::ClearItemList() {}
void ShopManager::UpdateCartList() {}
void ShopManager::ClearCartList() {}
void ShopManager::ShowJobInterface(Shop*) {}
void ShopManager::ShowCurrentSelectedJob(bool) {}
void ShopManager::SetJobData() {}
void ShopManager::ClearRequireList() {}
void ShopManager::ApplyFromBroker(Shop*) {}
void ShopManager::Load() {}
void ShopManager::OnCreate() {}
void ShopManager::OnDisable() {}
void ShopManager::OnDestroy() {}

void ShopItemInterface::InitItemData(InventoryItem*) {}
void ShopItemInterface::InitItemCart(InventoryItem*, int) {}

void ShopDataText::InitComponents() {}
void ShopDataText::SetShopData() {}
void ShopDataText::OnCreate() {}
void ShopDataText::OnEnable() {}

}  // namespace Korvani
