#pragma once
// Compares two numbers, each a value field (a constant, a variable or a getter such as a
// balance), resolved on every check:
//
//   - ConditionMathCompareNumbers: {m_Value: {GetValueOfCurrency: {m_Type: Diamond}},
//                                   m_Comparison: GreaterOrEqual, m_CompareTo: 20}
//
// Equality is exact, as the numbers are doubles that content writes whole.

#include "kits/scripting/condition.h"
#include "kits/scripting/value_fields.h"

namespace scripting {
KORVANI_ENUM(NumberComparison, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual)
}

class ConditionMathCompareNumbers : public scripting::Condition {
  KORVANI_TYPE(ConditionMathCompareNumbers, scripting::Condition, m_Value, m_Comparison, m_CompareTo)

 public:
  scripting::NumberField m_Value;
  scripting::NumberComparison m_Comparison = scripting::NumberComparison::Equal;
  scripting::NumberField m_CompareTo;

  bool Check(const scripting::Args& args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ConditionMathCompareNumbers>& type);
};
