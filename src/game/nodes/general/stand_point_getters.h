#pragma once
// Getters about a shop's stand points and the pedestrian spawner: the stand point's pedestrian,
// its shop's object and its place in the queue (0 is the counter), and the parent object of
// every spawned pedestrian. A missing link answers none, or -1 for the place.

#include "kits/scripting/value_fields.h"

// The aiCharacter of the stand point on the running object (or a given object).
class GetAIDestinationCharacter : public scripting::ObjectGetter {
  KORVANI_TYPE(GetAIDestinationCharacter, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  engine::SceneObject* GetFor(engine::SceneObject* from) const override;
  std::string Caption() const override { return "AI Destination Character"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetAIDestinationCharacter>& type);
};

// The object of the shop that the stand point on the running object belongs to.
class GetAIDestinationShop : public scripting::ObjectGetter {
  KORVANI_TYPE(GetAIDestinationShop, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args& args) const override { return GetFor(args.self.get()); }
  engine::SceneObject* GetFor(engine::SceneObject* from) const override;
  std::string Caption() const override { return "This AI Destination Shop"; }
  static scripting::ObjectField Create();
  static void Describe(engine::TypeBuilder<GetAIDestinationShop>& type);
};

// The index of the stand point on m_AIDestination's object.
class GetAIDestinationIndex : public scripting::NumberGetter {
  KORVANI_TYPE(GetAIDestinationIndex, scripting::NumberGetter, m_AIDestination)

 public:
  scripting::ObjectField m_AIDestination;
  double Get(const scripting::Args& args) const override;
  std::string Caption() const override { return "AI Destination Index"; }
  static void Describe(engine::TypeBuilder<GetAIDestinationIndex>& type);
};

// The spawner's spawnParent; the missing-manager error without a spawner.
class GetParentOfPedSpawner : public scripting::ObjectGetter {
  KORVANI_TYPE(GetParentOfPedSpawner, scripting::ObjectGetter)

 public:
  engine::SceneObject* Get(const scripting::Args&) const override { return SceneReference(); }
  engine::SceneObject* GetFor(engine::SceneObject*) const override { return SceneReference(); }
  engine::SceneObject* SceneReference() const override;
  std::string Caption() const override { return "Parent Of Ped Spawner"; }
  // A plain empty pick, as for every manager getter.
  static scripting::ObjectField Create() { return scripting::ObjectField(); }
  static void Describe(engine::TypeBuilder<GetParentOfPedSpawner>& type);
};
