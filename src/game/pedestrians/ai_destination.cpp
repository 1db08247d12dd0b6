#include "game/pedestrians/ai_destination.h"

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

void AIDestination::Describe(engine::TypeBuilder<AIDestination>&) {}
void AIDestination::SetData(AIBehaviour*) {}
void AIDestination::ResetDestinationData(bool) {}
void AIDestination::OnReachActionsRun() {}
void AIDestination::OnFinishActionsRun() {}
void AIDestination::StopAllActions() {}
void AIDestination::StopOnReachActionsRun() {}
void AIDestination::StopOnFinishActionsRun() {}
void AIDestination::AIBuyItem() {}
void AIDestination::AIStartWander(bool) {}
void AIDestination::StartQueueDestination() {}
void AIDestination::FinishNextDestinationActions() {}
void AIDestination::GoToNextDestination() {}
void AIDestination::StartQueueOrder() {}
void AIDestination::GoToNewDestination(AIDestination*) {}
void AIDestination::SetActiveNavmeshFromAI(bool) {}

}  // namespace Korvani
