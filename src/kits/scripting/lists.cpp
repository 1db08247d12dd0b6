/*
 * Runs instruction lists and checks condition lists, and loads, copies and describes both as
 * scene-data fields. A run walks its entries by a position that it shares with its steps through
 * the args record, so a step can move or end the list it is in. Both kinds load through one
 * helper, which keeps empty entries in their places for Run and Check to pass over.
 */
#include "kits/scripting/lists.h"

namespace scripting {

engine::Task<> InstructionList::Run(Args args) {
  auto position = std::make_shared<ListPosition>();
  // args is this run's own copy, so the caller's record keeps the position of the caller's list,
  // and a nested run moves just its own.
  args.position = position;
  // Indices, not iterators: an instruction may not change the list, but a reload could.
  while (position->next >= 0 && static_cast<std::size_t>(position->next) < instructions.size()) {
    Instruction* step = instructions[static_cast<std::size_t>(position->next)].get();
    // Advanced before the step runs: during step 2 next is already 3, so a position that the step
    // sets is not overwritten. It also moves the loop past an empty entry.
    ++position->next;
    if (!step) continue;
    co_await step->Run(args);
  }
}

bool ConditionList::Check(const Args& args) const {
  // An entry fails when its result equals its negate flag: with negate true, a result of true
  // fails the list and false lets it go on.
  for (const auto& condition : conditions)
    if (condition && condition->Check(args) == condition->negate) return false;
  return true;
}

}  // namespace scripting

namespace engine {
namespace {

template <class Node>
void LoadNodes(std::vector<std::unique_ptr<Node>>& out, const DataNode& node, LoadContext& ctx, const char* what) {
  out.clear();
  if (node.IsNull()) return;
  if (!node.IsSequence())
    return ctx.Error(node, std::string("expected a list of ") + what + ", found " + std::string(node.KindText()));
  // Sized first and filled by index, so entry 2 of the text is entry 2 here even when entry 1 is
  // empty.
  out.resize(node.items().size());
  for (std::size_t i = 0; i < out.size(); ++i) FieldCodec<std::unique_ptr<Node>>::Load(out[i], node.items()[i], ctx);
}

std::string CountText(std::size_t n, const char* one, const char* many) {
  if (n == 0) return "(empty)";
  return "(" + std::to_string(n) + " " + (n == 1 ? one : many) + ")";
}

}  // namespace

void FieldCodec<scripting::InstructionList>::Load(scripting::InstructionList& value, const DataNode& node,
                                                  LoadContext& ctx) {
  LoadNodes(value.instructions, node, ctx, "instructions");
}

void FieldCodec<scripting::InstructionList>::Copy(const scripting::InstructionList& from,
                                                  scripting::InstructionList& to, CopyContext& ctx) {
  FieldCodec<std::vector<std::unique_ptr<scripting::Instruction>>>::Copy(from.instructions, to.instructions, ctx);
}

std::string FieldCodec<scripting::InstructionList>::Text(const scripting::InstructionList& value) {
  return CountText(value.size(), "instruction", "instructions");
}

void FieldCodec<scripting::ConditionList>::Load(scripting::ConditionList& value, const DataNode& node,
                                                LoadContext& ctx) {
  LoadNodes(value.conditions, node, ctx, "conditions");
}

void FieldCodec<scripting::ConditionList>::Copy(const scripting::ConditionList& from, scripting::ConditionList& to,
                                                CopyContext& ctx) {
  FieldCodec<std::vector<std::unique_ptr<scripting::Condition>>>::Copy(from.conditions, to.conditions, ctx);
}

std::string FieldCodec<scripting::ConditionList>::Text(const scripting::ConditionList& value) {
  return CountText(value.size(), "condition", "conditions");
}

}  // namespace engine
