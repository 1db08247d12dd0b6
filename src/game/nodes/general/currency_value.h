#pragma once
// A balance as a number field's value, for comparing before spending:
//
//   m_Value: {GetValueOfCurrency: {m_Type: Diamond}}
//
// It reaches the wallet directly: without one, the read ends its run with the missing-manager
// error.

#include "game/economy/currency.h"
#include "kits/scripting/value_fields.h"

class GetValueOfCurrency : public scripting::NumberGetter {
  KORVANI_TYPE(GetValueOfCurrency, scripting::NumberGetter, m_Type)

 public:
  Korvani::Currency::CurrencyType m_Type = Korvani::Currency::CurrencyType::Gold;

  double Get(const scripting::Args& args) const override;
  std::string Caption() const override;
  static void Describe(engine::TypeBuilder<GetValueOfCurrency>& type);
};
