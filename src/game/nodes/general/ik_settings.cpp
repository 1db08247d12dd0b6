/*
 * Finds one IK component at or below the given object, sets its enabled switch, then copies five
 * target and weight pairs from the node's fields to the matching effectors.
 */
#include "game/nodes/general/ik_settings.h"

#include "kits/character/biped_ik.h"

engine::Task<> FullBodyBipedIKSettings::Run(scripting::Args args) {
  engine::SceneObject* instance = m_Instance.Get(args);
  if (!instance)
    throw engine::MissingReferenceError("Full Body Biped IK Set: " + m_Instance.Describe() + " names no object");
  // Inactive objects are searched too, so a figure can be set up while it is hidden.
  auto* ik = instance->GetComponentInChildren<character::BipedIK>(engine::Search::IncludeInactive);
  if (!ik) return engine::Completed();
  // The effectors below are written even when m_Active is false, so the component holds the new
  // settings while disabled.
  ik->SetEnabled(m_Active);
  const std::pair<const scripting::ObjectField*, float> settings[] = {{&m_BodyTarget, m_BodyWeight},
                                                                      {&m_LeftHandTarget, m_LeftHandWeight},
                                                                      {&m_RightHandTarget, m_RightHandWeight},
                                                                      {&m_LeftFootTarget, m_LeftFootWeight},
                                                                      {&m_RightFootTarget, m_RightFootWeight}};
  // Must keep the order of settings, since the two arrays are matched by index alone: index 1 is
  // the left hand in both. A new effector needs an entry in each.
  character::IKEffector* effectors[] = {&ik->body, &ik->leftHand, &ik->rightHand, &ik->leftFoot, &ik->rightFoot};
  for (std::size_t i = 0; i < std::size(effectors); ++i) {
    engine::SceneObject* target = settings[i].first->Get(args);
    effectors[i]->target = target ? &target->transform() : nullptr;
    // Weights are written whether or not a target was found. A left hand weight of 0.5 sets both
    // of its weights to 0.5, even with the target cleared.
    effectors[i]->positionWeight = settings[i].second;
    effectors[i]->rotationWeight = settings[i].second;
  }
  return engine::Completed();
}

void FullBodyBipedIKSettings::Describe(engine::TypeBuilder<FullBodyBipedIKSettings>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Full Body Biped IK Set";
  c.category = "Korvani/Brevan IK/Full Body Biped IK Set";
  c.icon = "bone";
  c.iconColor = "blue";
}
