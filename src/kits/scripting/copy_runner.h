#pragma once
// Copy runners: a run, or a check, on a fresh copy of a list, held by a scene object of its
// own. The copy is cloned through the schemas when the runner is made, so changing the
// original afterwards does not reach a run under way; several runs of one list never share
// state. The run belongs to the runner: it dies with the runner's object (destroying the
// parent destroys it too), and the object goes when the run ends, however it ends.
//
// A template is a runner kept aside, inactive, at the top of the scene, so that a list held by
// an asset is cloned once and then copied from there; it goes with its scene, and a Ref to it
// then tests false (build a new one).

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "kits/scripting/lists.h"

namespace scripting {

class InstructionsRunner : public engine::Component {
  KORVANI_TYPE(InstructionsRunner, engine::Component, instructions)

 public:
  InstructionList instructions;

  // Runs the copy from its first instruction, to await; the runner's object is destroyed when
  // the run ends, fails, or is dropped unfinished.
  engine::Task<> Run(Args args);
  // Starts the run as this runner's own, not waited for.
  void Start(Args args);

 private:
  class RemoveWhenDone;
  engine::Task<> RunThenRemove(Args args, RemoveWhenDone remove);
};

class ConditionsRunner : public engine::Component {
  KORVANI_TYPE(ConditionsRunner, engine::Component, conditions)

 public:
  ConditionList conditions;

  // The copy's combined check; the runner's object is destroyed afterwards.
  bool Check(const Args& args);
};

// Templates: inactive objects at the top of the world holding a copy of the list.
engine::Ref<InstructionsRunner> MakeTemplate(engine::World& world, const InstructionList& list);
engine::Ref<ConditionsRunner> MakeTemplate(engine::World& world, const ConditionList& list);

// A runner copied from a template, under parent (nullptr: at the top), at a world position and
// rotation.
InstructionsRunner& MakeRunner(const InstructionsRunner& from, engine::Transform* parent,
                               engine::Vec3 position = engine::Vec3(0),
                               engine::Quat rotation = engine::Quat(1, 0, 0, 0));
ConditionsRunner& MakeRunner(const ConditionsRunner& from, engine::Transform* parent,
                             engine::Vec3 position = engine::Vec3(0), engine::Quat rotation = engine::Quat(1, 0, 0, 0));

// The usual pair, straight from a list: the copy is made at the call.
engine::Task<> RunCopy(engine::World& world, const InstructionList& list, Args args, engine::Transform* parent);
bool CheckCopy(engine::World& world, const ConditionList& list, const Args& args, engine::Transform* parent);

}  // namespace scripting
