#pragma once
// The base of every behaviour on a scene object. The world calls, in this order over a life:
// OnCreate, OnEnable, OnStart, then each frame OnPhysicsStep (per 0.02 s step), OnUpdate and
// OnLateUpdate, then OnImmediateGui (where the type has one), the trigger and collision calls, and at
// the end OnDisable and OnDestroy.
// OnDestroy comes only where OnCreate came. An exception thrown from a call ends that call
// only: it is logged with the object's path and the frame goes on.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/task.h"
#include "engine/scene/type_info.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Reflected, public Referable {
  KORVANI_ROOT_TYPE(Component)

 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  // A disabled component gets no frame calls; its object and routines go on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // A timed routine of this component: ends when the object is deactivated or destroyed.
  // Refused, with an error, while the object is inactive.
  RoutineId StartRoutine(Task<> routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  // A script run: outlives deactivation, ends with the component.
  RoutineId RunScript(Task<> run);

  // Calls one of this type's operations by name after delay seconds of game time, and then
  // every interval seconds when interval is above 0. Outlives deactivation.
  void CallLater(std::string operation, double delay);
  void CallRepeating(std::string operation, double delay, double interval);
  // Cancels the pending calls of an operation, or all of them when the name is empty.
  void CancelCalls(std::string_view operation = {});
  bool IsCallPending(std::string_view operation = {}) const;

  // Life-cycle state, for tests and tools.
  bool created() const { return created_; }
  bool started() const { return started_; }

  // The contact hooks as bits. A type that does not override one is passed over by the physics
  // reports after its first call reaches the default, as a frame hook is by its pass.
  enum ContactHook : std::uint8_t {
    kTriggerEnterHook = 1,
    kTriggerStayHook = 2,
    kTriggerExitHook = 4,
    kCollisionEnterHook = 8,
    kCollisionStayHook = 16,
    kCollisionExitHook = 32,
  };
  bool lacks(ContactHook hook) const { return lacksContact_ & hook; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The frame hooks. A type that does not override one is dropped from that pass after its first
  // call reaches these defaults, so an override must not call them.
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnPhysicsStep();
  // The immediate-mode interface's moment: once a frame after OnLateUpdate and before drawing,
  // headless too. Buttons and labels are asked for here (engine/ui/immediate_gui.h).
  virtual void OnImmediateGui();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The contact hooks; as with the frame hooks, an override must not call these defaults.
  virtual void OnTriggerEnter(Collider&);
  virtual void OnTriggerStay(Collider&);
  virtual void OnTriggerExit(Collider&);
  virtual void OnCollisionEnter(const Collision&);
  virtual void OnCollisionStay(const Collision&);
  virtual void OnCollisionExit(const Collision&);

 private:
  friend class World;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;  // OnCreate ran
  bool live_ = false;     // OnEnable ran and OnDisable has not since
  bool started_ = false;  // OnStart ran
  bool startQueued_ = false;
  std::uint8_t lacks_ = 0;         // frame hooks the type has no override of (World::Hook bits)
  std::uint8_t lacksContact_ = 0;  // contact hooks the same (ContactHook bits)
};

// "Path (Type)" of a component for messages; "(no object)" for none.
std::string DescribeComponent(const Component* component);

}  // namespace engine

#include "engine/scene/object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
}  // namespace engine
