/*
 * Picks the engine clock a wait runs on: real seconds for Unscaled, scaled game seconds otherwise.
 */
#include "kits/scripting/time_wait.h"

#include "engine/scene/scheduler.h"

namespace scripting {

engine::Task<> WaitSeconds(float seconds, TimeMode mode) {
  if (mode == TimeMode::Unscaled) {
    co_await engine::wait::RealSeconds{seconds};
  } else {
    co_await engine::wait::Seconds{seconds};
  }
}

}  // namespace scripting
