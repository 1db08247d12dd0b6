/*
 * Enabled remembers the trigger and subscribes to the motor's landing signal; each landing then
 * runs Landed, which stores the speed and fires, until Disabled drops the subscription.
 */
#include "game/nodes/general/land_store_velocity.h"

#include <exception>

#include "engine/base/log.h"
#include "kits/scripting/trigger.h"

void EventCharacterOnLandStoreVelocity::Enabled(scripting::Trigger& trigger, character::CharacterMotor* watched) {
  trigger_ = &trigger;
  // Dropped before the null check, so enabling again with no character leaves no old subscription
  // behind.
  landing_.Disconnect();
  if (watched) landing_ = watched->landed.Connect([this](float speed) { Landed(speed); });
}

// What was subscribed goes, whatever the setting names by now.
void EventCharacterOnLandStoreVelocity::Disabled(scripting::Trigger&, character::CharacterMotor*) {
  landing_.Disconnect();
}

void EventCharacterOnLandStoreVelocity::Landed(float speed) {
  if (!trigger_) return;
  scripting::Trigger& trigger = *trigger_;
  // Looked up afresh on every landing; when there is no character now, nothing is stored or fired.
  character::CharacterMotor* watched = Watched(trigger);
  if (!watched) return;
  try {
    // Stored before the trigger fires, so its instructions already read this landing's speed.
    m_Set.Set(static_cast<double>(speed), scripting::Args(&trigger.object(), &watched->object()));
  } catch (const std::exception& e) {
    engine::log::Error("{}: On Land Store Velocity: {}", engine::DescribeComponent(&trigger), e.what());
    return;
  }
  trigger.FireAt(&watched->object());
}

void EventCharacterOnLandStoreVelocity::Describe(engine::TypeBuilder<EventCharacterOnLandStoreVelocity>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "On Land Store Velocity";
  c.category = "Characters/On Land Store Velocity";
  c.description = "Executed every time the character lands on the ground";
  c.keywords = {"Character", "Land", "Store", "Velocity"};
  c.icon = "landing mark";
  c.iconColor = "yellow";
}
