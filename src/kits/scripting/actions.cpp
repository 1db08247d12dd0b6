#include "kits/scripting/actions.h"

namespace scripting {

engine::Task<> Actions::Run(Args args) {
  // A frame of this component's own, so that the scheduler sees its anchor while it runs.
  co_await instructions.Run(args);
}

void Actions::Start(Args args) { RunScript(Run(std::move(args))); }

void Actions::Execute() { Start(Args(&object())); }

void Actions::Describe(engine::TypeBuilder<Actions>& type) { type.Operation("Execute", &Actions::Execute); }

}  // namespace scripting
