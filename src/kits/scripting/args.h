#pragma once
// The argument record that every run and every check of a script receives: the object that runs
// the list and the list's target. Value and setter fields resolve against it; nodes pass it on
// unchanged.

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "engine/scene/object.h"

namespace engine {
class World;
}

namespace scripting {

// Where a running list goes on: the index of the instruction it runs next. Each run of a list
// has its own, so two runs of one list never move each other.
struct ListPosition {
  int next = 0;
};

// As the next-instruction position, ends the list after the instruction that set it.
inline constexpr int kEndOfList = std::numeric_limits<std::int32_t>::max();

// Not an aggregate on purpose: GCC 12 destroys an aggregate temporary twice inside co_await.
class Args {
 public:
  Args() = default;
  // Self and target the same object, as components start their own lists.
  explicit Args(const engine::Ref<engine::SceneObject>& self) : self(self), target(self) {}
  Args(engine::Ref<engine::SceneObject> self, engine::Ref<engine::SceneObject> target)
      : self(std::move(self)), target(std::move(target)) {}

  engine::Ref<engine::SceneObject> self;    // the running object
  engine::Ref<engine::SceneObject> target;  // the list's target
  // The position of the list run that handed this record to its instruction; none outside a
  // list. Each list run sets its own, so a nested list never moves the outer one.
  std::shared_ptr<ListPosition> position;

  // Where the surrounding list goes on after the current instruction; nothing outside a list.
  void SetNextInstruction(int index) const {
    if (position) position->next = index;
  }
  void EndList() const { SetNextInstruction(kEndOfList); }
};

// The world the record's objects live in; the current world when it names none.
engine::World& WorldOf(const Args& args);

}  // namespace scripting
