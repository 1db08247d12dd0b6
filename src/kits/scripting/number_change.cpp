/*
 * Applies an operation and an operand to a number, describes the change for captions and the
 * catalogue, and loads it from scene data. The operand stays a field and is resolved on each
 * Apply.
 */
#include "kits/scripting/number_change.h"

#include <stdexcept>

namespace scripting {

namespace {
// Indexed by NumberOperation, so the order must match the enum's.
constexpr const char* kSymbols[] = {"=", "+", "-", "*", "/"};
}

double NumberChange::Apply(double value, const Args& args) const {
  const double operand = operand_.Get(args);
  switch (operation_) {
    case NumberOperation::Set: return operand;
    case NumberOperation::Add: return value + operand;
    case NumberOperation::Subtract: return value - operand;
    case NumberOperation::Multiply: return value * operand;
    case NumberOperation::Divide:
      // Division of doubles by zero would yield an infinity or NaN without an error, so it is
      // stopped here, before the result can reach the caller's number.
      if (operand == 0) throw std::runtime_error("a number change divides by zero (" + operand_.Describe() + ")");
      return value / operand;
  }
  return value;
}

std::string NumberChange::Describe() const {
  return std::string(kSymbols[static_cast<int>(operation_)]) + " " + operand_.Describe();
}

std::string NumberChange::Text() const { return std::string(engine::EnumName(operation_)) + " " + operand_.Describe(); }

}  // namespace scripting

namespace engine {

void FieldCodec<scripting::NumberChange>::Load(scripting::NumberChange& value, const DataNode& node, LoadContext& ctx) {
  // Starts from the default, Set, so a reload keeps nothing of the old change and a plain 30 means
  // Set 30.
  value = scripting::NumberChange();
  if (node.IsScalar()) return FieldCodec<scripting::NumberField>::Load(value.operand_, node, ctx);
  // The single key must name an operation: {Add: 2} passes, while {Global: k} is an error here and
  // has to be written {Set: {Global: k}}.
  if (!node.IsMap() || node.entries().size() != 1 || !EnumFromName(node.entries()[0].first, value.operation_)) {
    ctx.Error(node, "expected " + KindText());
    return;
  }
  FieldCodec<scripting::NumberField>::Load(value.operand_, node.entries()[0].second, ctx);
}

std::string FieldCodec<scripting::NumberChange>::KindText() {
  return "{Set|Add|Subtract|Multiply|Divide: " + FieldCodec<scripting::NumberField>::KindText() + "} or a number";
}

}  // namespace engine
