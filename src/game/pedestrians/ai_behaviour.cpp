#include "game/pedestrians/ai_behaviour.h"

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

void AIBehaviour::Describe(engine::TypeBuilder<AIBehaviour>& type) { type.Operation("Wander", &AIBehaviour::Wander); }
void AIBehaviour::StartWander(bool) {}
void AIBehaviour::MoveCharacterTo(engine::Transform&) {}
void AIBehaviour::MoveCharacterTo(engine::Vec3) {}
engine::Task<> AIBehaviour::IsArrived() { co_return; }
void AIBehaviour::SetDestination(AIDestination*) {}
void AIBehaviour::SetNewDestination(AIDestination*) {}
void AIBehaviour::StopMovement() {}
void AIBehaviour::ResetBehaviour() {}
float AIBehaviour::GetRandomWanderTime() { return 0; }
void AIBehaviour::SetActiveAgent(bool) {}
void AIBehaviour::DestroySelf() {}
void AIBehaviour::AIBuyItem(Shop*) {}
void AIBehaviour::AIBuyItemWithoutDestination(Shop*) {}
void AIBehaviour::RunActivityTimeOut() {}
void AIBehaviour::Wander() {}
AIDestination* AIBehaviour::lastDestinationPoint() const { return nullptr; }
void AIBehaviour::OnCreate() {}
void AIBehaviour::OnEnable() {}
void AIBehaviour::OnDisable() {}

}  // namespace Korvani
