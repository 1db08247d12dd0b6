/*
 * Owns the scene's objects and drives them frame by frame. Step advances the clocks, then runs
 * starts, physics, updates, scheduled calls and routines, late updates and the GUI, and leaves
 * destruction and scene changes to the end. Flags on each component (created_, live_, started_,
 * startQueued_) record how far it has come, so the paths that activate, enable or destroy it can
 * overlap without repeating a hook. Hooks run scene code that may add or switch off things in the
 * middle of a walk, which is why the loops around them go by index and check the flags again after
 * a call.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <typeinfo>

#include "engine/base/log.h"

namespace engine {
namespace {
// One per thread: a world made current on one thread is not seen by Current() on another.
thread_local World* current = nullptr;

const TypeRegistry& EmptyRegistry() {
  static TypeRegistry registry;
  return registry;
}
}  // namespace

std::size_t NextServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::World(WorldOptions options) : options_(options), random_(options.seed), scheduler_(*this) { current = this; }

// Closing comes first, so the OnDisable and OnDestroy hooks still find the world's members intact.
// Another world that has become current since then stays current.
World::~World() {
  Close();
  if (current == this) current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no world is running");
  return *current;
}

bool World::HasCurrent() { return current != nullptr; }
void World::MakeCurrent() { current = this; }

const TypeRegistry& World::types() const { return options_.types ? *options_.types : EmptyRegistry(); }

// Objects --------------------------------------------------------------------------------------

SceneObject& World::MakeObject(std::string name, Transform* parent, bool awake) {
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
  SceneObject& o = *objects_.back();
  o.awake_ = awake;
  o.transform_.parent_ = parent;
  if (parent) parent->children_.push_back(&o.transform_);
  else roots_.push_back(&o);
  // A new object is active unless its parent is inactive in the hierarchy; a root starts active.
  o.activeInHierarchy_ = !parent || parent->object().activeInHierarchy_;
  return o;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  return MakeObject(std::move(name), parent, true);
}

SceneObject& World::CreateDormantObject(std::string name, Transform* parent) {
  return MakeObject(std::move(name), parent, false);
}

void World::Awaken(SceneObject& root) {
  std::vector<SceneObject*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform_.children_) subtree.push_back(c->object_);
  // The whole subtree is awake before the first hook runs. A component that a hook adds to a later
  // object of the subtree is then created at once instead of being held back.
  for (SceneObject* o : subtree) o->awake_ = true;
  if (root.activeInHierarchy_) Deliver(root);
}

void World::AttachComponent(SceneObject& object, Component& c) {
  components_.push_back(&c);
  // typeid gives the run-time class, so the component must be fully constructed by now. What
  // RunHook has learnt about that class keeps the new component out of hook lists it has no use
  // for.
  if (auto known = lacking_.find(std::type_index(typeid(c))); known != lacking_.end()) c.lacks_ = known->second;
  for (HookList& h : hooks_)
    if (!(c.lacks_ & h.bit)) h.components.push_back(&c);
  // A component on a dormant or inactive object gets no hook yet; Deliver creates it when the
  // object is awakened or activated.
  if (!object.awake_ || !object.activeInHierarchy_) return;
  c.created_ = true;
  Call(c, &Component::OnCreate);
  // OnCreate may have destroyed the component, disabled it or switched its object off, so all
  // three are checked again.
  if (c.IsAlive() && object.activeInHierarchy_ && c.enabled_) EnableComponent(c);
}

SceneObject* World::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  // For "/A/B/C" the first name is "A" and the rest "B/C". Roots may share a name: when the rest
  // is not found under one, the search goes on to the next.
  for (SceneObject* root : roots_) {
    if (root->name() != first || !root->IsAlive()) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->transform_.Find(path.substr(slash + 1))) return t->object_;
  }
  return nullptr;
}

// Goes in the order of attachment, and a derived type matches too. Search concerns the object's
// active state; a disabled component on an active object is still found.
Component* World::FindComponent(const TypeInfo& type, Search search) const {
  for (Component* c : components_)
    if (c->IsAlive() && c->Type().IsA(type) && (search == Search::IncludeInactive || c->object().activeInHierarchy()))
      return c;
  return nullptr;
}

// Life cycle -----------------------------------------------------------------------------------

void World::Call(Component& c, void (Component::*hook)()) {
  // A hook that throws is logged and the frame goes on. Callers set their flags before calling, so
  // a failed OnCreate or OnStart is not tried again.
  try {
    (c.*hook)();
  } catch (const std::exception& e) {
    log::Error("{}: {}", DescribeComponent(&c), e.what());
  } catch (...) {
    log::Error("{}: unknown error", DescribeComponent(&c));
  }
}

void World::EnableComponent(Component& c) {
  if (c.live_) return;
  // Set before the hook, so that enabling the component again from inside OnEnable does nothing.
  c.live_ = true;
  Call(c, &Component::OnEnable);
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void World::DisableComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  Call(c, &Component::OnDisable);
}

// Stops at a child whose own switch is off, which leaves everything below that child inactive.
void World::SetActiveFlags(SceneObject& object) {
  object.activeInHierarchy_ = true;
  for (Transform* child : object.transform_.children_)
    if (child->object_->activeSelf_) SetActiveFlags(*child->object_);
}

void World::Activate(SceneObject& object) {
  // Every object of the subtree counts as active before the first of them hears of it.
  SetActiveFlags(object);
  Deliver(object);
}

// Brings components of an active subtree up to date: those not yet created are created, and
// enabled ones go live. Components that are already live are passed over, so delivering twice does
// no harm. A dormant object is skipped, but its children are still visited.
void World::Deliver(SceneObject& object) {
  if (!object.activeInHierarchy_) return;
  if (object.awake_) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      if (!c.IsAlive()) continue;
      if (!c.created_) {
        c.created_ = true;
        Call(c, &Component::OnCreate);
      }
      if (!object.activeInHierarchy_) return;  // OnCreate switched it off again
      if (c.IsAlive() && c.enabled_) EnableComponent(c);
      if (!object.activeInHierarchy_) return;
    }
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i)
    Deliver(*object.transform_.children_[i]->object_);
}

void World::Deactivate(SceneObject& object) {
  // Cleared before any OnDisable runs, so a Deliver further up the call stack sees it and stops
  // working on this object.
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_) DisableComponent(c);
    scheduler_.StopOwnedBy(&c, true);
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    SceneObject& child = *object.transform_.children_[i]->object_;
    if (child.activeInHierarchy_) Deactivate(child);
  }
}

void World::RunStarts() {
  // OnStart may add components that queue their own start; they run in this pass too.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    // Cleared even when the start is skipped below. A component switched off before its start can
    // then be queued again by its next EnableComponent.
    c->startQueued_ = false;
    if (!c->IsAlive() || c->started_ || !c->live_) continue;
    c->started_ = true;
    Call(*c, &Component::OnStart);
  }
  startQueue_.clear();
}

void World::RunHook(std::uint8_t bit, void (Component::*hook)()) {
  // The bit's position is the list's index: a bit of 4 gives index 2. Exactly one bit must be set.
  HookList& h = hooks_[static_cast<std::size_t>(std::countr_zero(bit))];
  if (h.stale) {
    // By type too: a disabled or inactive component is never called, but its type tells.
    std::erase_if(h.components, [&](Component* c) {
      if (auto known = lacking_.find(std::type_index(typeid(*c))); known != lacking_.end()) c->lacks_ |= known->second;
      return c->lacks_ & h.bit;
    });
    h.stale = false;
  }
  // By index: a hook may add components, and their push may move the list.
  const std::size_t count = h.components.size();
  // The count is taken before the loop, so components added by these hooks wait for the next run
  // of this hook.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = h.components[i];
    if (!c->live_ || !c->started_ || !c->IsAlive() || (c->lacks_ & h.bit)) continue;
    Call(*c, hook);
    // The call itself can reveal that the component lacks this hook. Its class is remembered, and
    // the list is cleaned at the next run, because erasing here would shift the entries still to
    // be visited.
    if (c->lacks_ & h.bit) {
      lacking_[std::type_index(typeid(*c))] |= h.bit;
      h.stale = true;
    }
  }
}

// The frame ------------------------------------------------------------------------------------

// The services go by index: a hook may call scene code (contacts call triggers, which may make
// objects) whose components add the service they need, and that push would move the list.
void World::Step(float realSeconds) {
  if (closed_) return;
  current = this;
  ++frame_;
  realTime_ += realSeconds;
  // A long stall is cut to kMaxFrameDelta, so scaled and unscaled time both fall behind realTime_,
  // which takes the full value.
  unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaxFrameDelta);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->FrameStart(*this);
  RunStarts();

  physicsAccumulator_ += deltaTime_;
  // Runs as many fixed steps as the saved time covers and keeps the rest. With a step of 0.02 and
  // 0.05 saved, two steps run and 0.01 stays. The slack accepts a sum that rounding left just
  // short, which can leave a tiny negative rest; the max below lifts it to zero.
  while (physicsAccumulator_ >= kPhysicsStep - 1e-6f) {
    physicsAccumulator_ -= kPhysicsStep;
    RunHook(kPhysicsStepHook, &Component::OnPhysicsStep);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->PhysicsStep(*this, kPhysicsStep);
  }
  physicsAccumulator_ = std::max(physicsAccumulator_, 0.0f);

  // Physics may have brought in new components. RunHook skips those not started, so without this
  // pass they would miss this frame's OnUpdate.
  RunStarts();
  RunHook(kUpdateHook, &Component::OnUpdate);
  scheduler_.RunDueCalls();
  scheduler_.ResumeRoutines();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Animate(*this, deltaTime_);
  RunHook(kLateUpdateHook, &Component::OnLateUpdate);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->GuiBegin(*this);
  RunHook(kGuiHook, &Component::OnImmediateGui);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->GuiEnd(*this);
  ProcessDestruction();

  if (sceneRequested_) {
    // Cleared before the loader runs, so a LoadScene call made while loading is kept for the next
    // frame. The name is moved to a local for the same reason: that call overwrites pendingScene_.
    sceneRequested_ = false;
    Unload();
    const std::string scene = std::move(pendingScene_);
    if (!sceneLoader_) log::Error("no scene loader is set, so scene \"{}\" cannot load", scene);
    else if (!sceneLoader_(*this, scene)) log::Error("scene \"{}\" did not load", scene);
  }
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->FrameEnd(*this);
}

void World::LoadScene(std::string scene) {
  pendingScene_ = std::move(scene);
  sceneRequested_ = true;
}

// Destruction ----------------------------------------------------------------------------------

void World::Destroy(SceneObject& object, float delay) {
  if (object.destroying_) return;
  // Only an immediate request marks the object now. A delayed one leaves it open to an earlier
  // Destroy. The due time is in scaled time: a delay of 2 at time 10 falls due at 12, and never
  // while the time scale is 0.
  if (delay <= 0) object.destroying_ = true;
  pendingDestroy_.push_back({Ref<SceneObject>(object), {}, time_ + std::max(0.0f, delay)});
}

void World::Destroy(Component& component) { pendingDestroy_.push_back({{}, Ref<Component>(component), time_}); }

void World::ProcessDestruction() {
  // OnDestroy may destroy more; those go in the same pass.
  bool any = false;
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    if (pendingDestroy_[i].at > time_ + kTimeSlack) continue;
    // Copied because a hook may call Destroy, and that push can move the list. The entry is marked
    // done before the hooks run.
    PendingDestroy p = pendingDestroy_[i];
    pendingDestroy_[i].at = -1;  // done
    if (SceneObject* o = p.object.get()) DestroyNow(*o), any = true;
    else if (Component* c = p.component.get()) DestroyComponentNow(*c), any = true;
  }
  std::erase_if(pendingDestroy_, [](auto& p) { return p.at < 0 || (!p.object && !p.component); });
  if (any) ForgetDestroyed();
}

void World::DestroyComponentNow(Component& c) {
  if (!c.IsAlive()) return;
  if (c.live_) DisableComponent(c);
  // OnDestroy pairs with OnCreate: a component whose object never woke gets neither. The memory
  // stays until ForgetDestroyed, so pointers held by the hook lists can still be tested.
  if (c.created_) Call(c, &Component::OnDestroy);
  scheduler_.StopOwnedBy(&c, false);
  scheduler_.CancelCalls(c, {});
  c.MarkDestroyed();
  ++c.object_->componentsVersion_;
}

void World::DestroyNow(SceneObject& object) {
  if (!object.IsAlive()) return;
  object.destroying_ = true;
  if (object.activeInHierarchy_) Deactivate(object);
  std::vector<SceneObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform_.children_) subtree.push_back(c->object_);
  // All OnDestroy hooks run, and the services are told, before anything is marked destroyed, so a
  // hook can still reach the rest of the subtree.
  for (SceneObject* o : subtree) {
    o->destroying_ = true;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.IsAlive() && c.created_) Call(c, &Component::OnDestroy);
    }
  }
  for (auto& s : services_)
    for (SceneObject* o : subtree) s->ObjectDestroyed(*this, *o);
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      scheduler_.StopOwnedBy(c.get(), false);
      scheduler_.CancelCalls(*c, {});
      c->MarkDestroyed();
    }
    ++o->componentsVersion_;
    o->transform_.MarkDestroyed();
    o->MarkDestroyed();
  }
  // Only the top of the subtree is unlinked; the links below it join objects that go away
  // together.
  if (Transform* parent = object.transform_.parent_) std::erase(parent->children_, &object.transform_);
  else std::erase(roots_, &object);
  object.transform_.parent_ = nullptr;
  object.transform_.Touch();
}

void World::ForgetDestroyed() {
  // These lists hold plain pointers and IsAlive reads the component, so they must be purged before
  // the owning lists below free the memory.
  if (std::erase_if(components_, [](Component* c) { return !c->IsAlive(); }) > 0) ++epoch_;
  for (HookList& h : hooks_) std::erase_if(h.components, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
  for (auto& o : objects_)
    if (o->IsAlive()) std::erase_if(o->components_, [](auto& c) { return !c->IsAlive(); });
  std::erase_if(objects_, [](auto& o) { return !o->IsAlive(); });
}

void World::Unload() {
  // A hook that unloads or closes the world again during the unload must not start a second pass
  // over the same lists.
  if (closing_) return;
  closing_ = true;
  current = this;
  // Every live component is disabled before the first OnDestroy, so no hook of the second loop
  // meets a component that is still running.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->IsAlive() && components_[i]->live_) DisableComponent(*components_[i]);
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->IsAlive() && components_[i]->created_) Call(*components_[i], &Component::OnDestroy);
  scheduler_.Clear();
  for (auto& s : services_)
    for (auto& o : objects_) s->ObjectDestroyed(*this, *o);
  for (auto& s : services_) s->Unloaded(*this);
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->MarkDestroyed();
    ++o->componentsVersion_;
    o->transform_.MarkDestroyed();
    o->MarkDestroyed();
  }
  // The lists that refer to objects and components are emptied before objects_ frees them.
  // Services stay, ready for the next scene; Close is what drops them.
  pendingDestroy_.clear();
  startQueue_.clear();
  components_.clear();
  for (HookList& h : hooks_) h.components.clear();
  ++epoch_;
  roots_.clear();
  objects_.clear();
  statics_.clear();
  closing_ = false;
}

void World::Close() {
  if (closed_) return;
  Unload();
  services_.clear();
  foundServices_.clear();
  closed_ = true;
}

}  // namespace engine
