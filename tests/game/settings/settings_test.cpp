// The settings: read from their own file at creation, bound to the widgets and applied half a
// second later, applied to the sound, the screen, the camera, the language and the debug line,
// and written only when the "Save Settings" node asks.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/audio_mix.h"
#include "engine/graphics/components.h"
#include "engine/graphics/display_settings.h"
#include "engine/ui/input_field.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/economy/player_data.h"
#include "game/nodes/general/player_name.h"
#include "game/nodes/general/settings_save.h"
#include "game/settings/settings_manager.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"
#include "kits/scripting/actions.h"
#include "kits/sky/sky_manager.h"
#include "support/game_types.h"

namespace {

using Korvani::SettingsComponents;
using Korvani::SettingsEvents;
using Korvani::SettingsManager;
using Type = SettingsManager::SettingsType;
using engine::graphics::DisplaySettings;
using engine::graphics::QualityLevel;
using engine::graphics::ShadowLimit;

const engine::TypeRegistry& Types() { return testsupport::GameTypes<>(); }

constexpr const char* kFile = "Settings.vault";

class Settings : public testing::Test {
 protected:
  Settings() {
    world.MakeCurrent();
    save::SetDataFolder(folder);
    std::filesystem::remove_all(folder);
  }
  ~Settings() override {
    world.Close();
    std::filesystem::remove_all(folder);
  }
  void SetUp() override {
    translation = &world.CreateObject("Translation").AddComponent<Translation>();
    auto& cameraObject = world.CreateObject("Camera");
    camera = &cameraObject.AddComponent<engine::graphics::Camera>();
    DisplaySettings::Of(world).screenSize = {2400, 1080};  // as a host tells it
  }
  // The manager reads what a test stored before; widgets made within its first half second bind.
  SettingsManager& Start() {
    manager = &world.CreateObject("Settings").AddComponent<SettingsManager>();
    return *manager;
  }
  void Seconds(float s) {
    for (long i = 0; i < std::lround(s * 60); ++i) world.Step(1.0f / 60);
  }
  save::SaveStore& Store() { return save::SaveStore::Of(world); }
  SettingsComponents& Widget(Type type, int index = 0) {
    auto& o = world.CreateObject("Widget");
    auto& w = o.AddComponent<SettingsComponents>();
    w.settingsType = type;
    w.index = index;
    return w;
  }
  engine::ui::Toggle& ToggleOn(SettingsComponents& w, bool on = false) {
    auto& t = w.object().AddComponent<engine::ui::Toggle>();
    t.isOn = on;
    w.toggleUI = &t;
    return t;
  }
  engine::ui::Slider& SliderOf(SettingsComponents& w, float max = 1) {
    auto& s = w.object().AddComponent<engine::ui::Slider>();
    s.maxValue = max;
    w.slider = &s;
    return s;
  }

