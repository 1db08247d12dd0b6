// The town's own sky content: the three weathers, their sounds from the recipe, and the sky
// template with its twelve-minute day.

#include <gmock/gmock.h>

#include "engine/audio/register.h"
#include "engine/content/content_store.h"
#include "engine/scene/builder.h"
#include "engine/scene/register.h"
#include "engine/scene/world.h"
#include "kits/sky/register.h"
#include "kits/sky/sky_manager.h"

namespace {

// Loads the weather presets and the sky template from the content folder through a content store,
// and checks them by computing looks and running a world. Types supplies one registry both to the
// store and to the world that instantiates the template. Messages from loading gather in
// diagnostics, so one check late in a test covers the lookups before it.
class SkyContent : public ::testing::Test {
 protected:
  SkyContent() : store(KORVANI_CONTENT_DIR, Types()) {}
  static const engine::TypeRegistry& Types() {
    // Built once, on first use, and static, so it outlives the store of each test.
    static const engine::TypeRegistry types = [] {
      engine::TypeRegistry t;
      engine::RegisterSceneTypes(t);
      audio::RegisterAudioTypes(t);
      sky::RegisterSkyTypes(t);
      return t;
    }();
    return types;
  }
  sky::WeatherPreset* Preset(const char* path) {
    // The cast is not checked at run time: it relies on Find giving an asset of the type asked
    // for, or null.
    return static_cast<sky::WeatherPreset*>(store.Find(sky::WeatherPreset::StaticType(), path, diagnostics, {}));
  }
  content::ContentStore store;
  engine::Diagnostics diagnostics;
};

TEST_F(SkyContent, ThreeWeathersWithTheirSounds) {
  struct Case {
    const char* path;
    bool rainSound;
  };
  for (Case c : {Case{"sky/clear", false}, Case{"sky/cloudy", false}, Case{"sky/rain", true}}) {
    sky::WeatherPreset* preset = Preset(c.path);
    ASSERT_NE(preset, nullptr) << c.path << "\n" << diagnostics.Text();
    ASSERT_TRUE(preset->ambientSound) << c.path;
    EXPECT_TRUE(preset->ambientSound->HasSound()) << c.path;
    EXPECT_EQ(static_cast<bool>(preset->weatherSound), c.rainSound) << c.path;
    if (preset->weatherSound) {
      EXPECT_TRUE(preset->weatherSound->HasSound()) << c.path;
    }
  }
  EXPECT_TRUE(diagnostics.Lines().empty()) << diagnostics.Text();
  // All three are taken at noon, so only the weather differs. Just their order is compared, which
  // lets the presets be retuned as long as it holds.
  const float clear = sky::LookAt(12, Preset("sky/clear")).sunIntensity;
  const float cloudy = sky::LookAt(12, Preset("sky/cloudy")).sunIntensity;
  const float rain = sky::LookAt(12, Preset("sky/rain")).sunIntensity;
  EXPECT_GT(clear, cloudy);
  EXPECT_GT(cloudy, rain);
}

TEST_F(SkyContent, TheTownsSkyStartsAtSevenWithATwelveMinuteDay) {
  auto* from = static_cast<engine::Template*>(store.Find(engine::Template::StaticType(), "sky/sky", diagnostics, {}));
  ASSERT_NE(from, nullptr) << diagnostics.Text();
  engine::World world({.types = &Types(), .assets = &store});
  world.MakeCurrent();
  auto* sky = engine::Instantiate(world, *from).GetComponent<sky::SkyManager>();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->dayLength, 720);
  EXPECT_EQ(sky->time.hour, 7);
  // Compares pointers, so the template and this lookup must get the same preset object from the
  // store.
  EXPECT_EQ(sky->currentWeather(), Preset("sky/clear"));
  // Twelve minutes of frames make one game day.
  for (int i = 0; i < 720 * 10; ++i) world.Step(0.1f);
  // 7200 steps of 0.1 s make 720 s, one dayLength, so the clock reads seven again a day later.
  EXPECT_EQ(sky->time.day, 2);
  EXPECT_EQ(sky->time.hour, 7);
}

}  // namespace
