#pragma once
// The world: owns every scene object, runs the frame and the life cycle, keeps time, and holds
// the scheduler, the seeded generator and the services (physics, audio, navigation) that the
// host adds. A world runs without drawing, a window or a sound device; many worlds may follow
// one another in one process, with nothing carried over.
//
// A frame: input; physics steps of 0.02 s (OnPhysicsStep, simulate, contacts); OnUpdate; due
// calls and routines; animation; OnLateUpdate; OnImmediateGui; destruction. A long stall is clamped,
// not caught up.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace engine {

class AssetStore;

// A system that takes part in the frame. The hooks run in the frame's order.
class WorldService {
 public:
  virtual ~WorldService() = default;
  virtual void FrameStart(World&) {}                     // input
  virtual void PhysicsStep(World&, float /*step*/) {}    // after every OnPhysicsStep
  virtual void Animate(World&, float /*delta*/) {}       // after the routines
  virtual void GuiBegin(World&) {}                       // before the OnImmediateGui pass
  virtual void GuiEnd(World&) {}                         // after it
  virtual void FrameEnd(World&) {}                       // after destruction
  virtual void ObjectDestroyed(World&, SceneObject&) {}  // before it is freed
  virtual void Unloaded(World&) {}                       // after every OnDestroy of a closing scene; saves flush here
};

struct WorldOptions {
  std::uint64_t seed = 1;
  const TypeRegistry* types = nullptr;  // what content may name; needed for loading
  AssetStore* assets = nullptr;
};

class World : public Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kMaxFrameDelta = 0.25f;  // a longer stall is clamped to this

  explicit World(WorldOptions options = {});
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that is stepping or was made last; managers are looked up in it.
  static World& Current();
  static bool HasCurrent();
  void MakeCurrent();

  // Objects.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // An object that gets no life-cycle calls until Awaken; loaders build scenes this way.
  SceneObject& CreateDormantObject(std::string name, Transform* parent = nullptr);
  // Delivers the life cycle to a dormant subtree: OnCreate and OnEnable where active.
  void Awaken(SceneObject& root);
  // Destroyed at the end of the frame, or after delay seconds of game time.
  void Destroy(SceneObject& object, float delay = 0);
  void Destroy(Component& component);
  const std::vector<SceneObject*>& roots() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }
  // An absolute path, "/Town/Warung" or "Town/Warung"; inactive objects are found too.
  SceneObject* Find(std::string_view path) const;

  template <class T>
  T* FindComponent(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const;
  Component* FindComponent(const TypeInfo& type, Search search = Search::ActiveOnly) const;

  // Time. Game time follows the time scale; real time does not.
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return realTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::uint64_t frameCount() const { return frame_; }
  // Between the last physics step and the next, 0 to 1; for drawing bodies smoothly.
  float physicsInterpolation() const { return physicsAccumulator_ / kPhysicsStep; }
  double GameTime() const override { return time_; }
  double RealTime() const override { return realTime_; }
  std::uint64_t Frame() const override { return frame_; }

  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  const TypeRegistry& types() const;
  AssetStore* assets() const { return options_.assets; }

  // One frame of realSeconds. Tests pass a fixed step; the host passes the measured one.
  void Step(float realSeconds);

  // Scene changes. The loader, set by whoever knows content, fills the emptied world.
  using SceneLoader = std::function<bool(World&, const std::string& scene)>;
  void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  // At the end of this frame: every object goes as on closing, then the scene loads.
  void LoadScene(std::string scene);
  const std::string& sceneName() const { return sceneName_; }
  void SetSceneName(std::string name) { sceneName_ = std::move(name); }

  // Every OnDisable, then every OnDestroy, and only then is anything freed. The world can
  // hold a new scene afterwards; Close also ends it for good.
  void Unload();
  void Close();
  bool closed() const { return closed_; }
  bool closing() const { return closing_; }

  // Services.
  template <class T>
  T& AddService(std::unique_ptr<T> service);
  template <class T>
  T* GetService() const;

  // A per-world instance of T, made on first use; for state that would otherwise be static.
  template <class T>
  T& Statics();

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  SceneObject& MakeObject(std::string name, Transform* parent, bool awake);
  void AttachComponent(SceneObject& object, Component& component);
  void Activate(SceneObject& object);
  void SetActiveFlags(SceneObject& object);
  void Deliver(SceneObject& object);
  void Deactivate(SceneObject& object);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void RunStarts();
  void ProcessDestruction();
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void ForgetDestroyed();
  void Call(Component& c, void (Component::*hook)());
  // One pass of a frame hook over the live, started components that have it, in the order
  // they were added; those added during the pass wait for the next.
  void RunHook(std::uint8_t bit, void (Component::*hook)());

  WorldOptions options_;
  Random random_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Component*> components_;  // every component, in the order they were added
  // The components of each type asked for, kept in step with components_: it only grows at
  // its end, and epoch_ moves on whenever it is compacted or cleared. Finding by type is asked
  // many times a frame, and a cast over every component of the town is dear.
  struct Found {
    Component* component;
    void* cast;  // the component as the type asked for
  };
  struct TypeIndex {
    std::uint64_t epoch = 0;
    std::size_t scanned = 0;
    std::vector<Found> found;
  };
  template <class T>
  const std::vector<Found>& OfType() const;
  mutable std::unordered_map<std::type_index, TypeIndex> byType_;
  std::uint64_t epoch_ = 0;
  // The frame hooks, a bit each. Each has the list of components that may override it, kept in
  // the order of components_ (it grows at its end and is compacted with it). A type's hook is
  // found missing when a call of it reaches Component's default; from then on its components
  // leave that list, and new ones of the type never join it. Most of the town has no hooks.
  static constexpr std::uint8_t kPhysicsStepHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kGuiHook = 8;
  struct HookList {
    std::uint8_t bit;
    std::vector<Component*> components;
    bool stale = false;  // holds components found to lack the hook
  };
  // By bit: the lowest first.
  std::array<HookList, 4> hooks_{{{kPhysicsStepHook, {}}, {kUpdateHook, {}}, {kLateUpdateHook, {}}, {kGuiHook, {}}}};
  std::unordered_map<std::type_index, std::uint8_t> lacking_;  // by type, the hooks found missing
  std::vector<Component*> startQueue_;
  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double at;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<std::unique_ptr<WorldService>> services_;
  mutable std::vector<void*> foundServices_;  // by ServiceSlot: the service found for that type
  std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;
  SceneLoader sceneLoader_;
  std::string pendingScene_;
  bool sceneRequested_ = false;
  std::string sceneName_;

  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, realTime_ = 0;
  float physicsAccumulator_ = 0;
  std::uint64_t frame_ = 0;
  bool closed_ = false, closing_ = false;
};

