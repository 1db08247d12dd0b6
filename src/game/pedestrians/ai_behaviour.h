#pragma once
// The mover of every pedestrian, passer-by and customer alike: it walks its object over the
// navigation mesh with the object's agent, plays walk and idle clips on the object's animation
// players, wanders between random targets while it has nothing else to do, walks to a shop's
// stand point when sent there and hands over to that point's lists once it stands on it.
//
// Idle waits are whole seconds: a random value in idleTime rounded half to even.

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/component.h"

namespace Korvani {

class AIDestination;
class AIInterface;
class Shop;

struct AnimationData {
  std::string animation;  // clip name
  float agentSpeed = 0;   // m/s while it plays
  KORVANI_RECORD(AnimationData, animation, agentSpeed)
};

class AIBehaviour : public engine::Component {
 public:
  engine::Vec2 idleTime{1, 5};  // seconds, the range of every idle wait
  float stopDistance = 0;       // metres of path left that count as arrived
  float timeToStop = 10;        // seconds near but not at the target before a move gives up
  float distanceToStop = 10;    // metres of path left that count as near
  bool waypointSystem = true;   // wander to spawner points (true) or to mesh points nearby
  float wanderRadius = 25;      // metres, for mesh targets
  bool showGizmoz = false;      // editor drawing only
  std::vector<AnimationData> animIdle;
  std::vector<AnimationData> animWalk;
  bool canWandering = false;
  bool isMovementComplete = false;
  bool isOrderSomething = false;
  engine::Ref<engine::NavAgent> character;
  engine::Ref<AIDestination> aIDestination;
  engine::Ref<AIInterface> aIInterface;
  KORVANI_TYPE(AIBehaviour, engine::Component, idleTime, stopDistance, timeToStop, distanceToStop, waypointSystem,
               wanderRadius, showGizmoz, animIdle, animWalk, canWandering, isMovementComplete, isOrderSomething,
               character, aIDestination, aIInterface)
  static void Describe(engine::TypeBuilder<AIBehaviour>& type);

  void StartWander(bool idle);
  void MoveCharacterTo(engine::Transform& destination);
  void MoveCharacterTo(engine::Vec3 destination);
  // Completes once isMovementComplete is true: checked at once, then every 500 ms of real time.
  engine::Task<> IsArrived();
  void SetDestination(AIDestination* point);
  void SetNewDestination(AIDestination* point);
  void StopMovement();
  void ResetBehaviour();
  float GetRandomWanderTime();
  void SetActiveAgent(bool state);
  void SetOrderSomething(bool state) { isOrderSomething = state; }
  // Stops every routine of the mover and returns the object to the pool at once. It frees its
  // stand point, drops any open order and leaves the spawner's list, so that it comes back
  // from the pool fresh.
  void DestroySelf();
  void AIBuyItem(Shop* shop);
  void AIBuyItemWithoutDestination(Shop* shop);
  void RunActivityTimeOut();

  // Public for the delayed call by name.
  void Wander();

  AIDestination* lastDestinationPoint() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init();
  engine::Task<> WanderSystem();
  engine::Task<> OnReachAction();
  engine::Task<> WaitUntilArrived();
  engine::Task<> AIActivityTimeOut(float timeout);
  float RandomFloat(float start, float end);
  void PlayRandom(const std::vector<AnimationData>& choices);
  void GiveUp();                    // a move that stayed near but never arrived
  void GoTo(AIDestination* point);  // binds to the point and walks there
  void ForgetEverything();          // before going back to the pool

  engine::Ref<engine::ClipBlender> animator;   // first kind: cross-fades
  engine::Ref<engine::ClipPlayer> frameloom;   // second kind: plays at a speed
  engine::Ref<AIDestination> lastDestination;  // never cleared
};

}  // namespace Korvani
