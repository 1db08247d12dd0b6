/*
 * Copies the node's weight to the aim solver once per run, so a later change to m_IKweight shows
 * only after the next run.
 */
#include "game/nodes/general/aim_weight.h"

#include "engine/base/errors.h"

engine::Task<> instructionBrevanIKaimWeight::Run(scripting::Args) {
  // Run is not a coroutine, so this error leaves the call itself, before any weight is written.
  if (!m_aimIK) throw engine::MissingReferenceError("BrevanIK set AimIK blend: no aim solver is set");
  m_aimIK->positionWeight = m_IKweight;
  return engine::Completed();
}

void instructionBrevanIKaimWeight::Describe(engine::TypeBuilder<instructionBrevanIKaimWeight>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "BrevanIK set AimIK blend";
  c.category = "BrevanIK/Set AimIK Blend";
  c.keywords = {"BrevanIK", "IK", "Aim"};
  c.icon = "three-axis vector";
  c.iconColor = "green";
  c.parameterHelp = {{"IKweight", "The amount to set the IK blend to"}};
}
