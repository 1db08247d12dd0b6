/*
 * Adds three types to the given registry, which content needs before naming them.
 */
#include "kits/sky/register.h"

#include "kits/sky/sky_lighting.h"
#include "kits/sky/sky_manager.h"

namespace sky {

void RegisterSkyTypes(engine::TypeRegistry& registry) {
  registry.Add<WeatherPreset>();
  registry.Add<SkyManager>();
  registry.Add<SkyLighting>();
}

}  // namespace sky
