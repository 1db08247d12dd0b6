/*
 * Every getter here has the same two entry points: Get starts from the object running the script
 * and passes it to GetFor, which takes any starting object. Only GetFor knows the direction and
 * distance, so a change there reaches both. The getters hold no fields of their own, and a null
 * start gives null throughout.
 */
#pragma once
// Getters that step from the running object (or a given object) through the hierarchy: one,
// two or three parents up, or the first or second child down. None when the step has nowhere
// to go.
//
//   m_AIDestination: {GetGameObjectParent: }

#include "kits/scripting/value_fields.h"

// The object `up` parents above from, or none.
engine::SceneObject* AncestorOf(engine::SceneObject* from, int up);
// The child at index of from, in child order, or none.
engine::SceneObject* ChildOf(engine::SceneObject* from, std::size_t index);

// Gives null for a root object, which has no parent; it doesn't fall back to the object itself.
class GetGameObjectParent : public scripting::ObjectGetter {
  KORVANI_TYPE(GetGameObjectParent, scripting::ObjectGetter)

 public:
  // The running object may be absent; its null pointer passes through GetFor to AncestorOf, which
  // accepts it.
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  engine::SceneObject* GetFor(engine::SceneObject* from) const override { return AncestorOf(from, 1); }
  std::string Caption() const override { return "Parent"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetGameObjectParent>& type);
};

class GetGameObjectParentOfParent : public scripting::ObjectGetter {
  KORVANI_TYPE(GetGameObjectParentOfParent, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  // Needs two levels above the start: in A/B/C, C gives A, while B gives null because the second
  // step leaves the hierarchy.
  engine::SceneObject* GetFor(engine::SceneObject* from) const override { return AncestorOf(from, 2); }
  // Differs from the picker title, "Parent Second", so look for both texts when tracing this
  // getter from a scene.
  std::string Caption() const override { return "Parent of Parent"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetGameObjectParentOfParent>& type);
};

class GetGameObjectThirdParent : public scripting::ObjectGetter {
  KORVANI_TYPE(GetGameObjectThirdParent, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  // In A/B/C/D, D gives A. From C the climb passes B and A and ends at null, so a shallow object
  // yields nothing rather than its topmost ancestor.
  engine::SceneObject* GetFor(engine::SceneObject* from) const override { return AncestorOf(from, 3); }
  std::string Caption() const override { return "Parent Third"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetGameObjectThirdParent>& type);
};

class GetGameObjectFirstChild : public scripting::ObjectGetter {
  KORVANI_TYPE(GetGameObjectFirstChild, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  // Index 0 is the first in child order, so reordering the children changes the answer.
  engine::SceneObject* GetFor(engine::SceneObject* from) const override { return ChildOf(from, 0); }
  std::string Caption() const override { return "First Child"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetGameObjectFirstChild>& type);
};

// An object with exactly one child gives null here, not that child, since index 1 has nothing
// behind it.
class GetGameObjectSecondChild : public scripting::ObjectGetter {
  KORVANI_TYPE(GetGameObjectSecondChild, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  engine::SceneObject* GetFor(engine::SceneObject* from) const override { return ChildOf(from, 1); }
  std::string Caption() const override { return "Second Child"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetGameObjectSecondChild>& type);
};
