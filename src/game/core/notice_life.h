#pragma once
// A notice's time on screen: each time it is switched on it shows at full strength for
// showSeconds, fades its CanvasGroup out over fadeSeconds of game time, and goes back to the
// pool (or is destroyed, when the pool did not make it).

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Korvani {

class NoticeLife : public engine::Component {
 public:
  float showSeconds = 3;
  float fadeSeconds = 0.6f;
  engine::Ref<engine::ui::CanvasGroup> group;  // optional: without one it leaves unfaded
  KORVANI_TYPE(NoticeLife, engine::Component, showSeconds, fadeSeconds, group)

 protected:
  void OnEnable() override;

 private:
  engine::Task<> Life();
  engine::RoutineId routine_;
};

}  // namespace Korvani
