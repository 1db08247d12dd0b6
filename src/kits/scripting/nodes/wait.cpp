#include "kits/scripting/nodes/wait.h"

#include "engine/base/number_text.h"
#include "engine/scene/scheduler.h"

engine::Task<> InstructionTimeWait::Run(scripting::Args args) {
  const float seconds = static_cast<float>(m_Seconds.Get(args));
  if (m_Unscaled) {
    co_await engine::wait::RealSeconds{seconds};
  } else {
    co_await engine::wait::Seconds{seconds};
  }
}

std::optional<std::string> InstructionTimeWait::Caption() const {
  return "Wait " + m_Seconds.Describe() + (m_Unscaled ? " s (real time)" : " s");
}

void InstructionTimeWait::Describe(engine::TypeBuilder<InstructionTimeWait>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Wait";
  c.category = "Time/Wait";
  c.description = "Waits a number of seconds before the next instruction";
  c.keywords = {"Time", "Delay", "Pause", "Seconds"};
  c.icon = "timer";
  c.iconColor = "blue";
}
