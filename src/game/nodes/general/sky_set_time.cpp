#include "game/nodes/general/sky_set_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kits/scripting/caption.h"
#include "kits/sky/sky_manager.h"

namespace {

// Truncated toward zero. Kept to a million so that a wild value neither overflows the clock nor
// skips so many days that the skip's day events stall the frame.
int Whole(double value, const char* what) {
  if (!std::isfinite(value)) throw std::runtime_error(std::string("Set Time: the ") + what + " are not a number");
  constexpr double kLimit = 1e6;
  return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

// Lets the clock run again however the set ended.
struct RunAgain {
  sky::SkyManager& sky;
  ~RunAgain() { sky.progress = sky::ClockProgress::Simulated; }
};

}  // namespace

engine::Task<> SkylineSetTime::Run(scripting::Args args) {
  sky::SkyManager* sky = sky::SkyManager::Instance();
  if (!sky) return engine::Completed();
  sky->progress = sky::ClockProgress::None;
  RunAgain runAgain{*sky};
  const sky::TimeRecord now = sky->time;
  const int h = Whole(m_Hours.Apply(now.hour, args), "hours");
  const int m = Whole(m_Minutes.Apply(now.minute, args), "minutes");
  const int s = Whole(m_Seconds.Apply(now.second, args), "seconds");
  sky->SkipTo(now.year, now.day, h, m, s);
  return engine::Completed();
}

std::optional<std::string> SkylineSetTime::Caption() const {
  return scripting::Compose("{0} {1} {2} {3} {4} {5}", "Set Hours", m_Hours, "Set Minutes", m_Minutes, "Set Seconds",
                            m_Seconds);
}

void SkylineSetTime::Describe(engine::TypeBuilder<SkylineSetTime>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Time";
  c.category = "Korvani/Skyline/Set Time";
  c.icon = "timer";
  c.iconColor = "blue";
}
