/*
 * Run sets or clears one keyword on the referenced material and completes at once; it does not
 * restore the earlier state, so the glow stays until something switches it again.
 */
#include "game/nodes/general/set_emission.h"

#include "engine/base/errors.h"
#include "kits/scripting/caption.h"

engine::Task<> MaterialSetEmission::Run(scripting::Args) {
  // Checked before the dereference, so an unset material gives a named error.
  if (!m_Material) throw engine::MissingReferenceError("Set Emission: no material to switch");
  m_Material->SetKeyword(engine::graphics::kEmissionKeyword, m_Active);
  return engine::Completed();
}

std::optional<std::string> MaterialSetEmission::Caption() const {
  return scripting::Compose("Set emission {0}", m_Active);
}

void MaterialSetEmission::Describe(engine::TypeBuilder<MaterialSetEmission>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Emission";
  c.category = "Korvani/Set Emission";
  c.description = "Set Emission";
  c.icon = "colour";
  c.iconColor = "blue";
}
