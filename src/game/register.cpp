#include "game/register.h"

#include "game/core/translation.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
  registry.Add<Translation>();
  registry.Add<TranslationData>();
  registry.Add<TranslationText>();
}
