// The settings panel, played: a finger changes all eleven settings, saves, and the game is
// started again on the same data folder; the panel shows them and they are in force. Pictures
// drawn off screen show that shadows, post effects, view distance and resolution change what
// is seen, and the loopback mix that the volumes change what is heard.

#include <cctype>
#include <cmath>
#include <string>

#include "engine/audio/audio_mix.h"
#include "engine/audio/audio_service.h"
#include "engine/graphics/components.h"
#include "engine/graphics/display_settings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "game/economy/player_data.h"
#include "game/settings/settings_manager.h"
#include "journey.h"
#include "kits/save/save_store.h"

namespace journey {
namespace {

using engine::graphics::DisplaySettings;

class SettingsJourney : public Journey {
 protected:
  engine::SceneObject& Panel(const std::string& path) {
    engine::SceneObject* o = world.Find("/Town/HUD/Settings Panel/Card/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  void OpenPanel() {
    TapUi(*world.Find("/Town/HUD/Gameplay/Menu/Settings"));
    Seconds(0.3f);
    ASSERT_TRUE(world.Find("/Town/HUD/Settings Panel")->activeInHierarchy());
  }
  void Choose(const std::string& row, const std::string& option) { TapUi(Panel(row + "/Choices/" + option)); }
  bool IsOn(const std::string& row, const std::string& option) {
    return Panel(row + "/Choices/" + option).GetComponent<engine::ui::Toggle>()->isOn;
  }
  // A finger drags a slider's handle to a share of its track.
  void SlideTo(const std::string& row, float share) {
    engine::SceneObject& slider = Panel(row + "/Slider");
    const auto* canvas = slider.GetComponentInParent<engine::ui::Canvas>();
    const engine::graphics::UiRect r = slider.GetComponent<engine::ui::Element>()->rect();
    const float y = (r.y + r.height / 2) * canvas->scale();
    const float from = (r.x + r.width) * canvas->scale() - 2, to = (r.x + r.width * share) * canvas->scale();
    session.Hear({.kind = EventKind::PointerDown, .pointer = 4, .x = from, .y = y});
    Frames();
    for (int i = 1; i <= 10; ++i)
      session.Hear({.kind = EventKind::PointerMove, .pointer = 4, .x = from + (to - from) * i / 10, .y = y}), Frames();
    session.Hear({.kind = EventKind::PointerUp, .pointer = 4, .x = to, .y = y});
    Frames(2);
  }
  // Saving closes the panel and says so.
  void Save() {
    TapUi(Panel("Save"));
    Seconds(1);
    EXPECT_FALSE(world.Find("/Town/HUD/Settings Panel")->activeInHierarchy());
    EXPECT_TRUE(NoticeSays("settings_saved"));
  }
  engine::graphics::Image Draw(bool withInterface = false) {
    const engine::host::LoopOptions loop = session.Options();
    drawing.renderer->DrawFrame(world, withInterface ? loop.interface() : nullptr, 0, 0, loop.worldInterface());
    return drawing.renderer->ReadPicture();
  }
  // For a person to look at, when pictures are asked for.
  void Shot(const std::string& name) {
    const char* to = std::getenv("KORVANI_JOURNEY_PICTURES");
    if (!to) return;
    EXPECT_TRUE(engine::graphics::WritePng(Draw(true), std::filesystem::path(to) / (name + ".png")));
  }
  // The share of bytes that differ by more than a little between two pictures of one size.
  static double Changed(const engine::graphics::Image& a, const engine::graphics::Image& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) differ += std::abs(a.rgba[i] - b.rgba[i]) > 6;
    return static_cast<double>(differ) / a.rgba.size();
  }
  double Loudness() {
    auto* sound = world.GetService<audio::AudioService>();
    if (!sound) return 0;
    const std::vector<float> mix = sound->Render(4800);
    double sum = 0;
    for (float s : mix) sum += s * s;
    return std::sqrt(sum / std::max<std::size_t>(mix.size(), 1));
  }

