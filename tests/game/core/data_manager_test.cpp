// Game time and weather through the save file, the data events around it, and the call to
// prayer.

#include "game/core/data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/physics/collision.h"
#include "engine/scene/builder.h"
#include "engine/scene/register.h"
#include "game/nodes/gameplay/data_events.h"
#include "game/register.h"
#include "kits/save/auto_save.h"
#include "kits/save/data_folder.h"
#include "kits/save/register.h"
#include "kits/save/save_store.h"
#include "kits/scripting/register.h"
#include "kits/sky/register.h"
#include "kits/sky/sky_manager.h"
#include "support/data.h"

namespace {

// Notes the sky's hour when it runs, so a test can tell whether a list ran before the clock
// was restored.
class NoteHour : public scripting::Instruction {
  KORVANI_TYPE(NoteHour, scripting::Instruction)

 public:
  // Shared by every world and test in the process, so a test clears it before the step whose notes
  // it checks.
  static std::vector<int>& Heard() {
    static std::vector<int> heard;
    return heard;
  }
  engine::Task<> Run(scripting::Args) override {
    Heard().push_back(sky::SkyManager::Instance()->time.hour);
    return engine::Completed();
  }
};

// Built once, on first use, and const afterwards. NoteHour has to be in it because Scene names
// that instruction in its data map and the builder looks types up here.
const engine::TypeRegistry& Types() {
  static const engine::TypeRegistry types = [] {
    engine::TypeRegistry t;
    engine::RegisterSceneTypes(t);
    audio::RegisterAudioTypes(t);
    scripting::RegisterScriptingTypes(t);
    save::RegisterSaveTypes(t);
    sky::RegisterSkyTypes(t);
    RegisterGameTypes(t);
    t.Add<NoteHour>();
    return t;
  }();
  return types;
}

class Persistence : public ::testing::Test {
 protected:
  Persistence() : store(KORVANI_CONTENT_DIR, Types()) {
    NoteHour::Heard().clear();
    std::filesystem::remove_all(save::DataFolder());  // every case starts with no save file
  }

  // A null result leaves its reason in diagnostics, which is why the first test prints that text
  // when a preset is missing.
  sky::WeatherPreset* Preset(const char* path) {
    return static_cast<sky::WeatherPreset*>(store.Find(sky::WeatherPreset::StaticType(), path, diagnostics, {}));
  }

  // A scene: a still sky at the given time and weather, a DataEvents on an inactive object and
  // a data manager; started by one frame.
  struct Scene {
    engine::World world;
    sky::SkyManager* sky = nullptr;
    Korvani::DataManager* data = nullptr;
    int days = 0, nights = 0;
    engine::Connection dayHeard, nightHeard;

    // The order matters. The clock, the weather and both listeners are set before the only Step,
    // since that first frame is where the data manager loads and where day or night is raised. A
    // listener connected after it would count nothing.
    Scene(content::ContentStore& store, sky::TimeRecord at, sky::WeatherPreset* weather)
        : world({.types = &Types(), .assets = &store}) {
      world.MakeCurrent();
      sky = &world.CreateObject("Sky").AddComponent<sky::SkyManager>();
      // With the clock standing still, the tests can compare hours, minutes and seconds exactly in
      // spite of the frame that runs.
      sky->progress = sky::ClockProgress::None;
      sky->time = at;
      sky->weather = weather;
      // The lambdas hold this Scene's address, so a Scene must stay where it was built. Its
      // connections are declared after world and therefore go before it.
      dayHeard = sky->onDay.code.Connect([this] { ++days; });
      nightHeard = sky->onNight.code.Connect([this] { ++nights; });
      using testdata::List;
      using testdata::Map;
      engine::Diagnostics d;
      engine::ObjectBuilder builder(world, d);
      // One object carries both the list and the events that point to it: onSaved and onLoad name
      // "/Hooks" itself, whose Actions run NoteHour. The paths become usable only once
      // ResolveReferences has run.
      engine::SceneObject& hooks = *builder.Build(
          Map({{"name", "Hooks"},
               {"components", List({Map({{"Actions", Map({{"instructions", List({Map({{"NoteHour", Map({})}})})}})}}),
                                    Map({{"DataEvents", Map({{"onSaved", "/Hooks"}, {"onLoad", "/Hooks"}})}})})}}));
      builder.ResolveReferences();
      EXPECT_FALSE(d.HasErrors()) << d.Text();
      builder.Awaken();
      hooks.SetActive(false);
      data = &world.CreateObject("Managers").AddComponent<Korvani::DataManager>();
      world.Step(0.02f);
    }
  };

