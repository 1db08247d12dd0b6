#pragma once
// Lays an on-screen control out with the interface: every frame the touch area on its object
// takes the window rectangle of the object's Element. A stick may also move a knob with its
// value, up to knobTravel canvas units from the middle.

#include "engine/scene/component.h"
#include "engine/ui/element.h"

namespace Korvani {

class TouchPlacement : public engine::Component {
 public:
  engine::Ref<engine::ui::Element> knob;  // optional, a stick's
  float knobTravel = 60;                  // canvas units
  KORVANI_TYPE(TouchPlacement, engine::Component, knob, knobTravel)

  // Copies the rectangle now; the frame does it too.
  void Place();

 protected:
  void OnLateUpdate() override;
};

}  // namespace Korvani
