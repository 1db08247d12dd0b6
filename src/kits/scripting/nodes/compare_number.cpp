/*
 * Resolves two number fields and compares them by the chosen operator, with a caption that shows
 * the same comparison as a sign.
 */
#include "kits/scripting/nodes/compare_number.h"

bool ConditionMathCompareNumbers::Check(const scripting::Args& args) {
  // Both sides are read once, before the operator is chosen; 20 against 20 holds for
  // GreaterOrEqual and fails for Greater.
  const double a = m_Value.Get(args), b = m_CompareTo.Get(args);
  using C = scripting::NumberComparison;
  switch (m_Comparison) {
    case C::Equal: return a == b;
    case C::NotEqual: return a != b;
    case C::Less: return a < b;
    case C::LessOrEqual: return a <= b;
    case C::Greater: return a > b;
    case C::GreaterOrEqual: return a >= b;
  }
  return false;
}

std::optional<std::string> ConditionMathCompareNumbers::Caption() const {
  // Indexed by the enum's value, so the signs must keep the order of NumberComparison.
  static constexpr const char* kSigns[] = {"=", "!=", "<", "<=", ">", ">="};
  return m_Value.Describe() + " " + kSigns[static_cast<int>(m_Comparison)] + " " + m_CompareTo.Describe();
}

void ConditionMathCompareNumbers::Describe(engine::TypeBuilder<ConditionMathCompareNumbers>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Compare Numbers";
  c.category = "Math/Compare Numbers";
  c.icon = "condition mark";
  c.iconColor = "blue";
}