  content::ContentStore store;
  engine::Diagnostics diagnostics;
};

// Takes 14:05:30 on day 3 through a real file. The second scene starts with another day, hour and
// weather, so matching values can only have come from the save.
TEST_F(Persistence, SavingDayThreeAtFivePastTwoAndLoadingRestoresItAndTheWeather) {
  sky::WeatherPreset* rain = Preset("sky/rain");
  sky::WeatherPreset* clear = Preset("sky/clear");
  ASSERT_TRUE(rain && clear) << diagnostics.Text();
  {
    Scene first(store, {2024, 3, 14, 5, 30}, rain);
    // Drops whatever the first frame noted, so that the list holds only what Save causes.
    NoteHour::Heard().clear();
    first.data->Save();
    EXPECT_EQ(NoteHour::Heard(), std::vector<int>{14});  // the inactive hook ran, once
    // The second scene has a store of its own and can see the save only once it is on disk.
    ASSERT_TRUE(save::SaveStore::Of(first.world).Flush());
  }
  NoteHour::Heard().clear();
  Scene second(store, {2024, 9, 7, 0, 0}, clear);
  EXPECT_EQ(NoteHour::Heard(), std::vector<int>{7});  // before the clock was restored
  const sky::TimeRecord& t = second.sky->time;
  EXPECT_EQ(t.day, 3);
  EXPECT_EQ(t.hour, 14);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 30);
  EXPECT_EQ(t.year, 2024);  // not kept
  EXPECT_EQ(second.sky->currentWeather(), rain);
  // The scene began at 7 and was set to 14 by the load, yet the listeners hear a single day event
  // and no night.
  EXPECT_EQ(second.days, 1);
  EXPECT_EQ(second.nights, 0);
}

TEST_F(Persistence, AFirstStartKeepsTheScenesClockAndStillRaisesDayOrNightOnce) {
  sky::WeatherPreset* cloudy = Preset("sky/cloudy");
  struct Case {
    int hour;
    int days, nights;
  };
  // Hour 9 must raise day alone and hour 22 night alone. Day 40 lies beyond any month, so a start
  // that wrapped the date would fail the check below.
  for (const Case c : {Case{9, 1, 0}, Case{22, 0, 1}}) {
    Scene scene(store, {2024, 40, c.hour, 15, 0}, cloudy);
    EXPECT_EQ(scene.sky->time.day, 40);
    EXPECT_EQ(scene.sky->time.hour, c.hour);
    EXPECT_EQ(scene.sky->time.minute, 15);
    EXPECT_EQ(scene.sky->currentWeather(), cloudy);
    EXPECT_EQ(scene.days, c.days) << c.hour;
    EXPECT_EQ(scene.nights, c.nights) << c.hour;
  }
}

// Counts how often the auto-save component captures and restores it.
class Counted : public engine::Component, public save::Persistent {
  KORVANI_TYPE(Counted, engine::Component)

 public:
  // Mutable because CaptureState is const and still has to count.
  mutable int captured = 0;
  int restored = 0;
  void CaptureState(save::Record&) const override { ++captured; }
  void RestoreState(const save::Record&) override { ++restored; }
};

// Enlisting alone does nothing: the first Save finds no AutoSave component and captures nothing.
// Once one exists, the next Save captures once and Load restores once, with no frame needed in
// between.
TEST_F(Persistence, TheAutoSaveComponentFollowsEachPass) {
  Scene scene(store, {2024, 1, 8, 0, 0}, nullptr);
  auto& counted = scene.world.CreateObject("Counted").AddComponent<Counted>();
  save::AutoSave::Enlist(counted);
  scene.data->Save();
  EXPECT_EQ(counted.captured, 0);
  scene.world.CreateObject("Saver").AddComponent<save::AutoSave>();
  scene.data->Save();
  scene.data->Load();
  EXPECT_EQ(counted.captured, 1);
  EXPECT_EQ(counted.restored, 1);
}

TEST_F(Persistence, AnUnsetDataEventsListEndsThePass) {
  Scene scene(store, {2024, 1, 8, 0, 0}, nullptr);
  // Added in code, so its lists stay unset, unlike those of the Hooks object. The exception has to
  // come out of Save itself, where the caller can see it.
  scene.world.CreateObject("Broken").AddComponent<Korvani::DataEvents>();
  EXPECT_ANY_THROW(scene.data->Save());
}

