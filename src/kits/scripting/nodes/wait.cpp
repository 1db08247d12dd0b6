/*
 * Turns the settings into a timed wait on the game clock or the unscaled one.
 */
#include "kits/scripting/nodes/wait.h"

#include "engine/base/number_text.h"
#include "kits/scripting/time_wait.h"

engine::Task<> InstructionTimeWait::Run(scripting::Args args) {
  const float seconds = static_cast<float>(m_Seconds.Get(args));
  // The wait's own task is handed back for the list to await. The seconds were read when the step
  // began, so a later change of their source does not alter this wait.
  return scripting::WaitSeconds(seconds, m_Unscaled ? scripting::TimeMode::Unscaled : scripting::TimeMode::GameTime);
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
