/*
 * Drives a pedestrian as a chain of routines that meet at the flag isMovementComplete.
 * MoveCharacterTo clears the flag and starts WaitUntilArrived, which sets it on arrival or through
 * GiveUp; WanderSystem and OnReachAction wait for it and choose what comes next. canWandering
 * decides whether a due Wander may act, while aIDestination and isOrderSomething hold the current
 * stand point and order. DestroySelf undoes all of this before the object returns to the pool.
 */
#include "game/pedestrians/ai_behaviour.h"

#include "engine/base/rounding.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/pool.h"
#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

namespace {
constexpr double kWanderSoon = 0.1;      // seconds before a wander without an idle wait
constexpr double kArrivalPoll = 0.5;     // real seconds between IsArrived checks
constexpr int kWanderAreaMask = 1 << 0;  // plain walkable ground only
}  // namespace

// The delayed calls find the method by this name, so it must match the string given to CallLater
// and CancelCalls.
void AIBehaviour::Describe(engine::TypeBuilder<AIBehaviour>& type) { type.Operation("Wander", &AIBehaviour::Wander); }

// Life cycle ------------------------------------------------------------------------------------

void AIBehaviour::OnCreate() {
  Init();
  StartWander(true);
}

// Runs again at creation (made active) and at every spawn from the pool.
void AIBehaviour::OnEnable() {
  Init();
  StartWander(true);
}

// The routines go; a Wander already scheduled stays scheduled.
void AIBehaviour::OnDisable() { StopAllRoutines(); }

// Safe to repeat, as it only looks things up again. The animation players are sought on the object
// first, then among its children, inactive ones included. Registering at each enable puts a
// pedestrian back on the spawner's list after DestroySelf took it off.
void AIBehaviour::Init() {
  character = GetComponent<engine::NavAgent>();
  aIInterface = GetComponent<AIInterface>();
  animator = GetComponent<engine::ClipBlender>();
  if (!animator) animator = object().GetComponentInChildren<engine::ClipBlender>(engine::Search::IncludeInactive);
  frameloom = GetComponent<engine::ClipPlayer>();
  if (!frameloom) frameloom = object().GetComponentInChildren<engine::ClipPlayer>(engine::Search::IncludeInactive);
  if (PedestrianSpawnManager::HasReference()) PedestrianSpawnManager::Instance().RegisterPed(object());
}

// Wandering -------------------------------------------------------------------------------------

void AIBehaviour::StartWander(bool idle) {
  canWandering = true;
  CallLater("Wander", idle ? static_cast<double>(GetRandomWanderTime()) : kWanderSoon);
}

void AIBehaviour::Wander() {
  // Checked when the call comes due, not when it was scheduled: the pedestrian may have been sent
  // to a stand point or begun an order meanwhile.
  if (!canWandering) return;
  if (aIInterface) aIInterface->HideBuyerInterface();
  if (waypointSystem) {
    engine::Transform* point = PedestrianSpawnManager::Instance().GetRandomSpawnAndWaypointTransform(false);
    if (!point) return CallLater("Wander", GetRandomWanderTime());  // a scene without spawner points
    MoveCharacterTo(*point);
  } else {
    // The drawn point lies up to wanderRadius away and the mesh point up to wanderRadius from
    // that, so with 25 the target can be as far as 50 metres off.
    const engine::Vec3 around = transform().position() + world().random().InsideUnitSphere() * wanderRadius;
    const auto hit = engine::Navigation::Of(world()).SamplePosition(around, wanderRadius, kWanderAreaMask);
    // No mesh within reach of the drawn point: try another after an idle wait rather than walk
    // to a point off the mesh, which would read as arrived at once.
    if (!hit) return CallLater("Wander", GetRandomWanderTime());
    MoveCharacterTo(hit->position);
  }
  if (object().activeInHierarchy()) StartRoutine(WanderSystem());
}

// One round of wandering. The closing call to Wander starts the next round, and the chain ends
// when Wander finds canWandering false.
engine::Task<> AIBehaviour::WanderSystem() {
  co_await engine::wait::Until{[this] { return isMovementComplete; }};
  const float idle = GetRandomWanderTime();
  co_await engine::wait::Seconds{idle};
  Wander();
}