  // One folder a test: ctest runs them side by side.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("korvani_settings_") + testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::World world{{.types = &Types()}};
  Translation* translation = nullptr;
  engine::graphics::Camera* camera = nullptr;
  SettingsManager* manager = nullptr;
};

// With no file the starting values are applied 0.5 s after creation, and not before.
TEST_F(Settings, AFirstStartAppliesTheStartingValues) {
  audio::SetChannelVolume(world, audio::AudioChannel::Music, 0.3f);
  Start();
  Seconds(0.4f);
  EXPECT_FALSE(DisplaySettings::Of(world).quality.has_value());
  Seconds(0.2f);
  const DisplaySettings& d = DisplaySettings::Of(world);
  EXPECT_EQ(d.quality, QualityLevel::Medium);
  EXPECT_EQ(d.targetFps, 60);
  EXPECT_EQ(d.pictureWidth, 1080);
  EXPECT_EQ(d.pictureHeight, 486);  // 1080 x 1080 / 2400
  EXPECT_EQ(d.shadows, ShadowLimit::HardOnly);
  EXPECT_TRUE(d.keepScreenOn);
  EXPECT_TRUE(camera->colorGrading);
  EXPECT_TRUE(camera->ambientOcclusion);
  EXPECT_FLOAT_EQ(camera->farClip, 350);
  EXPECT_EQ(translation->language, Translation::Language::English);
  EXPECT_FLOAT_EQ(audio::ListenerVolume(world), 1);
  EXPECT_FLOAT_EQ(audio::ChannelVolume(world, audio::AudioChannel::Music), 1);
  EXPECT_FALSE(Store().FileExists(kFile)) << "nothing is written until the player saves";
}

// Each preset applies its value; a value outside a setting's range is kept and changes nothing.
TEST_F(Settings, StoredValuesApplyAndUnknownOnesLeaveTheirSettingAlone) {
  struct Case {
    int resolution, framerate, shadow, distance, post, quality;
    int width, height, fps;
    ShadowLimit shadows;
    float far;
    bool effects;
    std::optional<QualityLevel> level;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 720, 324, 30, ShadowLimit::None, 25, false, QualityLevel::Low},
      {2, 2, 2, 1, 2, 2, 1080, 486, 60, ShadowLimit::All, 50, true, QualityLevel::High},
      // Unknown presets: what was there before stays.
      {7, 5, 3, 9, 1, 4, 640, 288, 24, ShadowLimit::All, 123, true, std::nullopt},
  };
  for (const Case& c : cases) {
    engine::World other{{.types = &Types()}};
    other.MakeCurrent();
    other.CreateObject("Translation").AddComponent<Translation>();
    auto& cam = other.CreateObject("Camera").AddComponent<engine::graphics::Camera>();
    cam.farClip = 123;
    DisplaySettings& d = DisplaySettings::Of(other);
    d.targetFps = 24, d.pictureWidth = 640, d.pictureHeight = 288, d.screenSize = {2400, 1080};
    save::SaveStore& store = save::SaveStore::Of(other);
    store.Save("resolution", c.resolution, kFile);
    store.Save("framerate", c.framerate, kFile);
    store.Save("valShadow", c.shadow, kFile);
    store.Save("renderDistance", c.distance, kFile);
    store.Save("postProcessing", c.post, kFile);
    store.Save("quality", c.quality, kFile);
    auto& m = other.CreateObject("Settings").AddComponent<SettingsManager>();
    for (int i = 0; i < 40; ++i) other.Step(1.0f / 60);
    SCOPED_TRACE(testing::Message() << "resolution " << c.resolution << ", frame rate " << c.framerate);
    EXPECT_EQ(d.pictureWidth, c.width);
    EXPECT_EQ(d.pictureHeight, c.height);
    EXPECT_EQ(d.targetFps, c.fps);
    EXPECT_EQ(d.shadows, c.shadows);
    EXPECT_FLOAT_EQ(cam.farClip, c.far);
    EXPECT_EQ(cam.colorGrading, c.effects);
    EXPECT_EQ(cam.ambientOcclusion, c.effects);
    EXPECT_EQ(d.quality, c.level);
    // Saved as they stand.
    m.SaveData();
    EXPECT_EQ(store.Load<int>("framerate", kFile), c.framerate);
    EXPECT_EQ(store.Load<int>("valShadow", kFile), c.shadow);
    other.Close();
  }
  world.MakeCurrent();
}

// The two volumes reach the listener, the six channels and the sky's two loops.
TEST_F(Settings, TheVolumesReachTheListenerTheChannelsAndTheSky) {
  auto& skyManager = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
  Store().Save("volumeMaster", 0.8f, kFile);
  Store().Save("volumeBackground", 0.5f, kFile);
  Start();
  Seconds(0.6f);
  using audio::AudioChannel;
  EXPECT_FLOAT_EQ(audio::ListenerVolume(world), 0.8f);
  for (AudioChannel c : {AudioChannel::Master, AudioChannel::SoundEffects, AudioChannel::Speech})
    EXPECT_FLOAT_EQ(audio::ChannelVolume(world, c), 0.8f);
  for (AudioChannel c : {AudioChannel::UI, AudioChannel::Ambient, AudioChannel::Music})
    EXPECT_FLOAT_EQ(audio::ChannelVolume(world, c), 0.5f);
  EXPECT_FLOAT_EQ(skyManager.ambientVolume, 0.1f);
  EXPECT_FLOAT_EQ(skyManager.weatherVolume, 0.5f);
}

