#pragma once
// The framework's component lookup: the first component of a kind on an object, found once per
// object and kind and remembered in the object's world. A remembered answer is checked against
// the object's component version, so it stays right when components are added or destroyed,
// and an object that has gone (or a new one at its address) is never answered from memory.
// Getters, value fields and nodes find components on the objects they resolved through here.

#include "engine/scene/object.h"

namespace scripting {

// None for no object, a destroyed one, no type, or no such component.
engine::Component* LookupComponent(engine::SceneObject* object, const engine::TypeInfo* type);

template <class C>
C* LookupComponent(engine::SceneObject* object) {
  return static_cast<C*>(LookupComponent(object, &C::StaticType()));
}

// Searches that the world has made since it started, for tests that check the memory is used.
std::size_t ComponentSearchCount(engine::World& world);

}  // namespace scripting
