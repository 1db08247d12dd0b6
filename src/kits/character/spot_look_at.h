#pragma once
// The look-at spot: while its enable test holds, the hotspot's target character turns its head
// toward the hotspot point; when it fails, and on disabling and destruction, that look target
// is removed. The test is the hotspot's active state unless a derived spot says otherwise.

#include "kits/scripting/hotspot.h"

namespace character {

class HeadLook;

class SpotLookAt : public scripting::Spot {
  KORVANI_TYPE(SpotLookAt, scripting::Spot)

 public:
  void OnDisable(scripting::Hotspot& hotspot) override;
  void OnUpdate(scripting::Hotspot& hotspot) override;
  void OnDestroy(scripting::Hotspot& hotspot) override;
  virtual bool EnableInstance(scripting::Hotspot& hotspot);

  static void Describe(engine::TypeBuilder<SpotLookAt>& type);

 private:
  void Release();
  engine::Ref<HeadLook> looking_;  // the head given this spot's point, while it has it
};

}  // namespace character
