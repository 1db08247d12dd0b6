/*
 * Two instructions that check a condition list and either let the surrounding list go on or run a
 * branch and end that list. They take the branch on opposite results: the first when the
 * conditions fail, the second when they hold. Both await the branch before calling EndList.
 */
#include "kits/scripting/nodes/check_conditions.h"

#include "kits/scripting/caption.h"

namespace {

void DescribeBranch(engine::CatalogueInfo& c) {
  c.icon = "condition mark";
  c.iconColor = "green";
  c.iconOverlay = "arrow-right";
  c.parameterHelp = {{"Conditions", "List of Conditions that can evaluate to true or false"}};
}

}  // namespace

engine::Task<> InstructionLogicCheckConditionsElse::Run(scripting::Args args) {
  // Returning without EndList leaves the position alone, so the surrounding list goes on with its
  // next step.
  if (m_Conditions.Check(args)) co_return;
  if (m_Else) co_await m_Else->Run(args);
  args.EndList();
}

std::optional<std::string> InstructionLogicCheckConditionsElse::Caption() const {
  return scripting::ConditionsCaption(m_Conditions);
}

void InstructionLogicCheckConditionsElse::Describe(engine::TypeBuilder<InstructionLogicCheckConditionsElse>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Check Conditions with Else";
  c.category = "Logic/Check Conditions with Else";
  c.description = "If any of the Conditions list is false it early exits and executes another Actions";
  c.keywords = {"Execute", "Call", "Check", "Evaluate"};
  // Before the Else entry, since DescribeBranch assigns parameterHelp whole and would drop an
  // entry added earlier.
  DescribeBranch(c);
  c.parameterHelp.emplace_back("Else", "Actions object that is executed if the Conditions return false");
}

engine::Task<> InstructionLogicCheckConditionsExecuteElse::Run(scripting::Args args) {
  if (!m_Conditions.Check(args)) co_return;
  // The nested list puts a position of its own in its copy of args, so the EndList below still
  // acts on the surrounding list.
  co_await m_ConditionalInstructions.Run(args);
  args.EndList();
}

std::optional<std::string> InstructionLogicCheckConditionsExecuteElse::Caption() const {
  return scripting::ConditionsCaption(m_Conditions);
}

void InstructionLogicCheckConditionsExecuteElse::Describe(
    engine::TypeBuilder<InstructionLogicCheckConditionsExecuteElse>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Check Conditions and Branch to Alternative Instructions";
  c.category = "Logic/Check Conditions and execute, else execute remaining instructions";
  c.description =
      "Based on conditions it either branches to the attached instructions or to the instructions thereafter";
  c.keywords = {"Execute", "Call", "Check", "Evaluate", "Else", "Branch"};
  DescribeBranch(c);
}
