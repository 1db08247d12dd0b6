// Sky lighting: the sun's light, the haze and the cameras' sky follow the clock; the lamps are
// left to the scene's scripts.

#include <gtest/gtest.h>

#include "engine/graphics/components.h"
#include "engine/scene/world.h"
#include "kits/sky/sky_lighting.h"
#include "kits/sky/sky_manager.h"

namespace {

using namespace engine::graphics;

TEST(SkyLighting, NoonShinesDownwardsAndNightDimsButLeavesTheLamps) {
  engine::World world;
  world.MakeCurrent();
  auto& sky = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
  sky.dayLength = 0;  // the clock stands still
  engine::SceneObject& sun = world.CreateObject("Sun");
  Light& light = sun.AddComponent<Light>();
  Environment& haze = sun.AddComponent<Environment>();
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  sun.AddComponent<sky::SkyLighting>();
  Light& bulb = world.CreateObject("Street Lamp").AddComponent<Light>();
  bulb.type = LightType::Point;

  sky.SetTime(2024, 1, 12, 0, 0);
  world.Step(0.02f);
  EXPECT_LT(light.Direction().y, -0.9f);  // from high overhead
  EXPECT_GT(light.intensity, 0.9f);
  EXPECT_TRUE(light.enabled());
  const float noonSky = camera.clearColor.b, noonHaze = haze.fogEnd;
  EXPECT_GT(noonHaze, haze.fogStart);

  sky.SetTime(2024, 1, 22, 0, 0);
  world.Step(0.02f);
  EXPECT_LT(light.intensity, 0.3f);               // the moon's
  EXPECT_EQ(light.type, LightType::Directional);  // the sun stays the sun
  EXPECT_EQ(bulb.intensity, 1.0f);                // and a lamp stays as the scene left it
  EXPECT_TRUE(bulb.enabled());
  EXPECT_LT(camera.clearColor.b, noonSky * 0.5f);
  EXPECT_LT(haze.fogEnd, noonHaze);  // a thicker night haze
}

}  // namespace
