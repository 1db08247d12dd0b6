#include "game/register.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/notifications.h"
#include "game/core/translation.h"
#include "game/nodes/gameplay/data_events.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
  registry.Add<Translation>();
  registry.Add<TranslationData>();
  registry.Add<TranslationText>();
  registry.Add<Korvani::GameManager>();
  registry.Add<Korvani::Notifications>();
  registry.Add<Korvani::DataManager>();
  registry.Add<AdzanTime>();
  registry.Add<Korvani::OnImpactVelocity>();
  registry.Add<Korvani::DataEvents>();
}
