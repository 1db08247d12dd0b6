#pragma once
// A collider of the rider that crashes the bike when something it is not meant to ignore
// comes into it: anything solid but an object tagged dontCollideWithTag or a part of the bike
// itself (the rider's own limbs included). Without a ragdoll it turns solid while touched, so the rider is not pushed
// through; with one the ragdoll decides.

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Tarsel {

class BikeController;
class RagdollManager;

class TriggerToCollider : public engine::Component {
  KORVANI_TYPE(TriggerToCollider, engine::Component, dontCollideWithTag)
  static void Describe(engine::TypeBuilder<TriggerToCollider>&) {}

 public:
  std::string dontCollideWithTag = "Player";
  engine::Ref<BikeController> rbScript;
  engine::Ref<RagdollManager> ragdollManager;
  engine::Ref<engine::Collider> theCollider;

 protected:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Tarsel
