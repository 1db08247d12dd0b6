/*
 * Each late update copies the element's rectangle, scaled by its canvas, into the touch area, so
 * touches follow the layout.
 */
#include "game/core/touch_placement.h"

#include "engine/ui/canvas.h"
#include "kits/touch/pointer_area.h"

namespace Korvani {

void TouchPlacement::Place() {
  auto* area = object().GetComponent<touch::PointerArea>();
  auto* box = object().GetComponent<engine::ui::Element>();
  if (!area || !box) return;
  const engine::ui::Canvas* canvas = nullptr;
  // The nearest canvas upwards counts, starting at this object itself.
  for (engine::Transform* t = &transform(); t && !canvas; t = t->parent())
    canvas = t->object().GetComponent<engine::ui::Canvas>();
  const float scale = canvas ? canvas->scale() : 1;
  const auto& r = box->rect();
  // Canvas units become window units: at scale 2, x 50 becomes 100.
  area->rect = {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
  if (auto* stick = dynamic_cast<touch::Joystick*>(area); stick && knob) {
    const engine::Vec2 v = stick->value();
    knob->position = {v.x * knobTravel, -v.y * knobTravel};
  }
}

void TouchPlacement::OnLateUpdate() { Place(); }

}  // namespace Korvani
