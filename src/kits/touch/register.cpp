/*
 * Adds the pointer area, button, joystick and drag listener to the given registry.
 */
#include "kits/touch/register.h"

#include "kits/touch/drag_listener.h"

namespace touch {

void RegisterTouchTypes(engine::TypeRegistry& registry) {
  registry.Add<PointerArea>();
  registry.Add<TouchButton>();
  registry.Add<Joystick>();
  registry.Add<DragListener>();
}

}  // namespace touch
