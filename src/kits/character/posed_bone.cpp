/*
 * Read belongs before a solver moves the bone and Write after it, once the solved pose is on the
 * transform; Restore goes back to what Read last kept.
 */
#include "kits/character/posed_bone.h"

namespace character {

void PosedBone::Read() {
  if (!transform) return;
  // The comparison can be exact, since Write read these values back from the transform itself.
  const bool untouched =
      written && transform->localPosition() == writtenPosition && transform->localRotation() == writtenRotation;
  if (!untouched) {
    animatedPosition = transform->localPosition();
    animatedRotation = transform->localRotation();
  }
}

void PosedBone::Restore() {
  if (!transform) return;
  transform->SetLocalPosition(animatedPosition);
  transform->SetLocalRotation(animatedRotation);
}

void PosedBone::Write() {
  if (!transform) return;
  writtenPosition = transform->localPosition();
  writtenRotation = transform->localRotation();
  written = true;
}

}  // namespace character
