/*
 * Bends a figure's arms and legs, and moves its body, so that they meet their effectors' targets
 * after the frame's animation. Find looks up the bones once, and Solve runs each late update: it
 * restores all bones to their animated pose, places the body, solves the four limbs and then
 * records the result. A limb with a lower bone is solved as a triangle, one without is simply
 * aimed. Weights blend from the animated pose to the solved one.
 */
#include "kits/character/biped_ik.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "engine/base/log.h"

namespace character {

namespace {

constexpr float kTiny = 1e-5f;  // metres: shorter bones or distances give no direction

// The turn that takes direction a onto direction b.
engine::Quat Turn(engine::Vec3 a, engine::Vec3 b) { return glm::rotation(glm::normalize(a), glm::normalize(b)); }

// Any unit vector square to dir, for a bend plane that nothing else decides.
engine::Vec3 Square(engine::Vec3 dir) {
  // The cross product with up vanishes as dir nears vertical, so right takes over there: a dir of
  // (0, 1, 0) is crossed with right.
  const engine::Vec3 other = std::abs(dir.y) < 0.9f ? engine::kUp : engine::kRight;
  return glm::normalize(glm::cross(dir, other));
}

// Without a target, or with both weights at 0 or below, the effector leaves its part in the
// animated pose.
bool Active(const IKEffector& e) { return e.target && (e.positionWeight > 0 || e.rotationWeight > 0); }

}  // namespace

void BipedIK::OnStart() { Find(); }

void BipedIK::Find() {
  found_ = true;
  body_ = {};
  body_.transform = &transform();
  // Solve pairs limbs_ with the effectors by this order, 0 to 3; change both together.
  const IKLimb* limbs[] = {&leftArm, &rightArm, &leftLeg, &rightLeg};
  for (int i = 0; i < 4; ++i) {
    const IKLimb& limb = *limbs[i];
    FoundLimb& found = limbs_[i];
    found = {};
    auto bone = [&](const std::string& path, Bone& into) {
      // An empty path is a choice, not an error: the limb then has no such bone, and limb.tip
      // stands in for a missing end.
      if (path.empty()) return;
      into.transform = transform().Find(path);
      if (!into.transform) engine::log::Error("{}: the figure has no bone \"{}\"", DescribeComponent(this), path);
    };
    bone(limb.upper, found.upper);
    bone(limb.lower, found.lower);
    bone(limb.end, found.end);
  }
}

void BipedIK::OnLateUpdate() { Solve(); }

// Disabled, the figure goes back to its animated pose wherever nothing animated it since.
void BipedIK::OnDisable() {
  if (!found_) return;
  for (Bone* bone :
       {&body_, &limbs_[0].upper, &limbs_[0].lower, &limbs_[0].end, &limbs_[1].upper, &limbs_[1].lower, &limbs_[1].end,
        &limbs_[2].upper, &limbs_[2].lower, &limbs_[2].end, &limbs_[3].upper, &limbs_[3].lower, &limbs_[3].end}) {
    bone->Read();
    bone->Restore();
    bone->written = false;
  }
}

void BipedIK::Solve() {
  // Solve may be called before OnStart has looked the bones up.
  if (!found_) Find();
  // All bones from their animated pose first: a limb's shoulder moves with the body.
  body_.Read();
  body_.Restore();
  for (FoundLimb& limb : limbs_)
    for (Bone* bone : {&limb.upper, &limb.lower, &limb.end}) {
      bone->Read();
      bone->Restore();
    }
  // Before the limbs, so that each reaches for its target from where the body has put its shoulder
  // or hip.
  SolveBody();
  SolveLimb(leftArm, limbs_[0], leftHand);
  SolveLimb(rightArm, limbs_[1], rightHand);
  SolveLimb(leftLeg, limbs_[2], leftFoot);
  SolveLimb(rightLeg, limbs_[3], rightFoot);
  body_.Write();
  for (FoundLimb& limb : limbs_)
    for (Bone* bone : {&limb.upper, &limb.lower, &limb.end}) bone->Write();
}

void BipedIK::SolveBody() {
  if (!Active(body)) return;
  engine::Transform& self = transform();
  const engine::Transform& target = *body.target;
  const float pw = std::clamp(body.positionWeight, 0.0f, 1.0f);
  const float rw = std::clamp(body.rotationWeight, 0.0f, 1.0f);
  // Turned before it is moved, since the turn shifts bodyPivot in the world. Measured afterwards,
  // the pivot lands on the target at weight 1, and covers half the remaining gap at 0.5.
  if (rw > 0) self.SetRotation(glm::slerp(self.rotation(), target.rotation(), rw));
  if (pw > 0) self.SetPosition(self.position() + pw * (target.position() - self.TransformPoint(bodyPivot)));
}

void BipedIK::SolveLimb(const IKLimb& limb, FoundLimb& found, const IKEffector& effector) {
  if (!Active(effector) || !found.upper.transform) return;
  engine::Transform& upper = *found.upper.transform;
  engine::Transform* lower = found.lower.transform.get();
  engine::Transform* end = found.end.transform.get();
  engine::Transform* last = lower ? lower : &upper;
  // A function, not a value, because the point moves with every turn of the bones above it.
  auto reachPoint = [&] { return end ? end->position() : last->TransformPoint(limb.tip); };
  const float pw = std::clamp(effector.positionWeight, 0.0f, 1.0f);
  const engine::Vec3 goal = effector.target->position();
  const engine::Vec3 a = upper.position();
  const engine::Quat upperAnimated = upper.localRotation();

  if (pw > 0 && !lower) {
    // One bone: aim its tip at the target.
    const engine::Vec3 from = reachPoint() - a, to = goal - a;
    if (glm::length(from) > kTiny && glm::length(to) > kTiny) {
      upper.SetRotation(Turn(from, to) * upper.rotation());
      upper.SetLocalRotation(glm::slerp(upperAnimated, upper.localRotation(), pw));
    }
  } else if (pw > 0) {
    const engine::Vec3 b = lower->position();
    const engine::Vec3 c = reachPoint();
    const float l1 = glm::length(b - a), l2 = glm::length(c - b);
    const engine::Vec3 toGoal = goal - a;
    const float distance = glm::length(toGoal);
    // These lengths are divided by or normalised below. Both bones being longer than kTiny also
    // keeps the clamp's lower bound under its upper one.
    if (l1 > kTiny && l2 > kTiny && distance > kTiny) {
      const engine::Vec3 dir = toGoal / distance;
      // Out of reach the limb lies straight toward the target; too near, it folds as far as it can.
      const float d = std::clamp(distance, std::abs(l1 - l2) + kTiny, l1 + l2);
      engine::Vec3 bend = transform().TransformDirection(limb.bendHint);
      // Only the part of the hint square to dir counts; a hint along the limb's direction leaves
      // nothing, and the fallbacks decide.
      bend -= dir * glm::dot(bend, dir);
      if (glm::length(bend) < kTiny) {
        bend = (b - a) - dir * glm::dot(b - a, dir);  // the animated elbow's side
        if (glm::length(bend) < kTiny) bend = Square(dir);
      }
      bend = glm::normalize(bend);
      // The law of cosines gives the angle at the upper joint. With bones of 3 and 4 and d = 5,
      // cosA is 18 / 30 = 0.6 and sinA 0.8, so the elbow lies 1.8 along dir and 2.4 toward the
      // bend, which is 4 from the reach point.
      const float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
      const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
      const engine::Vec3 elbow = a + l1 * (cosA * dir + sinA * bend);
      upper.SetRotation(Turn(b - a, elbow - a) * upper.rotation());
      const engine::Quat lowerAnimated = lower->localRotation();
      // Read again, as turning the upper bone has carried the lower one along.
      const engine::Vec3 b1 = lower->position();
      // Uses the clamped d, not the goal, which may be out of reach.
      const engine::Vec3 reach = a + dir * d;
      if (glm::length(reach - b1) > kTiny) lower->SetRotation(Turn(reachPoint() - b1, reach - b1) * lower->rotation());
      // Blended only now, because the lower bone was solved against the full turn of the upper.
      // The blend is of joint turns, so at half weight the hand need not be halfway to the target.
      upper.SetLocalRotation(glm::slerp(upperAnimated, upper.localRotation(), pw));
      lower->SetLocalRotation(glm::slerp(lowerAnimated, lower->localRotation(), pw));
    }
  }
  const float rw = std::clamp(effector.rotationWeight, 0.0f, 1.0f);
  // Last, since turning the bones above would carry the end's world rotation away from the
  // target's. A limb without an end bone ignores rotationWeight.
  if (end && rw > 0) end->SetRotation(glm::slerp(end->rotation(), effector.target->rotation(), rw));
}

}  // namespace character
