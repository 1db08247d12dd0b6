#pragma once
// The base of the game's managers. A manager is an ordinary component that the scene holds
// once; everybody reaches it by type through Singleton<T>::Instance(), or asks HasReference()
// first when it can do without. The base only finds and caches the one the scene holds: it
// makes none, keeps none over scene loads and ignores a second one.
//
// The cache lives in the world, so worlds that follow one another share nothing.

#include <string>

#include "engine/scene/world.h"

template <class T>
class Singleton : public engine::Component {
 public:
  using SingletonBase = Singleton<T>;

  // The scene's manager; the missing-manager error when there is none on an active object.
  static T& Instance() {
    State& state = GetState();
    if (!state.Reference) state.Reference = engine::World::Current().FindComponent<T>();
    if (!state.Reference)
      throw engine::MissingReferenceError("The singleton reference to a " + T::StaticType().name + " does not found!");
    return *state.Reference;
  }

  // Whether the scene has the manager; searches again on every call while it has none.
  static bool HasReference() {
    State& state = GetState();
    if (state.Reference) return true;
    state.Reference = engine::World::Current().FindComponent<T>();
    return static_cast<bool>(state.Reference);
  }

  // Set once a manager of this type went through the base's own destroy step; never cleared.
  static bool IsDestroy() { return GetState().applicationIsQuitting; }

 protected:
  // A manager with a destroy step of its own replaces this one, so its flag stays false.
  void OnDestroy() override { GetState().applicationIsQuitting = true; }

 private:
  struct State {
    engine::Ref<T> Reference;
    bool applicationIsQuitting = false;
  };
  static State& GetState() { return engine::World::Current().Statics<State>(); }
};
