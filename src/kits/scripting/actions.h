#pragma once
// Actions: an instruction list placed in the scene as a component, for lists that several
// callers share (a branch's else list, a stand point's reach list). Content:
//
//   - name: OpenDoor
//     components:
//       - Actions:
//           instructions:
//             - SetActive: {...}

#include "engine/scene/component.h"
#include "kits/scripting/lists.h"

namespace scripting {

class Actions : public engine::Component {
  KORVANI_TYPE(Actions, engine::Component, instructions)

 public:
  InstructionList instructions;

  // The run, to await from another run: it belongs to the awaiting routine, and that routine is
  // never resumed once this component has been destroyed.
  engine::Task<> Run(Args args);
  // Starts a run of its own, not waited for; it ends with this component.
  void Start(Args args);
  // For content events: starts a run with this object as running object and target.
  void Execute();

  static void Describe(engine::TypeBuilder<Actions>& type);
};

}  // namespace scripting
