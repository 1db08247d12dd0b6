#pragma once
// Instruction lists and condition lists: the fields through which components and nodes hold
// scripts. Content writes either as a plain list of nodes:
//
//   instructions:
//     - AddMoney: {m_CurrencyType: Gold, m_Value: 250}
//     - Wait: {seconds: 2}
//   conditions:
//     - HasItem: {m_Item: items/nasi_goreng, negate: true}
//
// An empty entry (`- null`) is kept and skipped: a list's positions stay those of the text.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "kits/scripting/args.h"
#include "kits/scripting/condition.h"
#include "kits/scripting/instruction.h"

namespace scripting {

// Referable so that a run is never resumed once the list has been freed with its owner.
class InstructionList : public engine::Referable {
 public:
  std::vector<std::unique_ptr<Instruction>> instructions;

  // Runs from the first instruction, each after the previous has ended, until the
  // next-instruction position leaves the list. The run has a position of its own, which the
  // instructions see through their record. An instruction's exception ends the run and reaches
  // whoever awaits it.
  engine::Task<> Run(Args args);

  bool empty() const { return instructions.empty(); }
  std::size_t size() const { return instructions.size(); }
};

class ConditionList {
 public:
  std::vector<std::unique_ptr<Condition>> conditions;

  // True when every condition holds (each entry's negate applied); an empty list and an empty
  // entry hold. Stops at the first that fails; an exception of a condition goes through.
  bool Check(const Args& args) const;

  bool empty() const { return conditions.empty(); }
  std::size_t size() const { return conditions.size(); }
};

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::InstructionList, void> {
  static void Load(scripting::InstructionList& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::InstructionList& from, scripting::InstructionList& to, CopyContext& ctx);
  static std::string Text(const scripting::InstructionList& value);
  static std::string KindText() { return "a list of instructions"; }
};

template <>
struct FieldCodec<scripting::ConditionList, void> {
  static void Load(scripting::ConditionList& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::ConditionList& from, scripting::ConditionList& to, CopyContext& ctx);
  static std::string Text(const scripting::ConditionList& value);
  static std::string KindText() { return "a list of conditions"; }
};

}  // namespace engine
