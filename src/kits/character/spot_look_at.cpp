/*
 * Each update gives the hotspot's position to the HeadLook found under its target, with this spot
 * as the key. looking_ remembers that head, so Release can clear the same one when the test fails,
 * the target changes or the spot goes.
 */
#include "kits/character/spot_look_at.h"

#include "kits/character/head_look.h"

namespace character {

void SpotLookAt::Release() {
  if (looking_) looking_->ClearLookTarget(this);
  looking_ = nullptr;
}

void SpotLookAt::OnDisable(scripting::Hotspot&) { Release(); }
void SpotLookAt::OnDestroy(scripting::Hotspot&) { Release(); }

bool SpotLookAt::EnableInstance(scripting::Hotspot& hotspot) { return hotspot.IsActive(); }

void SpotLookAt::OnUpdate(scripting::Hotspot& hotspot) {
  engine::SceneObject* target = hotspot.Target();
  HeadLook* head = target ? target->GetComponentInChildren<HeadLook>() : nullptr;
  if (!head || !EnableInstance(hotspot)) return Release();
  // Without this, a former target's head would keep this spot's point, with nothing left to clear
  // it.
  if (looking_ && looking_.get() != head) Release();
  head->SetLookTarget(this, hotspot.Position());
  looking_ = head;
}

void SpotLookAt::Describe(engine::TypeBuilder<SpotLookAt>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Look At";
  c.category = "Characters/Look At";
  c.description = "Makes the target character look at the centre of the hotspot while it is active";
  c.icon = "eye";
  c.iconColor = "green";
}

}  // namespace character
