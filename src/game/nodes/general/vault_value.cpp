#include "game/nodes/general/vault_value.h"

#include "kits/save/save_store.h"
#include "kits/scripting/caption.h"

double GetDecimalOfVault::Get(const scripting::Args& args) const {
  save::SaveStore& store = save::SaveStore::Of(scripting::WorldOf(args));
  // The key is resolved a second time for the load, as a getter behind it may answer anew.
  if (!store.Has(m_SavedName.Get(args))) return 0;
  return store.Load<double>(m_SavedName.Get(args));
}

std::string GetDecimalOfVault::Caption() const { return scripting::Compose("{0} Data", m_SavedName); }

void GetDecimalOfVault::Describe(engine::TypeBuilder<GetDecimalOfVault>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Decimal Of Data";
  c.category = "Korvani/Vault/Decimal Of Data";
  c.icon = "disk solid";
  c.iconColor = "blue";
}
