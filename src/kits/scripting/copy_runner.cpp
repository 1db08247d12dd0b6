/*
 * Makes scene objects that each hold a private copy of an instruction or condition list, and
 * destroys them when the run or check is over. MakeTemplate copies a list onto a dormant object,
 * MakeRunner clones such a runner onto a new object, and RunCopy and CheckCopy go straight from
 * the list to its use. Removal hangs on destructors, so it also happens on exceptions. A runner
 * serves one run or one check and must not be used afterwards.
 */
#include "kits/scripting/copy_runner.h"

#include "engine/scene/world.h"

namespace scripting {
namespace {

constexpr const char* kInstructionsRunner = "Instructions Runner";
constexpr const char* kConditionsRunner = "Conditions Runner";
constexpr const char* kTemplateSuffix = " Template";

template <class Runner>
Runner& AddCopy(engine::SceneObject& object, const Runner& from) {
  engine::CopyContext plain;  // references keep pointing where the original's point
  std::unique_ptr<engine::Reflected> copy = engine::CloneReflected(from, plain);
  // The clone comes back as its reflected base and is handed on as a component, so ownership
  // passes from copy to the object in this one expression.
  return static_cast<Runner&>(
      object.AddComponent(std::unique_ptr<engine::Component>(static_cast<Runner*>(copy.release()))));
}

template <class Runner>
Runner& MakeAt(const Runner& from, const char* name, engine::Transform* parent, engine::Vec3 position,
               engine::Quat rotation) {
  // A parent decides the world; without one the new object joins the world of the runner it is
  // copied from.
  engine::World& world = parent ? parent->object().world() : from.world();
  engine::SceneObject& object = world.CreateObject(name, parent);
  // The pose is set before the runner is added, so the component arrives on an object already in
  // place.
  object.transform().SetPositionAndRotation(position, rotation);
  return AddCopy(object, from);
}

// A template gets no life cycle and shows in no search for active objects.
engine::SceneObject& MakeTemplateObject(engine::World& world, const char* name) {
  engine::SceneObject& object = world.CreateDormantObject(std::string(name) + kTemplateSuffix);
  object.SetActive(false);
  return object;
}

}  // namespace

// Destroys the runner's object when the run's frame goes: at the end, on an error, or when the
// frame is dropped unstarted or unfinished. A coroutine parameter, so it lives in the frame
// from the first moment.
class InstructionsRunner::RemoveWhenDone {
 public:
  explicit RemoveWhenDone(engine::SceneObject& object) : object_(&object) {}
  // Passing the guard into the coroutine frame moves it. The source is emptied, so its destructor
  // does nothing and the object is not destroyed before the run begins.
  RemoveWhenDone(RemoveWhenDone&& other) noexcept : object_(std::exchange(other.object_, {})) {}
  RemoveWhenDone(const RemoveWhenDone&) = delete;
  RemoveWhenDone& operator=(const RemoveWhenDone&) = delete;
  RemoveWhenDone& operator=(RemoveWhenDone&&) = delete;
  ~RemoveWhenDone() {
    // The object may already have gone, for instance with its parent; the Ref is then empty and
    // nothing is left to destroy.
    if (engine::SceneObject* o = object_.get()) o->world().Destroy(*o);
  }

 private:
  engine::Ref<engine::SceneObject> object_;
};

// This is no coroutine itself: the guard is made at the call, so even a task that is never awaited
// removes the object.
engine::Task<> InstructionsRunner::Run(Args args) { return RunThenRemove(std::move(args), RemoveWhenDone(object())); }

engine::Task<> InstructionsRunner::RunThenRemove(Args args, RemoveWhenDone remove) {
  (void)remove;
  // The arguments are a parameter held by value, so they stay in the frame while the list is
  // suspended.
  co_await instructions.Run(args);
}

void InstructionsRunner::Start(Args args) { RunScript(Run(std::move(args))); }

bool ConditionsRunner::Check(const Args& args) {
  // The result is worked out before this guard's destructor runs, and an exception from a
  // condition passes through it too. Holding a Ref covers a condition that destroys the runner's
  // object itself.
  struct Remove {
    engine::Ref<engine::SceneObject> object;
    ~Remove() {
      if (engine::SceneObject* o = object.get()) o->world().Destroy(*o);
    }
  } remove{&object()};
  return conditions.Check(args);
}

engine::Ref<InstructionsRunner> MakeTemplate(engine::World& world, const InstructionList& list) {
  auto& runner = MakeTemplateObject(world, kInstructionsRunner).AddComponent<InstructionsRunner>();
  engine::CopyContext plain;
  engine::FieldCodec<InstructionList>::Copy(list, runner.instructions, plain);
  // The caller gets a Ref, not ownership: the template belongs to its world.
  return &runner;
}

engine::Ref<ConditionsRunner> MakeTemplate(engine::World& world, const ConditionList& list) {
  auto& runner = MakeTemplateObject(world, kConditionsRunner).AddComponent<ConditionsRunner>();
  engine::CopyContext plain;
  engine::FieldCodec<ConditionList>::Copy(list, runner.conditions, plain);
  return &runner;
}

InstructionsRunner& MakeRunner(const InstructionsRunner& from, engine::Transform* parent, engine::Vec3 position,
                               engine::Quat rotation) {
  return MakeAt(from, kInstructionsRunner, parent, position, rotation);
}

ConditionsRunner& MakeRunner(const ConditionsRunner& from, engine::Transform* parent, engine::Vec3 position,
                             engine::Quat rotation) {
  return MakeAt(from, kConditionsRunner, parent, position, rotation);
}

// With no co_await here, the body runs at once: the list is needed only during the call, and the
// new object exists before the task is awaited.
engine::Task<> RunCopy(engine::World& world, const InstructionList& list, Args args, engine::Transform* parent) {
  engine::SceneObject& object = world.CreateObject(kInstructionsRunner, parent);
  auto& runner = object.AddComponent<InstructionsRunner>();
  engine::CopyContext plain;
  engine::FieldCodec<InstructionList>::Copy(list, runner.instructions, plain);
  return runner.Run(std::move(args));
}

bool CheckCopy(engine::World& world, const ConditionList& list, const Args& args, engine::Transform* parent) {
  engine::SceneObject& object = world.CreateObject(kConditionsRunner, parent);
  auto& runner = object.AddComponent<ConditionsRunner>();
  engine::CopyContext plain;
  engine::FieldCodec<ConditionList>::Copy(list, runner.conditions, plain);
  // Check removes the runner's object, so neither runner nor object may be touched after this
  // call.
  return runner.Check(args);
}

}  // namespace scripting