// Init switches on only the toggle of the stored preset; the others keep their scene state.
// Set writes the one that is on, and none on keeps the stored value.
TEST_F(Settings, ChoiceTogglesShowAndWriteTheirPreset) {
  Store().Save("quality", 1, kFile);
  Store().Save("valShadow", 2, kFile);
  Start();
  auto& low = ToggleOn(Widget(Type::Quality, 0), true);  // on in the scene
  auto& med = ToggleOn(Widget(Type::Quality, 1));
  auto& high = ToggleOn(Widget(Type::Quality, 2));
  auto& shadowOff = ToggleOn(Widget(Type::Shadow, 0));
  Seconds(0.6f);
  EXPECT_TRUE(low.isOn);
  EXPECT_TRUE(med.isOn);
  EXPECT_FALSE(high.isOn);
  EXPECT_FALSE(shadowOff.isOn);
  EXPECT_EQ(manager->components.size(), 4u);

  low.isOn = med.isOn = false;
  high.isOn = true;
  manager->UpdateSettings();
  Seconds(0.6f);
  EXPECT_EQ(manager->quality, 2);
  EXPECT_EQ(manager->valShadow, 2) << "no shadow toggle was on";
  EXPECT_EQ(Store().Load<int>("quality", kFile), 2);
  EXPECT_EQ(DisplaySettings::Of(world).quality, QualityLevel::High);
}

// The dropdown is filled at creation, before the file is read; binding must select the stored
// language in it, or the next save writes the starting one over the player's.
TEST_F(Settings, TheLanguageDropdownShowsAndKeepsTheStoredLanguage) {
  Store().Save("valLanguage", 3, kFile);
  Start();
  auto& widget = Widget(Type::Language, 0);
  auto& dropdown = widget.object().AddComponent<engine::ui::Dropdown>();
  widget.dropdown = &dropdown;
  // In a scene the widget is created beside the manager, before it has read the file, and
  // selects the starting language.
  dropdown.options = {"English", "Indonesia", "Melayu", "Rusia", "Arab", "Chinese", "Portuguese"};
  dropdown.SetValueWithoutNotify(0);
  Seconds(0.6f);
  EXPECT_EQ(dropdown.value, 3);
  EXPECT_EQ(translation->language, Translation::Language::Rusia);
  manager->UpdateSettings();
  Seconds(0.6f);
  EXPECT_EQ(Store().Load<int>("valLanguage", kFile), 3);

  dropdown.SetValue(4);  // the player picks Arab
  manager->UpdateSettings();
  Seconds(0.6f);
  EXPECT_EQ(Store().Load<int>("valLanguage", kFile), 4);
  EXPECT_EQ(translation->language, Translation::Language::Arab);
}

// Sliders show and write their value and run the widget's actions; a slider setting without a
// slider does nothing at all, not even its actions.
TEST_F(Settings, SlidersBindTheirValueAndRunTheirActions) {
  Store().Save("sensitifity", 320.0f, kFile);
  Start();
  auto& sensitivity = Widget(Type::Sensitifity);
  auto& slider = SliderOf(sensitivity, 1000);
  auto& shown = sensitivity.object().AddComponent<scripting::Actions>();
  (void)shown;
  auto& bare = Widget(Type::VolumeMaster);
  bare.valFloat = -1;
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(slider.value, 320);
  EXPECT_FLOAT_EQ(sensitivity.valFloat, 320);
  EXPECT_EQ(sensitivity.valVector3, engine::Vec3(320));
  EXPECT_FLOAT_EQ(bare.valFloat, -1);

  slider.SetValue(640);
  manager->volumeMaster = 0.25f;
  manager->UpdateSettings();
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Store().Load<float>("sensitifity", kFile), 640);
  EXPECT_FLOAT_EQ(Store().Load<float>("volumeMaster", kFile), 0.25f) << "no slider: the field is left";
  EXPECT_FLOAT_EQ(bare.valFloat, -1);
}

