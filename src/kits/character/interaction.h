#pragma once
// Interaction focus: which nearby object a character would interact with. An object becomes a
// candidate by carrying an InteractionTracker; the character's InteractionFocus picks, every
// frame, the nearest enabled tracker on an active object within its reach and in front of it.
//
// The tracker also tells whether an interaction with its object is under way: Interact starts
// its onInteract list with the character as target, and the tracker counts the run until it
// ends, however it ends.

#include <cstdint>

#include "engine/scene/component.h"
#include "kits/scripting/lists.h"

namespace character {

class InteractionTracker : public engine::Component {
  KORVANI_TYPE(InteractionTracker, engine::Component, onInteract)

 public:
  scripting::InstructionList onInteract;

  // Whether a run of onInteract has started and not ended.
  bool IsInteracting() const { return running_ > 0; }
  // Starts a run with this object as running object and who as target; not waited for.
  void Interact(engine::SceneObject* who);

 private:
  engine::Task<> Run(scripting::Args args);
  int running_ = 0;
};

class InteractionFocus : public engine::Component {
  KORVANI_TYPE(InteractionFocus, engine::Component, reach, viewAngle)

 public:
  float reach = 2.5f;     // metres from this object's pivot to the tracker's, across the ground
  float viewAngle = 200;  // degrees, the whole cone about the forward axis; 360 takes every side

  // The tracker in focus as of this frame, or none. Chosen at the first ask in a frame, from the
  // poses the physics steps left, so a hotspot that asks before this object's OnUpdate sees the
  // same focus as one that asks after it: the answer must not hang on the order of the scene.
  InteractionTracker* Target() const;
  // Interacts with the tracker in focus, if any.
  void Interact();

  static void Describe(engine::TypeBuilder<InteractionFocus>& type);

 protected:
  void OnUpdate() override;
  void OnDisable() override { target_ = nullptr, chosenIn_ = kNever; }

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  void Choose() const;
  mutable engine::Ref<InteractionTracker> target_;
  mutable std::uint64_t chosenIn_ = kNever;  // the frame count target_ was chosen in
};

}  // namespace character
