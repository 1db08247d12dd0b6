#include "game/pedestrians/ai_interface.h"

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

void AIInterface::ShowOrderInterface(AIDestination*, InventoryItem*, Shop*, engine::SceneObject*, float) {}
void AIInterface::GiveBuyedItem() {}
void AIInterface::CompleteOrderItem() {}
void AIInterface::ShowMoneyInterface(double) {}
void AIInterface::HideBuyerInterface() {}
void AIInterface::ResetAllData() {}
void AIInterface::OnCreate() {}

}  // namespace Korvani
