#include "kits/sky/register.h"

#include "kits/sky/sky_manager.h"

namespace sky {

void RegisterSkyTypes(engine::TypeRegistry& registry) {
  registry.Add<WeatherPreset>();
  registry.Add<SkyManager>();
}

}  // namespace sky