float AIBehaviour::GetRandomWanderTime() { return RandomFloat(idleTime.x, idleTime.y); }

float AIBehaviour::RandomFloat(float start, float end) {
  // With the range 1 to 5, a draw of 2.5 becomes 2 and one of 3.5 becomes 4.
  return engine::RoundHalfEven(world().random().Range(start, end));
}

// Moving ----------------------------------------------------------------------------------------

void AIBehaviour::MoveCharacterTo(engine::Transform& destination) { MoveCharacterTo(destination.position()); }

void AIBehaviour::MoveCharacterTo(engine::Vec3 destination) {
  // Cleared before anything else, so that a routine started after this call cannot take the end of
  // the previous move for the end of this one.
  isMovementComplete = false;
  engine::NavAgent* agent = character.get();
  if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;  // never completes by itself
  // StopMovement leaves the agent stopped, and a new destination alone is not relied on to release
  // it.
  agent->SetStopped(false);
  agent->SetDestination(destination);
  agent->updateRotation = true;
  PlayRandom(animWalk);
  if (object().activeInHierarchy()) StartRoutine(WaitUntilArrived());
}

// Checks once per frame. With the defaults, an agent held up 3 metres short of its target gives up
// after 10 seconds in all, since 3 is below distanceToStop but above stopDistance. The time adds
// up over the whole move. An agent that is lost, disabled or off the mesh ends the wait as if it
// had arrived.
engine::Task<> AIBehaviour::WaitUntilArrived() {
  float nearFor = 0;  // seconds spent within distanceToStop without arriving
  for (;;) {
    engine::NavAgent* agent = character.get();
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) break;
    // Only near the end does the exact figure matter: farther off it is some figure above both.
    const float left = agent->remainingDistanceWithin(std::max(stopDistance, distanceToStop));
    // While the path is still being worked out, the distance says nothing about arrival.
    if (!agent->pathPending() && left <= stopDistance) break;
    if (left < distanceToStop) nearFor += world().deltaTime();
    if (nearFor >= timeToStop) {
      GiveUp();
      co_return;
    }
    co_await engine::wait::NextFrame{};
  }
  PlayRandom(animIdle);
  isMovementComplete = true;
}

// The point is unbound before it is told and before the flag is set, so OnReachAction wakes to
// find no point and goes back to wandering instead of running the point's arrival list. On a plain
// wander there is no point to tell.
void AIBehaviour::GiveUp() {
  AIDestination* point = aIDestination.get();
  aIDestination = nullptr;
  isOrderSomething = false;
  canWandering = true;
  StopMovement();
  if (point) point->CustomerGaveUp(this);
  isMovementComplete = true;
}

engine::Task<> AIBehaviour::IsArrived() {
  while (!isMovementComplete) co_await engine::wait::RealSeconds{kArrivalPoll};
}

// Leaves isMovementComplete alone, so halting does not by itself wake the routines that wait for
// arrival.
void AIBehaviour::StopMovement() {
  if (engine::NavAgent* agent = character.get()) agent->SetStopped(true);
  PlayRandom(animIdle);
}

void AIBehaviour::SetActiveAgent(bool state) {
  if (engine::NavAgent* agent = character.get()) agent->SetEnabled(state);
}

// The chosen entry also sets the agent's speed, so the clip decides how fast the pedestrian walks;
// a walk entry with agentSpeed 0 would hold it in place. Without clips or a player, the speed
// stays as it was.
void AIBehaviour::PlayRandom(const std::vector<AnimationData>& choices) {
  if (choices.empty() || (!animator && !frameloom)) return;
  const int pick = world().random().Range(0, static_cast<int>(choices.size()));
  const AnimationData& entry = choices[static_cast<std::size_t>(pick)];
  engine::NavAgent* agent = character.get();
  if (animator) {
    animator->CrossFade(entry.animation);
    if (agent) agent->speed = entry.agentSpeed;
  }
  if (frameloom) {
    frameloom->Play(entry.animation, 1);
    if (agent) agent->speed = entry.agentSpeed;
  }
}

// Stand points ----------------------------------------------------------------------------------

void AIBehaviour::SetDestination(AIDestination* point) {
  // Refuses while a point is bound or an order is open, and never sends the pedestrian straight
  // back to the point it last went to.
  if (aIDestination || point == lastDestination.get() || isOrderSomething) return;
  GoTo(point);
}

