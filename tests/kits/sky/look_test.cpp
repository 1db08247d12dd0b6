// The sky's look by time of day and weather, and the weather's sounds.

#include <gmock/gmock.h>

#include "engine/audio/audio_fixture.h"
#include "kits/sky/sky_manager.h"

namespace {

using sky::LookAt;
using sky::SkyLook;

// Checks the computed look of the sky at chosen hours and in chosen weather, then the sound loops
// that follow a weather change. The look tests call LookAt as a plain function of hour and preset,
// with null for no weather, and need no world. The sound tests run a SkyManager in an audio world
// and judge it by its two sources and the output level. Brightness weighs the channels roughly as
// the eye does, so that colours compare as one number.
float Brightness(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
// The gap between the strongest and the weakest channel: 0 for a pure grey, so it falls as clouds
// grey the sky.
float Saturation(engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

TEST(SkyLook, SunAndMoonFollowTheHour) {
  struct Case {
    double hour;
    engine::Vec3 sun;  // roughly
  };
  // At noon the sun stands about 15 degrees off the vertical, leaning towards -z. The moon is
  // expected exactly opposite at every hour.
  for (Case c : {Case{6, {1, 0, 0}}, Case{12, {0, 0.97f, -0.26f}}, Case{18, {-1, 0, 0}}, Case{0, {0, -0.97f, 0.26f}}}) {
    const SkyLook look = LookAt(c.hour, nullptr);
    EXPECT_NEAR(glm::distance(look.sunDirection, c.sun), 0, 0.02) << c.hour;
    EXPECT_NEAR(glm::distance(look.moonDirection, -c.sun), 0, 0.02) << c.hour;
  }
}

TEST(SkyLook, DawnNoonDuskAndNightEachLookLikeThemselves) {
  // 6.2 and 17.8 lie twelve minutes inside the day, where the sun is up but low, so its intensity
  // must fall strictly between zero and noon's.
  const SkyLook dawn = LookAt(6.2, nullptr), noon = LookAt(12, nullptr), dusk = LookAt(17.8, nullptr),
                night = LookAt(0, nullptr);
  EXPECT_GT(Brightness(noon.skyZenith), 4 * Brightness(night.skyZenith));
  EXPECT_GT(noon.skyZenith.b, noon.skyZenith.r);  // a blue noon
  EXPECT_EQ(night.sunIntensity, 0);
  EXPECT_GT(night.moonIntensity, 0.1f);
  EXPECT_GT(noon.sunIntensity, 0.9f);
  for (const SkyLook* low : {&dawn, &dusk}) {  // warm horizons, a weaker sun
    EXPECT_GT(low->skyHorizon.r, 1.5f * low->skyHorizon.b);
    EXPECT_LT(low->sunIntensity, noon.sunIntensity);
    EXPECT_GT(low->sunIntensity, 0);
  }
  EXPECT_GT(Brightness(night.ambientColor) * 2, 0.05f);  // the street stays readable
  EXPECT_LT(Brightness(night.ambientColor), Brightness(noon.ambientColor));
}

TEST(SkyLook, ChangesSmoothlyThroughTheDay) {
  SkyLook before = LookAt(0, nullptr);
  // Each step is three minutes, and the limits hold per step: a sudden jump at dawn or dusk fails,
  // while the zenith may still change by up to 0.6 over the 20 steps of an hour.
  for (double h = 0.05; h <= 24; h += 0.05) {
    const SkyLook now = LookAt(h, nullptr);
    EXPECT_LT(std::abs(Brightness(now.skyZenith) - Brightness(before.skyZenith)), 0.03f) << h;
    EXPECT_LT(std::abs(now.sunIntensity - before.sunIntensity), 0.05f) << h;
    before = now;
  }
}

TEST(SkyLook, CloudsAndRainGreyDimAndThicken) {
  sky::WeatherPreset rain;
  rain.cloudCover = 0.9f;
  rain.rain = 1;
  rain.lightScale = 0.4f;
  rain.fogScale = 3;
  const SkyLook clear = LookAt(12, nullptr), wet = LookAt(12, &rain);
  EXPECT_LT(Saturation(wet.skyZenith), 0.6f * Saturation(clear.skyZenith));
  // The two scales act as plain factors, so the cloud cover of 0.9 must not dim the sun a second
  // time.
  EXPECT_NEAR(wet.sunIntensity, 0.4f * clear.sunIntensity, 1e-5);
  EXPECT_NEAR(wet.fogDensity, 3 * clear.fogDensity, 1e-6);
  EXPECT_EQ(wet.rain, 1);
}

// Both presets share the street clip and only rain adds a second loop, so switching between them
// changes that loop alone. The fixture owns the clips; the presets are given plain pointers.
class SkySounds : public audiotest::AudioWorld {
 protected:
  SkySounds() {
    street = audiotest::Sine(200, 3);
    rainLoop = audiotest::Sine(900, 3);
    clear.ambientSound = street.get();
    rain.ambientSound = street.get();
    rain.weatherSound = rainLoop.get();
  }
  std::unique_ptr<audio::AudioClip> street, rainLoop;
  sky::WeatherPreset clear, rain;
};

TEST_F(SkySounds, WeatherChangeSwapsTheSoundsAtOnce) {
  auto& sky = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
  sky.weather = &clear;
  world.Step(0.016f);
  ASSERT_NE(sky.ambientSource(), nullptr);
  EXPECT_EQ(sky.ambientSource()->clip.get(), street.get());
  EXPECT_TRUE(sky.ambientSource()->isPlaying());
  EXPECT_FALSE(sky.weatherSource()->isPlaying());

  // No step runs between this call and the checks on the sources, so the swap has to happen inside
  // the call.
  sky.ChangeWeather(&rain);
  EXPECT_EQ(sky.currentWeather(), &rain);
  EXPECT_EQ(sky.weatherSource()->clip.get(), rainLoop.get());
  EXPECT_TRUE(sky.weatherSource()->isPlaying());
  EXPECT_TRUE(sky.ambientSource()->isPlaying());
  const double withRain = Level();

  sky.ChangeWeather(&clear);
  EXPECT_FALSE(sky.weatherSource()->isPlaying());
  EXPECT_LT(Level(), 0.8 * withRain);
  // Without a preset the street loop stops as well, so the level must drop to nothing.
  sky.ChangeWeather(nullptr);
  EXPECT_LT(Level(), 1e-6);
}

TEST_F(SkySounds, AmbientAndWeatherVolumesScaleTheirLoops) {
  auto& sky = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
  sky.weather = &rain;
  world.Step(0.016f);
  sky.ambientVolume = 0.1f;  // the settings write background / 5 and background
  sky.weatherVolume = 0.5f;
  world.Step(0.016f);
  EXPECT_FLOAT_EQ(sky.ambientSource()->volume, 0.1f);
  EXPECT_FLOAT_EQ(sky.weatherSource()->volume, 0.5f);
  EXPECT_EQ(sky.ambientSource()->channel, audio::AudioChannel::Ambient);
  EXPECT_EQ(sky.GetComponent<audio::AudioSource>(), nullptr);  // none beside the sky itself
  // Both sources still have a volume above zero, so silence shows that the weather loop is on the
  // Ambient channel too.
  audio::SetChannelVolume(world, audio::AudioChannel::Ambient, 0);
  EXPECT_LT(Level(), 1e-4);
}

}  // namespace
