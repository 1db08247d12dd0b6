/*
 * Computes a look from an hour and an optional weather, with no state kept between calls. The hour
 * is wrapped into one day, the two table keys around it are blended linearly, and the sun's
 * direction is worked out from the same hour. The weather comes last, because it greys, dims and
 * thickens the values already blended.
 */
#include "kits/sky/sky_look.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "kits/sky/weather_preset.h"

namespace sky {

namespace {

using engine::Color;

// One hour's look before the weather; the day blends between these.
struct Key {
  // Hours must rise strictly from key to key, since the blend divides by their difference. The
  // table runs from 0 to 24 with equal looks at both ends, so midnight shows no jump.
  double hour;
  Color zenith, horizon, fog, sun;
  float sunIntensity, moonIntensity, fogDensity;
  Color ambient;
};

constexpr Color kNightZenith{0.01f, 0.015f, 0.05f}, kNightHorizon{0.04f, 0.06f, 0.13f}, kNightFog{0.03f, 0.04f, 0.08f};
constexpr Color kNightAmbient{0.07f, 0.09f, 0.16f};
constexpr Color kDawnZenith{0.22f, 0.3f, 0.55f}, kDawnHorizon{0.95f, 0.58f, 0.38f}, kDawnFog{0.78f, 0.6f, 0.52f};
constexpr Color kDawnSun{1.0f, 0.62f, 0.36f}, kDawnAmbient{0.33f, 0.28f, 0.32f};
constexpr Color kNoonZenith{0.18f, 0.42f, 0.88f}, kNoonHorizon{0.68f, 0.83f, 0.98f}, kNoonFog{0.74f, 0.84f, 0.94f};
constexpr Color kNoonSun{1.0f, 0.97f, 0.9f}, kNoonAmbient{0.45f, 0.5f, 0.56f};
constexpr Color kDuskZenith{0.2f, 0.18f, 0.42f}, kDuskHorizon{1.0f, 0.45f, 0.24f}, kDuskFog{0.84f, 0.5f, 0.4f};
constexpr Color kDuskSun{1.0f, 0.45f, 0.2f}, kDuskAmbient{0.34f, 0.24f, 0.3f};
// Sun colour of the night keys, where the sun's intensity is 0. Between 5 and 6.2 the colour
// therefore brightens along with the intensity.
constexpr Color kBlack{0, 0, 0};

// Night holds until just before dawn and returns an hour after dusk; the day is noon-bright
// from mid-morning to mid-afternoon.
const std::array<Key, 8> kKeys{{
    {0, kNightZenith, kNightHorizon, kNightFog, kBlack, 0, 0.25f, 0.006f, kNightAmbient},
    {5, kNightZenith, kNightHorizon, kNightFog, kBlack, 0, 0.25f, 0.006f, kNightAmbient},
    {6.2, kDawnZenith, kDawnHorizon, kDawnFog, kDawnSun, 0.45f, 0.05f, 0.008f, kDawnAmbient},
    {8.5, kNoonZenith, kNoonHorizon, kNoonFog, kNoonSun, 1, 0, 0.003f, kNoonAmbient},
    {15.5, kNoonZenith, kNoonHorizon, kNoonFog, kNoonSun, 1, 0, 0.003f, kNoonAmbient},
    {17.8, kDuskZenith, kDuskHorizon, kDuskFog, kDuskSun, 0.4f, 0.05f, 0.006f, kDuskAmbient},
    {19, kNightZenith, kNightHorizon, kNightFog, kBlack, 0, 0.25f, 0.006f, kNightAmbient},
    {24, kNightZenith, kNightHorizon, kNightFog, kBlack, 0, 0.25f, 0.006f, kNightAmbient},
}};

// Expects t from 0 to 1 and does not clamp it. Alpha is set to 1, not blended.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
Color Scale(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }
// Towards the grey of the same brightness, by amount.
Color Grey(Color c, float amount) {
  // The weights for linear red, green and blue add up to 1, so a colour that is already grey stays
  // as it is.
  const float y = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  return Mix(c, Color{y, y, y}, amount);
}

engine::Vec3 SunDirection(double hour) {
  constexpr double kTilt = 15 * std::numbers::pi / 180;  // towards the south at noon
  // Hour 6 gives angle 0 and the direction (1, 0, 0); hour 12 gives 90 degrees and about (0, 0.97,
  // -0.26); hour 18 gives (-1, 0, 0).
  const double angle = (hour - 6) / 24 * 2 * std::numbers::pi;
  return glm::normalize(engine::Vec3(static_cast<float>(std::cos(angle)),
                                     static_cast<float>(std::sin(angle) * std::cos(kTilt)),
                                     static_cast<float>(-std::sin(angle) * std::sin(kTilt))));
}

}  // namespace

SkyLook LookAt(double hourOfDay, const WeatherPreset* weather) {
  // Wraps hours outside the day: 25 becomes 1, and -1 becomes 23, because fmod keeps the sign and
  // 24 is added before the second one.
  const double h = std::clamp(std::fmod(std::fmod(hourOfDay, 24.0) + 24.0, 24.0), 0.0, 24.0);
  // Starts at 1 so that a key before it exists. Hour 7 stops at the 8.5 key, giving the pair 6.2
  // and 8.5 and t = 0.8 / 2.3, about 0.35.
  std::size_t i = 1;
  while (i + 1 < kKeys.size() && kKeys[i].hour < h) ++i;
  const Key& a = kKeys[i - 1];
  const Key& b = kKeys[i];
  const float t = static_cast<float>(std::clamp((h - a.hour) / (b.hour - a.hour), 0.0, 1.0));

  SkyLook look;
  look.sunDirection = SunDirection(h);
  look.moonDirection = -look.sunDirection;
  look.skyZenith = Mix(a.zenith, b.zenith, t);
  look.skyHorizon = Mix(a.horizon, b.horizon, t);
  look.fogColor = Mix(a.fog, b.fog, t);
  look.fogDensity = a.fogDensity + (b.fogDensity - a.fogDensity) * t;
  look.sunColor = Mix(a.sun, b.sun, t);
  // The horizon fade further down multiplies this: at hour 6 the keys give 0.375, and with the sun
  // at height 0 the fade leaves a quarter, about 0.09.
  look.sunIntensity = a.sunIntensity + (b.sunIntensity - a.sunIntensity) * t;
  look.moonColor = Color{0.55f, 0.65f, 0.9f};
  look.moonIntensity = a.moonIntensity + (b.moonIntensity - a.moonIntensity) * t;
  look.ambientColor = Mix(a.ambient, b.ambient, t);
  // No light through the ground: the sun fades out as it sinks just below the horizon.
  look.sunIntensity *= std::clamp((look.sunDirection.y + 0.05f) / 0.2f, 0.0f, 1.0f);

  if (weather) {
    // Clamped so that a preset's numbers cannot push the greying and scaling below out of range.
    const float cover = std::clamp(weather->cloudCover, 0.0f, 1.0f);
    const float light = std::clamp(weather->lightScale, 0.0f, 1.0f);
    look.cloudCover = cover;
    look.rain = std::clamp(weather->rain, 0.0f, 1.0f);
    look.skyZenith = Scale(Grey(look.skyZenith, 0.7f * cover), 1 - 0.35f * cover);
    look.skyHorizon = Scale(Grey(look.skyHorizon, 0.6f * cover), 1 - 0.3f * cover);
    look.fogColor = Grey(look.fogColor, 0.6f * cover);
    // Bounded only from below, so weather may thicken the haze freely. A scale of 0 gives density
    // 0, which SkyLighting tests for before dividing.
    look.fogDensity *= std::max(weather->fogScale, 0.0f);
    look.sunIntensity *= light;
    look.moonIntensity *= light;
    // Ambient light loses at most half to lightScale, so a preset with 0 there still leaves some
    // light when sun and moon are gone.
    look.ambientColor = Scale(Grey(look.ambientColor, 0.5f * cover), 0.5f + 0.5f * light);
  }
  return look;
}

}  // namespace sky
