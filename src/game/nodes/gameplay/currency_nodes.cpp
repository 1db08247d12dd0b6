/*
 * Passes a configured currency, amount and notice flag to the wallet, one node for adding and one
 * for reducing. The wallet is looked up at each run and the task completes at once, so the nodes
 * keep nothing between runs.
 */
#include "game/nodes/gameplay/currency_nodes.h"

#include "kits/scripting/caption.h"

engine::Task<> AddMoney::Run(scripting::Args) {
  Korvani::Currency::Instance().AddMoney(m_CurrencyType, m_Value, m_ShowNotif);
  return engine::Completed();
}

std::optional<std::string> AddMoney::Caption() const { return scripting::Compose("Add Money + {0}", m_Value); }

void AddMoney::Describe(engine::TypeBuilder<AddMoney>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Add Money";
  c.category = "Korvani/Currency/Add Money";
  c.icon = "chip";
  c.iconColor = "green";
  c.iconOverlay = "plus";
}

// m_Value goes over with its sign as entered; the minus in the caption is only text.
engine::Task<> ReduceMoney::Run(scripting::Args) {
  Korvani::Currency::Instance().ReduceMoney(m_CurrencyType, m_Value, m_ShowNotif);
  return engine::Completed();
}

std::optional<std::string> ReduceMoney::Caption() const { return scripting::Compose("Reduce Money - {0}", m_Value); }

void ReduceMoney::Describe(engine::TypeBuilder<ReduceMoney>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Reduce Money";
  c.category = "Korvani/Currency/Reduce Money";
  c.icon = "chip";
  c.iconColor = "red";
  c.iconOverlay = "minus";
}
