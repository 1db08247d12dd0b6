#include "kits/character/aim_solver.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "engine/base/log.h"

namespace character {

namespace {

constexpr float kTiny = 1e-5f;  // metres: a shorter distance gives no direction

}  // namespace

void AimSolver::OnStart() { Find(); }
void AimSolver::OnLateUpdate() { Solve(); }

void AimSolver::OnDisable() {
  for (PosedBone& bone : found_) {
    bone.Read();
    bone.Restore();
    bone.written = false;
  }
}

void AimSolver::Find() {
  searched_ = true;
  found_.clear();
  for (const std::string& path : bones) {
    PosedBone bone;
    bone.transform = transform().Find(path);
    if (!bone.transform) {
      engine::log::Error("{}: the chain has no bone \"{}\"; the solver stays off", DescribeComponent(this), path);
      found_.clear();
      return;
    }
    found_.push_back(bone);
  }
  if (bones.empty()) engine::log::Error("{}: a chain of no bones cannot aim", DescribeComponent(this));
  if (!(glm::length(axis) > kTiny))
    engine::log::Error("{}: an axis of length 0 points nowhere", DescribeComponent(this));
}

// One pass from bone `from` to the tip: each bone takes its share of the turn still needed
// (1 / the bones left, so the tip takes all that remains).
void AimSolver::Aim(std::size_t from) {
  engine::Transform& tip = *found_.back().transform;
  const engine::Vec3 goal = target->position();
  for (std::size_t i = from; i < found_.size(); ++i) {
    const engine::Vec3 pointing = tip.TransformDirection(axis);
    const engine::Vec3 wanted = goal - tip.position();
    if (glm::length(wanted) < kTiny) return;
    const engine::Quat turn = glm::rotation(glm::normalize(pointing), glm::normalize(wanted));
    const float share = 1.0f / static_cast<float>(found_.size() - i);
    engine::Transform& bone = *found_[i].transform;
    bone.SetRotation(glm::slerp(engine::Quat(1, 0, 0, 0), turn, share) * bone.rotation());
  }
}

void AimSolver::Solve() {
  if (!searched_) Find();
  if (found_.empty()) return;
  for (PosedBone& bone : found_) {
    bone.Read();
    bone.Restore();
  }
  const float weight = std::clamp(positionWeight, 0.0f, 1.0f);
  if (target && weight > 0 && glm::length(axis) > kTiny) {
    for (int pass = 0; pass < std::max(iterations, 1); ++pass) Aim(0);
    Aim(found_.size() - 1);  // the tip alone: its origin stays put, so this meets the target
    if (weight < 1)
      for (PosedBone& bone : found_)
        bone.transform->SetLocalRotation(glm::slerp(bone.animatedRotation, bone.transform->localRotation(), weight));
  }
  for (PosedBone& bone : found_) bone.Write();
}

}  // namespace character
