#pragma once
// The money nodes: each takes the wallet (missing: the missing-manager error) and adds or takes
// an amount of one currency, with the wallet's own notice when asked. Neither compares anything.

#include "game/economy/currency.h"
#include "kits/scripting/instruction.h"

class AddMoney : public scripting::Instruction {
  KORVANI_TYPE(AddMoney, scripting::Instruction, m_CurrencyType, m_Value, m_ShowNotif)

 public:
  Korvani::Currency::CurrencyType m_CurrencyType = Korvani::Currency::CurrencyType::Gold;
  double m_Value = 0;
  bool m_ShowNotif = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<AddMoney>& type);
};

class ReduceMoney : public scripting::Instruction {
  KORVANI_TYPE(ReduceMoney, scripting::Instruction, m_CurrencyType, m_Value, m_ShowNotif)

 public:
  Korvani::Currency::CurrencyType m_CurrencyType = Korvani::Currency::CurrencyType::Gold;
  double m_Value = 0;
  bool m_ShowNotif = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ReduceMoney>& type);
};