template <class T>
const std::vector<World::Found>& World::OfType() const {
  TypeIndex& index = byType_[std::type_index(typeid(T))];
  if (index.epoch != epoch_) index = TypeIndex{.epoch = epoch_};
  for (; index.scanned < components_.size(); ++index.scanned)
    if (auto* t = dynamic_cast<T*>(components_[index.scanned])) index.found.push_back({components_[index.scanned], t});
  return index.found;
}

template <class T>
T* World::FindComponent(Search search) const {
  for (const Found& f : OfType<T>())
    if (f.component->IsAlive() && (search == Search::IncludeInactive || f.component->object().activeInHierarchy()))
      return static_cast<T*>(f.cast);
  return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(Search search) const {
  std::vector<T*> out;
  for (const Found& f : OfType<T>())
    if (f.component->IsAlive() && (search == Search::IncludeInactive || f.component->object().activeInHierarchy()))
      out.push_back(static_cast<T*>(f.cast));
  return out;
}

template <class T>
T& World::AddService(std::unique_ptr<T> service) {
  T& ref = *service;
  services_.push_back(std::move(service));
  return ref;
}

// A slot of World::foundServices_ for each type asked for, the same in every world.
std::size_t NextServiceSlot();
template <class T>
std::size_t ServiceSlot() {
  static const std::size_t slot = NextServiceSlot();
  return slot;
}

template <class T>
T* World::GetService() const {
  // Asked many times a frame; services are only ever added, so the first found stays first.
  const std::size_t slot = ServiceSlot<T>();
  if (slot < foundServices_.size() && foundServices_[slot]) return static_cast<T*>(foundServices_[slot]);
  for (auto& s : services_)
    if (auto* t = dynamic_cast<T*>(s.get())) {
      if (slot >= foundServices_.size()) foundServices_.resize(slot + 1);
      foundServices_[slot] = t;
      return t;
    }
  return nullptr;
}

template <class T>
T& World::Statics() {
  auto& slot = statics_[std::type_index(typeid(T))];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace engine
