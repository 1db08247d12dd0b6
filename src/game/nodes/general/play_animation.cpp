/*
 * Starts an animation on the object that a field names and returns the task that the instruction
 * list waits on. Both Run methods resolve the object through RequireObject, start the playback,
 * then return either a completed task or a timed wait. The wait is a length read once, just after
 * the start, not a watch on the playback itself.
 */
#include "game/nodes/general/play_animation.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/base/errors.h"

namespace {

// Returns a reference so that callers need no null check; the node's title and the field's
// description go into the error to show which setting is at fault.
engine::SceneObject& RequireObject(const char* node, const scripting::ObjectField& field, const scripting::Args& args) {
  engine::SceneObject* object = field.Get(args);
  if (!object) throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() + " names no object");
  return *object;
}

// On the object itself, else the first below it, switched off or not.
template <class T>
T* OnOrBelow(engine::SceneObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  return object.GetComponentInChildren<T>(engine::Search::IncludeInactive);
}

}  // namespace

engine::Task<> AnimatorPlayStatename::Run(scripting::Args args) {
  engine::SceneObject& object = RequireObject("Play State Name", m_Animator, args);
  auto* animator = object.GetComponent<engine::StateAnimator>();
  // A missing animator is passed over here and becomes an error only below, once it is known that
  // the node must wait.
  if (animator) animator->Play(m_StateName);
  if (!m_WaitToComplete) return engine::Completed();
  if (!animator)
    throw engine::MissingReferenceError("Play State Name: " + m_Animator.Describe() +
                                        " has no StateAnimator to wait for");
  return scripting::WaitSeconds(animator->CurrentState(0).length, m_Mode);
}

void AnimatorPlayStatename::Describe(engine::TypeBuilder<AnimatorPlayStatename>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Play State Name";
  c.category = "Korvani/Animator/Play State Name";
  c.icon = "animation";
  c.iconColor = "blue";
}

engine::Task<> MPlayAnimation::Run(scripting::Args args) {
  engine::SceneObject& object = RequireObject("Play Animation", m_Animation, args);
  // The whole search for a blender comes before any search for a player, so a blender on a child
  // wins over a player on the object itself.
  if (auto* blender = OnOrBelow<engine::ClipBlender>(object)) {
    blender->speed = m_Speed;
    blender->CrossFade(m_AnimationName);
    if (!m_WaitToComplete) return engine::Completed();
    // Checked only when waiting, and after the fade was requested: an unknown name ends the run
    // with an error but does not undo that request. Empty clip slots are skipped.
    const bool known = std::any_of(blender->clips.begin(), blender->clips.end(),
                                   [&](const auto& clip) { return clip && clip->name == m_AnimationName; });
    if (!known)
      throw engine::MissingReferenceError("Play Animation: " + m_Animation.Describe() + " has no clip \"" +
                                          m_AnimationName + "\" to wait for");
    return scripting::WaitSeconds(blender->ClipLength(m_AnimationName), m_Mode);
  }
  if (auto* player = OnOrBelow<engine::ClipPlayer>(object)) {
    player->Play(m_AnimationName, m_Speed, 0);
    // Stays 0 without a clip set or a match. The loop does not stop at a match: two entries of the
    // name with lengths 1.5 and 2 give a wait of 2.
    float seconds = 0;
    if (const engine::ClipSet* set = player->clipSet.get())
      for (const auto& entry : set->clips)
        if (entry && entry->name == m_AnimationName) seconds = entry->length;
    return scripting::WaitSeconds(seconds, m_Mode);
  }
  // With neither component the node finishes at once, even when told to wait.
  return engine::Completed();
}

void MPlayAnimation::Describe(engine::TypeBuilder<MPlayAnimation>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Play Animation";
  c.category = "Korvani/Frameloom/Play Animation";
  c.icon = "animation";
  c.iconColor = "blue";
}
