// The limb solver: rest pose, reach, pole, and writing the bones back.

#include "game/vehicles/rider_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "engine/scene/object.h"

namespace Tarsel {

namespace {

// The fallback stands in when v is too short to have a direction, which would otherwise divide by
// almost zero.
engine::Vec3 Normalised(engine::Vec3 v, engine::Vec3 fallback) {
  const float l = glm::length(v);
  return l > 1e-7f ? v / l : fallback;
}

// The shortest turn that takes direction a to direction b.
engine::Quat FromTo(engine::Vec3 a, engine::Vec3 b) {
  a = Normalised(a, engine::kUp), b = Normalised(b, engine::kUp);
  const float c = glm::dot(a, b);
  // Here 1 + c and the cross product both shrink to nearly zero, leaving the formula below nothing
  // to normalise.
  if (c < -0.99999f) {  // opposite: any axis across a
    engine::Vec3 across = glm::cross(a, engine::kRight);
    if (glm::length(across) < 1e-3f) across = glm::cross(a, engine::kUp);
    return glm::angleAxis(3.14159265f, glm::normalize(across));
  }
  const engine::Vec3 axis = glm::cross(a, b);
  // Normalising this gives the half-angle form without trigonometry: at 90 degrees c is 0, so w
  // becomes 1/sqrt(2), the cosine of 45 degrees.
  return glm::normalize(engine::Quat(1 + c, axis.x, axis.y, axis.z));
}

}  // namespace

void IK::Describe(engine::TypeBuilder<IK>&) {}

engine::Vec3 IK::ToRoot(engine::Vec3 world) const { return root ? root->InverseTransformPoint(world) : world; }
engine::Quat IK::ToRoot(engine::Quat world) const { return root ? glm::inverse(root->rotation()) * world : world; }

void IK::Init() {
  ready_ = true;
  bones.clear(), boneLengths.clear(), positions.clear(), restDirections.clear(), restRotations.clear();
  chainSpan = 0;
  int length = std::max(chainLength, 1);
  engine::Transform* bone = &transform();
  std::vector<engine::Transform*> chain{bone};
  for (int i = 0; i < length; ++i) {
    // The chain is simply shorter when the parents run out; Solve does nothing if the tip is left
    // alone.
    if (!bone->parent()) {
      engine::log::Warn("{}: IK wants {} bones above it and has only {}", object().Path(), chainLength, i);
      break;
    }
    bone = bone->parent();
    chain.push_back(bone);
  }
  std::reverse(chain.begin(), chain.end());
  root = chain.front()->parent();
  for (engine::Transform* b : chain) {
    bones.emplace_back(b);
    positions.push_back(ToRoot(b->position()));
    restRotations.push_back(ToRoot(b->rotation()));
  }
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    restDirections.push_back(positions[i + 1] - positions[i]);
    boneLengths.push_back(glm::length(restDirections.back()));
    chainSpan += boneLengths.back();
  }
  // The tip's turn is measured from this rotation, so a target swapped in later is still compared
  // with it until Init runs again.
  if (target) targetRestRotation = ToRoot(target->rotation());
}

void IK::OnLateUpdate() { Solve(); }

void IK::Solve() {
  // Returning before Init means the rest pose is taken at the first solve that has a target and no
  // crash.
  if (hasCrashed || !target) return;
  if (!ready_) Init();
  if (bones.size() < 2) return;
  // The steps below work on positions alone; the bones stay untouched until Apply.
  for (std::size_t i = 0; i < bones.size(); ++i) positions[i] = ToRoot(bones[i]->position());
  Reach(ToRoot(target->position()));
  if (pole) BendTowardPole(ToRoot(pole->position()));
  Apply();
}

