#pragma once
// Number-change fields: a setting that changes a number the node already has (an hour, a
// count) by an operation with an operand, itself a number field. Content:
//
//   m_Hours: {Set: 7}                   the number becomes 7
//   m_Hours: {Add: 2}                   17 from 15
//   m_Minutes: {Multiply: {Global: k}}  any number source as the operand
//   m_Seconds: 30                       a plain number sets
//
// Dividing by zero is a scene-data fault, raised as an error when the field is applied.

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/type_info.h"
#include "kits/scripting/value_fields.h"

namespace scripting {

KORVANI_ENUM(NumberOperation, Set, Add, Subtract, Multiply, Divide)

class NumberChange {
 public:
  NumberChange() = default;
  NumberChange(NumberOperation operation, NumberField operand) : operation_(operation), operand_(std::move(operand)) {}

  // value after the operation, the operand read now.
  double Apply(double value, const Args& args) const;
  // For captions: "= 7", "+ 2", "- 2", "* 2" or "/ 2", the operand as its source describes itself.
  std::string Describe() const;
  // For the catalogue: "Set 7", "Add 2", ...
  std::string Text() const;
  NumberOperation operation() const { return operation_; }

 private:
  friend struct engine::FieldCodec<NumberChange>;
  NumberOperation operation_ = NumberOperation::Set;
  NumberField operand_;
};

}  // namespace scripting

namespace engine {

template <>
struct FieldCodec<scripting::NumberChange, void> {
  static void Load(scripting::NumberChange& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const scripting::NumberChange& from, scripting::NumberChange& to, CopyContext& ctx) {
    to.operation_ = from.operation_;
    FieldCodec<scripting::NumberField>::Copy(from.operand_, to.operand_, ctx);
  }
  static std::string Text(const scripting::NumberChange& value) { return value.Text(); }
  static std::string KindText();
};

}  // namespace engine
