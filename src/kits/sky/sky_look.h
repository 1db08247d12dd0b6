#pragma once
// What the sky looks like at an hour and in a weather, as plain values a renderer reads.
// Directions point from the ground towards the body: the sun rises in the east (+x) at 06:00,
// stands near the zenith at noon, tilted a little to the south (-z), and sets in the west at
// 18:00; the moon is opposite. Colours are linear RGB.

#include "engine/base/maths.h"

namespace sky {

class WeatherPreset;

struct SkyLook {
  engine::Vec3 sunDirection{0, 1, 0};
  engine::Vec3 moonDirection{0, -1, 0};
  engine::Color skyZenith, skyHorizon;  // the dome's top and its rim
  engine::Color fogColor;
  float fogDensity = 0;  // per metre, exponential
  engine::Color sunColor;
  float sunIntensity = 0;  // 0 to 1; 0 once the sun is down
  engine::Color moonColor;
  float moonIntensity = 0;     // 0 to 1
  engine::Color ambientColor;  // light from everywhere, already scaled
  float cloudCover = 0;        // from the weather, 0 to 1
  float rain = 0;              // from the weather, 0 to 1
};

// hourOfDay is 0 to 24; weather may be none, for a clear sky.
SkyLook LookAt(double hourOfDay, const WeatherPreset* weather);

}  // namespace sky
