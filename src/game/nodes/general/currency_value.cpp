/*
 * Asks the wallet for the chosen currency's balance on each read and keeps no copy, so a number
 * field using it follows changes between reads.
 */
#include "game/nodes/general/currency_value.h"

#include "kits/scripting/caption.h"

double GetValueOfCurrency::Get(const scripting::Args&) const { return Korvani::Currency::Instance().GetData(m_Type); }

std::string GetValueOfCurrency::Caption() const { return scripting::Compose("{0} Data", m_Type); }

void GetValueOfCurrency::Describe(engine::TypeBuilder<GetValueOfCurrency>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Currency Value";
  c.category = "Korvani/Currency Value";
  c.icon = "number";
  c.iconColor = "blue";
}