// The node saves every key in the file half a second after it ran, whatever changed.
TEST_F(Settings, TheSaveNodeWritesAllElevenKeys) {
  Start();
  Seconds(0.6f);
  SettingsSaveData node;
  EXPECT_EQ(node.Caption(), "Save Settings");
  { auto run = node.Run(scripting::Args()); }
  Seconds(0.4f);
  EXPECT_FALSE(Store().FileExists(kFile));
  Seconds(0.2f);
  for (const char* key : {"volumeMaster", "volumeBackground", "sensitifity", "quality", "postProcessing", "valLanguage",
                          "valDebug", "renderDistance", "framerate", "valShadow", "resolution"})
    EXPECT_TRUE(Store().Has(key, kFile)) << key;
  EXPECT_FALSE(Store().Has("renderDistanceLow", kFile)) << "presets are not stored";
}

// Quality events: 0, 1 and 2 fire their event, anything else nothing; every apply fires.
TEST_F(Settings, QualityEventsFireByThePreset) {
  auto& events = world.CreateObject("Events").AddComponent<SettingsEvents>();
  int low = 0, med = 0, high = 0;
  auto a = events.onLow.code.Connect([&] { ++low; });
  auto b = events.onMed.code.Connect([&] { ++med; });
  auto c = events.onHigh.code.Connect([&] { ++high; });
  events.RunEvent(3);
  events.RunEvent(2);
  EXPECT_EQ(low + med, 0);
  EXPECT_EQ(high, 1);
  Store().Save("quality", 0, kFile);
  Start();
  Seconds(0.6f);
  manager->SetData();
  EXPECT_EQ(low, 2);
}

// The debug line follows valDebug where there is a game manager; without a translation the
// language step ends the apply with the missing-manager error.
TEST_F(Settings, DebugNeedsAGameManagerAndTheLanguageATranslation) {
  auto& gameManager = world.CreateObject("Game").AddComponent<Korvani::GameManager>();
  Store().Save("valDebug", 1, kFile);
  Start();
  Seconds(0.6f);
  EXPECT_TRUE(gameManager.showFullDebug);
  manager->valDebug = 0;
  world.Destroy(translation->object());
  world.Step(1.0f / 60);
  EXPECT_THROW(manager->SetData(), engine::MissingReferenceError);
  EXPECT_TRUE(gameManager.showFullDebug) << "the steps after the language did not run";
}

// The panel's name field: its text, trimmed, becomes the player's name; an empty field, an
// object without a field, or a field naming nothing keeps the name the player has.
TEST_F(Settings, TheNameFieldRenamesThePlayerOnlyWithAName) {
  auto& player = world.CreateObject("Player Data").AddComponent<Korvani::PlayerData>();
  player.playerName = "Budi";
  auto& fieldObject = world.CreateObject("Name Field");
  auto& field = fieldObject.AddComponent<engine::ui::InputField>();
  auto& plain = world.CreateObject("Plain");
  struct Case {
    engine::SceneObject* object;
    std::string typed;
    std::optional<std::string> read;
    std::string name;
  };
  const Case cases[] = {{&fieldObject, "  Sari ", "  Sari ", "Sari"},
                        {&fieldObject, "   ", "   ", "Sari"},
                        {&plain, "", "", "Sari"},
                        {nullptr, "", std::nullopt, "Sari"},
                        {&fieldObject, "Dewi", "Dewi", "Dewi"}};
  for (const Case& c : cases) {
    field.SetText(c.typed);
    auto getter = std::make_unique<GetStringUIInputField>();
    getter->m_InputField = scripting::ObjectField::Pick(engine::Ref<engine::SceneObject>(c.object));
    EXPECT_EQ(getter->Get(scripting::Args()), c.read) << c.typed;
    PlayerDataSetName node;
    node.m_Name = scripting::TextField::FromGetter(std::move(getter));
    { auto run = node.Run(scripting::Args()); }
    EXPECT_EQ(player.playerName, c.name) << "typed \"" << c.typed << "\"";
  }
}

}  // namespace