// A mosque at 3:30, half an hour before its first call, with a loopback audio service and a clock
// that moves only when a test advances it.
class Prayer : public ::testing::Test {
 protected:
  Prayer() {
    world.MakeCurrent();
    service = &world.AddService(audio::AudioService::OpenLoopback());
    skyManager = &world.CreateObject("Sky").AddComponent<sky::SkyManager>();
    skyManager->progress = sky::ClockProgress::None;
    skyManager->SetTime(2024, 1, 3, 30, 0);
    auto& mosque = world.CreateObject("Mosque");
    source = &mosque.AddComponent<audio::AudioSource>();
    source->spatial = false;
    adzan = &mosque.AddComponent<AdzanTime>();
    adzan->shubuh = 4;
    adzan->dhuhur = 12;
    adzan->ashar = 12;  // two hours alike
    adzan->maghrib = 18;
    adzan->isya = 19;
    audio::SoundData sound;
    sound.sampleRate = 48000;
    // 48000 * 60 = 2,880,000 samples, long enough that the sound does not run out by itself while
    // a test is checking it.
    sound.samples.assign(std::size_t{48000} * 60, 1000);
    call = audio::AudioClip::FromSound(std::move(sound), "call");
    adzan->adzanSound = call.get();
    // After this frame the AdzanTime component has found the AudioSource on its own object, which
    // the first test checks before it moves the clock.
    world.Step(0.02f);
  }

  engine::World world;
  audio::AudioService* service = nullptr;
  sky::SkyManager* skyManager = nullptr;
  audio::AudioSource* source = nullptr;
  AdzanTime* adzan = nullptr;
  std::unique_ptr<audio::AudioClip> call;
};

TEST_F(Prayer, PlaysAtItsHoursOnlyAndOnceWhenTwoCoincide) {
  ASSERT_TRUE(service->hasDevice());
  EXPECT_EQ(adzan->audioSource.get(), source);
  skyManager->Advance(30 * 60);  // 4:00
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip.get(), call.get());
  // Stopped by hand, because the long clip would otherwise still be playing at 5:00 and hide
  // whether that hour had started it again.
  source->Stop();
  // Seven advances, from 5:00 to 11:00, none of which is a prayer hour.
  for (int hour = 5; hour < 12; ++hour) {
    skyManager->Advance(3600);
    EXPECT_FALSE(source->isPlaying()) << hour;
  }
  skyManager->Advance(3600);  // 12:00, the noon and afternoon calls
  EXPECT_TRUE(source->isPlaying());
  // Both dhuhur and ashar are set to 12; a single voice shows that the call was not started twice
  // over itself.
  EXPECT_EQ(service->VoiceCount(), 1u);
}

// A mosque without its audio source is told once at start; its hours pass quietly, and the
// hour's other listeners (the shops' opening hours) still hear them.
TEST(PrayerContent, AMosqueWithoutASourceIsToldOnceAndKeepsNoOtherListenerFromTheHour) {
  engine::World world;
  world.MakeCurrent();
  auto& skyManager = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
  skyManager.progress = sky::ClockProgress::None;
  skyManager.SetTime(2024, 1, 3, 30, 0);
  AdzanTime& adzan = world.CreateObject("Mosque").AddComponent<AdzanTime>();
  adzan.shubuh = 4;
  // Opened just before the first frame, so the one line expected is the message given at start.
  engine::LogCapture log;
  world.Step(0.02f);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("AudioSource"), std::string::npos);
  int heard = 0;
  const engine::Connection later = skyManager.onHourPassed.code.Connect([&](int) { ++heard; });
  skyManager.Advance(30 * 60);  // 4:00, the dawn call's hour
  // The mosque's own handling of 4:00 must neither throw past this listener nor log again, so the
  // count is one and the log stays at one line.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace

namespace {

// Makes the collision handler public, so the test can call it directly with a made-up collision
// and needs no physics.
class Impact : public Korvani::OnImpactVelocity {
 public:
  using OnImpactVelocity::OnCollisionEnter;
};

TEST(ImpactLog, WritesTheRelativeVelocityOfEachCollision) {
  engine::World world;
  auto& impact = world.CreateObject("Crate").AddComponent<Impact>();
  engine::LogCapture log;
  engine::Collision collision;
  collision.relativeVelocity = engine::Vec3(1.5f, -2, 0.25f);
  impact.OnCollisionEnter(collision);
  ASSERT_EQ(log.Lines().size(), 1u);
  // Each component is written with two decimals: 1.5 becomes 1.50 and -2 becomes -2.00.
  EXPECT_EQ(log.Lines()[0].text, "(1.50, -2.00, 0.25)");
}

}  // namespace