void IK::Reach(engine::Vec3 goal) {
  const std::size_t n = positions.size() - 1;
  const engine::Vec3 base = positions[0];
  // With two bones of 0.3 m and a goal 0.8 m away, the tip stops 0.6 m along the way.
  if (glm::length(goal - base) >= chainSpan) {  // out of reach: straight at it
    const engine::Vec3 way = Normalised(goal - base, restDirections[0]);
    for (std::size_t i = 1; i <= n; ++i) positions[i] = positions[i - 1] + way * boneLengths[i - 1];
    return;
  }
  const float snap = std::clamp(snapBackStrength, 0.0f, 1.0f);
  // Runs from the root outward because each joint is placed relative to its already blended
  // parent.
  for (std::size_t i = 0; i < n; ++i)
    positions[i + 1] = glm::mix(positions[i + 1], positions[i] + restDirections[i], snap);
  for (int pass = 0; pass < std::max(iterations, 1); ++pass) {
    positions[n] = goal;  // back from the target...
    // Stops at joint 1, as the root is reset below; with a single bone the loop is skipped.
    for (std::size_t i = n - 1; i >= 1; --i)
      positions[i] =
          positions[i + 1] + Normalised(positions[i] - positions[i + 1], -restDirections[i]) * boneLengths[i];
    // Going forward last leaves the root in place and the bone lengths exact, so any remaining
    // error is at the tip.
    positions[0] = base;  // ...and forward from the root
    for (std::size_t i = 1; i <= n; ++i)
      positions[i] =
          positions[i - 1] + Normalised(positions[i] - positions[i - 1], restDirections[i - 1]) * boneLengths[i - 1];
    if (glm::length(positions[n] - goal) < delta) break;
  }
}

// Each middle joint turns about the line through its neighbours until it faces the pole.
void IK::BendTowardPole(engine::Vec3 polePoint) {
  // Turning about this line keeps the joint's distance to both neighbours, so bone lengths survive
  // and the tip does not move.
  for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
    const engine::Vec3 from = positions[i - 1];
    const engine::Vec3 line = positions[i + 1] - from;
    if (glm::length(line) < 1e-5f) continue;
    const engine::Vec3 axis = glm::normalize(line);
    const engine::Vec3 joint = positions[i] - from, towardPole = polePoint - from;
    // The parts of joint and pole square to the line; the angle between them is the turn needed.
    const engine::Vec3 j = joint - axis * glm::dot(joint, axis);
    const engine::Vec3 p = towardPole - axis * glm::dot(towardPole, axis);
    // A joint or pole lying on the line has no side to face, so the joint stays where it is.
    if (glm::length(j) < 1e-5f || glm::length(p) < 1e-5f) continue;
    // The sign comes from the axis: j along x, p along y and the axis along z give +90 degrees.
    // Neither vector needs unit length.
    const float angle = std::atan2(glm::dot(glm::cross(j, p), axis), glm::dot(j, p));
    positions[i] = from + glm::angleAxis(angle, axis) * joint;
  }
}

void IK::Apply() {
  const std::size_t n = positions.size() - 1;
  const engine::Quat rootRotation = root ? root->rotation() : engine::Quat(1, 0, 0, 0);
  // Root first, since moving a bone carries its children, whose own poses are then written over
  // that.
  for (std::size_t i = 0; i <= n; ++i) {
    engine::Transform& bone = *bones[i];
    engine::Quat turned;
    // Turning the rest rotation, not the current one, keeps twist from building up over frames.
    // The tip has no next joint to aim at, so it takes the target's turn instead.
    if (i < n) turned = FromTo(restDirections[i], positions[i + 1] - positions[i]) * restRotations[i];
    else turned = ToRoot(target->rotation()) * glm::inverse(targetRestRotation) * restRotations[i];
    bone.SetPositionAndRotation(root ? root->TransformPoint(positions[i]) : positions[i], rootRotation * turned);
  }
  // Counts up from the tip: with n 2, a number of 1 picks bones[1], the middle joint. A number
  // outside the chain turns nothing.
  const int turnedBone = static_cast<int>(n) - rotationParentNumber;
  if (extraRotation != engine::Vec3(0) && turnedBone >= 0 && turnedBone <= static_cast<int>(n)) {
    engine::Transform& bone = *bones[turnedBone];
    // Applied after the solve, so turning a bone above the tip can swing the tip off the target.
    bone.SetLocalRotation(bone.localRotation() * engine::QuatFromEuler(extraRotation));
  }
}

}  // namespace Tarsel