  Drawing drawing;
};

TEST_F(SettingsJourney, ElevenSettingsSetByFingerAreInForceAfterARestart) {
  ASSERT_TRUE(drawing.renderer) << "no off-screen drawing";
  OpenPanel();
  Shot("settings_panel");
  // What the town starts with, shown on the widgets.
  EXPECT_TRUE(IsOn("Quality", "Medium"));
  EXPECT_TRUE(IsOn("Shadows", "Hard"));
  EXPECT_TRUE(IsOn("View Distance", "Far"));

  SlideTo("Master Volume", 0.5f);
  SlideTo("Background Volume", 0.25f);
  SlideTo("Sensitivity", 0.0f);
  TapUi(Panel("Language/Dropdown"));
  auto* dropdown = Panel("Language/Dropdown").GetComponent<engine::ui::Dropdown>();
  ASSERT_TRUE(dropdown->isOpen());
  ASSERT_EQ(dropdown->Items().size(), 7u);
  TapUi(dropdown->Items()[1]->object());  // Indonesia
  Choose("Quality", "Low");
  Choose("Post Effects", "Off");
  Choose("View Distance", "Near");
  Choose("Frame Rate", "30 FPS");
  Choose("Shadows", "Off");
  Choose("Resolution", "Low");
  Choose("Show Debug", "On");
  auto* name = Panel("Player Name/Field").GetComponent<engine::ui::InputField>();
  TapUi(name->object());
  // Typed as the window hands it over: each key, then its text. The field has the keyboard, so
  // the W of a slip of the finger does not walk the player, and Backspace takes it out again.
  const Vec3 standing = motor->transform().position();
  for (const char* letter : {"S", "a", "r", "i", "w"}) {
    session.Hear({.kind = EventKind::KeyDown, .key = std::string(1, static_cast<char>(std::toupper(*letter)))});
    session.Hear({.kind = EventKind::Text, .text = letter});
    Frames();
    session.Hear({.kind = EventKind::KeyUp, .key = std::string(1, static_cast<char>(std::toupper(*letter)))});
  }
  Tap("Backspace");
  Seconds(0.5f);
  EXPECT_EQ(name->text, "Sari");
  EXPECT_LT(glm::distance(motor->transform().position(), standing), 0.01f) << "typing walks nobody";
  Save();
  Shot("settings_saved");

  // Started again: the same data folder, the town loaded anew.
  world.Unload();
  engine::Diagnostics faults;
  ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
  Seconds(1.5f);
  auto& settings = Korvani::SettingsManager::Instance();
  EXPECT_NEAR(settings.volumeMaster, 0.5f, 0.03f);
  EXPECT_NEAR(settings.volumeBackground, 0.25f, 0.03f);
  EXPECT_NEAR(settings.sensitifity, 100, 5);
  EXPECT_EQ(Translation::Instance().language, Translation::Language::Indonesia);
  EXPECT_EQ(Korvani::PlayerData::Instance().playerName, "Sari");
  const DisplaySettings& display = DisplaySettings::Of(world);
  EXPECT_EQ(display.quality, engine::graphics::QualityLevel::Low);
  EXPECT_EQ(display.targetFps, 30);
  EXPECT_EQ(display.pictureWidth, 720);
  EXPECT_EQ(display.pictureHeight, 720 * kHeight / kWidth);
  EXPECT_EQ(display.shadows, engine::graphics::ShadowLimit::None);
  auto* camera = world.Find("/Town/Camera")->GetComponent<engine::graphics::Camera>();
  EXPECT_FLOAT_EQ(camera->farClip, 25);
  EXPECT_FALSE(camera->colorGrading);
  EXPECT_NEAR(audio::ListenerVolume(world), 0.5f, 0.03f);
  EXPECT_NEAR(audio::ChannelVolume(world, audio::AudioChannel::Music), 0.25f, 0.03f);
  EXPECT_TRUE(Korvani::GameManager::Instance().showFullDebug);
  EXPECT_TRUE(world.Find("/Town/HUD/Debug/Framerate")->activeInHierarchy());
  EXPECT_TRUE(world.Find("/Town/HUD/Debug/Device")->activeInHierarchy());

  OpenPanel();
  for (auto [row, option] : {std::pair{"Quality", "Low"},
                             {"Post Effects", "Off"},
                             {"View Distance", "Near"},
                             {"Frame Rate", "30 FPS"},
                             {"Shadows", "Off"},
                             {"Resolution", "Low"},
                             {"Show Debug", "On"}})
    EXPECT_TRUE(IsOn(row, option)) << row << " " << option;
  EXPECT_EQ(Panel("Language/Dropdown").GetComponent<engine::ui::Dropdown>()->value, 1);
  EXPECT_NEAR(Panel("Master Volume/Slider").GetComponent<engine::ui::Slider>()->value, 0.5f, 0.03f);
  Shot("settings_panel_restarted");

  // Each picture setting changes what is drawn: one at a time, through the panel.
  engine::graphics::Image before = Draw();
  EXPECT_EQ(before.width, 720);
  Choose("Resolution", "High");
  Save();
  engine::graphics::Image after = Draw();
  EXPECT_EQ(after.width, kWidth);
  EXPECT_EQ(after.height, kHeight);
  // The post effects are drawn from Medium up; the Low the player chose would hide them.
  OpenPanel();
  Choose("Quality", "Medium");
  Save();
  // What a round through the panel changes by itself: people walk, the sun moves.
  const auto roundTrip = [&](const char* row, const char* option) {
    const engine::graphics::Image start = Draw();
    OpenPanel();
    if (row) Choose(row, option);
    Save();
    Seconds(0.3f);
    return Changed(start, Draw());
  };
  const double still = roundTrip(nullptr, nullptr);
  for (auto [row, to] : {std::pair{"Shadows", "Hard"}, {"Post Effects", "On"}, {"View Distance", "Far"}})
    EXPECT_GT(roundTrip(row, to), still + 0.02) << row << " to " << to << "; by itself " << still;
  // Four saves after the restart, and the language the player chose before it still holds.
  EXPECT_EQ(Translation::Instance().language, Translation::Language::Indonesia);
  EXPECT_EQ(save::SaveStore::Of(world).Load<int>("valLanguage", "Settings.vault"), 1);
}

// Every text of the panel fits its box, and every box lies in the card, in all seven languages
// from 4:3 to 21:9. Icons are glyphs of a fixed size and are left out.
TEST_F(SettingsJourney, EveryTextOfThePanelFitsInEveryLanguageAndShape) {
  OpenPanel();
  const engine::SceneObject& card = *world.Find("/Town/HUD/Settings Panel/Card");
  for (int language = 0; language < 7; ++language) {
    Translation::Instance().SetLanguageByID(language);
    for (const Vec2 screen : {Vec2{1440, 1080}, Vec2{2520, 1080}, Vec2{kWidth, kHeight}}) {
      session.Hear({.kind = EventKind::Resized, .x = screen.x, .y = screen.y});
      Seconds(0.2f);
      const std::string where = std::string(engine::EnumName(Translation::Instance().language)) + " at " +
                                std::to_string(static_cast<int>(screen.x)) + " x " +
                                std::to_string(static_cast<int>(screen.y));
      const engine::graphics::UiRect bounds = card.GetComponent<engine::ui::Element>()->rect();
      const float scale = card.GetComponentInParent<engine::ui::Canvas>()->scale();
      EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && (bounds.x + bounds.width) * scale <= screen.x + 1 &&
                  (bounds.y + bounds.height) * scale <= screen.y + 1)
          << "the card leaves the screen, " << where;
      int seen = 0;
      for (engine::text::Label* label : world.FindComponents<engine::text::Label>()) {
        if (label->icons || !label->object().activeInHierarchy() || label->text.empty()) continue;
        if (!label->object().transform().IsChildOf(card.transform())) continue;
        const engine::graphics::UiRect r = label->object().GetComponent<engine::ui::Element>()->rect();
        const engine::text::TextLayout& laid = label->Layout({r.width, r.height}, scale);
        const std::string what = label->object().Path() + " \"" + label->text + "\", " + where;
        EXPECT_LE(laid.size.x, r.width * scale + 1) << what;
        EXPECT_LE(laid.size.y, r.height * scale + 1) << what;
        EXPECT_TRUE(r.x >= bounds.x && r.y >= bounds.y && r.x + r.width <= bounds.x + bounds.width &&
                    r.y + r.height <= bounds.y + bounds.height)
            << what << " lies outside the card";
        ++seen;
      }
      EXPECT_GE(seen, 30) << where;
    }
    if (language == 4) Shot("settings_panel_ar");
  }
}

// The volumes change the mix that the loopback device hears.
class SettingsSoundJourney : public SettingsJourney {
 protected:
  SettingsSoundJourney() { world.AddService(audio::AudioService::OpenLoopback()); }
};

TEST_F(SettingsSoundJourney, TheVolumeSlidersChangeTheMix) {
  Seconds(1);
  const double full = Loudness();
  ASSERT_GT(full, 0) << "the street is silent";
  OpenPanel();
  SlideTo("Master Volume", 0.3f);
  Save();
  Seconds(0.5f);
  Loudness();  // what was mixed before the change reached the sources
  const double quieter = Loudness();
  EXPECT_LT(quieter, full * 0.5) << "full " << full << ", at 0.3: " << quieter;
}

}  // namespace
}  // namespace journey