void AIBehaviour::SetNewDestination(AIDestination* point) {
  // Unlike SetDestination, this may replace a bound point and ignores an open order, but it
  // refuses a point that already has a character.
  if (point == lastDestination.get() || (point && point->aiCharacter)) return;
  GoTo(point);
}

void AIBehaviour::GoTo(AIDestination* point) {
  if (!point) return;
  // Must precede the move, because MoveCharacterTo returns early on a disabled agent.
  // OnReachAction starts last, once the move has cleared the flag it waits for.
  SetActiveAgent(true);
  canWandering = false;
  aIDestination = point;
  lastDestination = point;
  point->SetData(this);
  MoveCharacterTo(point->transform());
  if (object().activeInHierarchy()) StartRoutine(OnReachAction());
}

engine::Task<> AIBehaviour::OnReachAction() {
  co_await engine::wait::Until{[this] { return isMovementComplete; }};
  // Read only after the wait, as the point may have been dropped on the way.
  if (AIDestination* point = aIDestination.get()) {
    point->OnReachActionsRun();
    co_return;
  }
  const float idle = GetRandomWanderTime();
  co_await engine::wait::Seconds{idle};
  Wander();
}

AIDestination* AIBehaviour::lastDestinationPoint() const { return lastDestination.get(); }

// Keeps lastDestination, so SetDestination still turns down the point just left.
void AIBehaviour::ResetBehaviour() {
  aIDestination = nullptr;
  isOrderSomething = false;
  canWandering = true;
}

// Orders ----------------------------------------------------------------------------------------

void AIBehaviour::AIBuyItem(Shop* shop) {
  // The order flag makes repeated calls harmless: only the first reaches the shop until the flag
  // is cleared.
  if (isOrderSomething || !shop) return;
  shop->PedOrdering(this);
  isOrderSomething = true;
  canWandering = false;
}

void AIBehaviour::AIBuyItemWithoutDestination(Shop* shop) {
  // For a pedestrian bound to no stand point; it is halted where it is, as no arrival will do so.
  if (aIDestination || isOrderSomething || !shop) return;
  shop->PedOrdering(this);
  StopMovement();
  isOrderSomething = true;
  canWandering = false;
}

void AIBehaviour::RunActivityTimeOut() {
  if (!object().activeInHierarchy()) return;
  StartRoutine(AIActivityTimeOut(GetRandomWanderTime()));
}

engine::Task<> AIBehaviour::AIActivityTimeOut(float timeout) {
  co_await engine::wait::Seconds{timeout};
  // Decided after the wait: a pedestrian still at a point leaves through that point's finish list,
  // any other wanders again.
  if (AIDestination* point = aIDestination.get()) {
    point->OnFinishActionsRun();
    co_return;
  }
  StartWander(true);
  ResetBehaviour();
}

// Despawning ------------------------------------------------------------------------------------

void AIBehaviour::DestroySelf() {
  // Routines stop first so that none resumes on half-cleared state, and the despawn comes last
  // because the steps before it still use the object.
  StopAllRoutines();
  ForgetEverything();
  if (PedestrianSpawnManager::HasReference()) PedestrianSpawnManager::Instance().Forget(object());
  engine::ObjectPool::Of(world()).Despawn(object());
}

// A pedestrian back in the pool holds no stand point and no order: its point would otherwise
// stay booked for somebody who is gone, and the next spawn would come back mid-order.
void AIBehaviour::ForgetEverything() {
  // Stopping the routines does not cancel a scheduled Wander, which could otherwise come due after
  // the next spawn.
  CancelCalls("Wander");
  // The point is released only if it still names this pedestrian, so another one's booking is left
  // alone.
  if (AIDestination* point = aIDestination.get())
    if (point->currentBehaviour.get() == this) point->ResetDestinationData(true);
  if (aIInterface) aIInterface->CancelOrder();
  aIDestination = nullptr;
  lastDestination = nullptr;
  isOrderSomething = false;
  isMovementComplete = false;
  canWandering = false;
  // Drops the old path, so the agent does not resume it at the next spawn.
  if (engine::NavAgent* agent = character.get()) agent->ResetPath();
}

}  // namespace Korvani
