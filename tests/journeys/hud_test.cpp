// The real town's HUD: a notice of each mode lands in its container, in the town's language,
// and leaves by itself; the HUD's texts follow a change of language. With
// KORVANI_NOTICE_PICTURES naming a folder, the interface with all four notices is also drawn
// there, once per language, for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/image_file.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/core/game_manager.h"
#include "game/core/notifications.h"
#include "game/core/translation.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"
#include "kits/touch/controls.h"
#include "support/input_driver.h"
#include "support/ui_raster.h"

namespace {

using Korvani::GameManager;
using Mode = GameManager::NotificationMode;
using Type = GameManager::NotificationType;
using Language = Translation::Language;

class Hud : public testing::Test {
 protected:
  void SetUp() override {
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    // The welcome of a new game would land among the notices the tests show; one test wants it.
    if (!welcome) save::SaveStore::Of(world).Save("welcomeShown", true);
    Seconds(0.5f);
    manager = &GameManager::Instance();
  }
  bool welcome = false;
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.02f) world.Step(0.02f);
  }
  engine::Transform* Container(Mode mode) const {
    switch (mode) {
      case Mode::InGame: return manager->notifInGameParent.get();
      case Mode::Main: return manager->notifMainParent.get();
      case Mode::Side: return manager->notifSideParent.get();
      case Mode::LevelUp: return manager->notifLevelUpParent.get();
    }
    return nullptr;
  }
  // The notices a container shows now.
  std::vector<Korvani::Notifications*> Shown(Mode mode) const {
    std::vector<Korvani::Notifications*> out;
    for (engine::Transform* child : Container(mode)->children())
      if (child->object().activeInHierarchy())
        if (auto* n = child->object().GetComponent<Korvani::Notifications>()) out.push_back(n);
    return out;
  }
  void ShowAll() {
    manager->ShowNotification(Type::Netral, Mode::InGame, "Netral Notif Test", "", nullptr, 0);
    manager->ShowNotification(Type::Good, Mode::Main, "welcome", "Notifications", nullptr, 0);
    manager->ShowNotification(Type::Alert, Mode::Side, "Alert Notif Test", "Notifications", nullptr, 0);
    manager->ShowNotification(Type::Good, Mode::LevelUp, "new_level", "level_up", nullptr, 2);
  }

  engine::ui::UiSystem& Ui() {
    if (auto* ui = world.GetService<engine::ui::UiSystem>()) return *ui;
    return world.AddService(std::make_unique<engine::ui::UiSystem>(world));
  }
  engine::ui::Element& Box(const std::string& path) {
    engine::SceneObject* o = world.Find("/Town/HUD/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<engine::ui::Element>();
  }
  // A finger's tap on the middle of the element, through the interface's pointer routing.
  void Press(const std::string& path) {
    engine::ui::UiSystem& ui = Ui();
    ui.SetScreenSize({1920, 1080});
    ui.Layout();
    const auto& r = Box(path).rect();  // the canvas scale is 1 at its design size
    const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    const engine::ui::PointerInput tap[] = {{.id = 7, .position = at, .phase = engine::ui::PointerPhase::Down},
                                            {.id = 7, .position = at, .phase = engine::ui::PointerPhase::Up}};
    ui.Update(tap);
  }

  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  GameManager* manager = nullptr;
};

TEST_F(Hud, EachModesNoticeLandsInItsContainerTranslatedAndLeavesByItself) {
  for (Mode mode : {Mode::InGame, Mode::Main, Mode::Side, Mode::LevelUp}) ASSERT_NE(Container(mode), nullptr);
  Translation::Instance().language = Translation::Language::Indonesia;  // notices translate as they are shown
  ShowAll();
  world.Step(0.02f);
  const struct {
    Mode mode;
    const char* text;
    const char* title;  // empty: the template has none
  } expected[] = {
      {Mode::InGame, "Uji notifikasi netral", ""},
      {Mode::Main, "Selamat datang di Korvani", "Notifikasi"},
      {Mode::Side, "Uji notifikasi peringatan", "Notifikasi"},
      {Mode::LevelUp, "Kamu mencapai level baru", "Naik Level!"},
  };
  for (const auto& e : expected) {
    const auto shown = Shown(e.mode);
    ASSERT_EQ(shown.size(), 1u) << static_cast<int>(e.mode);
    EXPECT_EQ(shown[0]->notifText->text, e.text);
    if (*e.title) EXPECT_EQ(shown[0]->notifTitle->text, e.title);
    else EXPECT_FALSE(shown[0]->notifTitle);
    EXPECT_EQ(shown[0]->object().GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
  }
  EXPECT_EQ(Shown(Mode::LevelUp)[0]->notifLevelText->text, "2");
  // Still there after two seconds, gone after six.
  Seconds(2);
  for (const auto& e : expected) EXPECT_EQ(Shown(e.mode).size(), 1u);
  Seconds(4);
  for (const auto& e : expected) EXPECT_TRUE(Shown(e.mode).empty()) << static_cast<int>(e.mode);
  // A notice taken again from the pool starts whole and leaves again.
  ShowAll();
  world.Step(0.02f);
  for (const auto& e : expected) {
    ASSERT_EQ(Shown(e.mode).size(), 1u);
    EXPECT_EQ(Shown(e.mode)[0]->object().GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
  }
  Seconds(6);
  for (const auto& e : expected) EXPECT_TRUE(Shown(e.mode).empty());
}

// A new game points the player to the first job: one main notice, in the town's language,
// that says where the warung is and how to take its job, and the mark in the save that keeps
// a town opened on it from showing the welcome again.
class HudNewGame : public Hud {
 protected:
  void SetUp() override {
    welcome = true;
    // Nothing saved: an earlier town in this process may have left the mark in the folder.
    std::error_code none;
    std::filesystem::remove_all(save::DataFolder(), none);
    Hud::SetUp();
  }
};

TEST_F(HudNewGame, WelcomesANewGameWithTheWayToTheFirstJobAndMarksItSeen) {
  float waited = 0.5f;  // by the fixture
  for (; waited < 5 && Shown(Mode::Main).empty(); waited += 0.02f) world.Step(0.02f);
  EXPECT_GT(waited, 1.4f) << "the town shows for a moment first";
  const auto shown = Shown(Mode::Main);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->notifTitle->text, "Welcome to Korvani");
  EXPECT_NE(shown[0]->notifText->text.find("warung"), std::string::npos) << shown[0]->notifText->text;
  EXPECT_NE(shown[0]->notifText->text.find("Hold Interact (E)"), std::string::npos);
  save::SaveStore& store = save::SaveStore::Of(world);
  ASSERT_TRUE(store.Has("welcomeShown"));
  EXPECT_TRUE(store.Load<bool>("welcomeShown"));
}

// From 4:3 to 21:9 the two top groups keep apart, everything stays on screen, and a finger on
// a button's picture holds the key it is named after.
TEST_F(Hud, FitsFromFourThreeToTwentyOneNineAndItsButtonsTakeFingers) {
  engine::ui::UiSystem& ui = Ui();
  testinput::Driver driver(world);
  int finger = 1;
  for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1920, 1080}, engine::Vec2{2520, 1080}}) {
    ui.SetScreenSize(screen);
    ui.Layout();
    const float scale = world.Find("/Town/HUD")->GetComponent<engine::ui::Canvas>()->scale();
    const engine::Vec2 units = screen / scale;
    const auto& status = Box("Gameplay/Status/Level").rect();
    EXPECT_LT(status.x + status.width, Box("Gameplay/Menu/Coin Shop").rect().x) << screen.x;
    for (const char* path :
         {"Gameplay/Status/Clock", "Gameplay/Menu/Settings", "Gameplay/Mobile Controls/Joystick",
          "Gameplay/Mobile Controls/E", "Gameplay/Mobile Controls/Jump", "Gameplay/Mobile Controls/Run",
          "Notices/In Game", "Notices/Main", "Notices/Side", "Notices/Level Up"}) {
      const auto& r = Box(path).rect();
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= units.x && r.y + r.height <= units.y)
          << path << " at " << screen.x << "x" << screen.y;
    }
    // The side notices stay clear of the in-game ones and of the run button.
    const auto& side = Box("Notices/Side").rect();
    EXPECT_LT(Box("Notices/In Game").rect().x + Box("Notices/In Game").rect().width, side.x) << screen.x;
    EXPECT_LT(side.y + side.height, Box("Gameplay/Mobile Controls/Run").rect().y);
    driver.Frames(1);
    for (const auto& [path, key] : {std::pair{"E", "E"}, std::pair{"Jump", "jump"}, std::pair{"Run", "run"}}) {
      const auto& r = Box(std::string("Gameplay/Mobile Controls/") + path).rect();
      const engine::Vec2 at{(r.x + r.width / 2) * scale, (r.y + r.height / 2) * scale};
      driver.FingerDown(finger, at);
      driver.Frames(1);
      EXPECT_TRUE(touch::Controls::Of(world).Held(key)) << key << " at " << screen.x;
      driver.FingerUp(finger, at);
      driver.Frames(1);
      EXPECT_FALSE(touch::Controls::Of(world).Held(key));
      ++finger;
    }
  }
}

// The settings, journal and coin shop buttons open their panels over the HUD; close shuts them.
TEST_F(Hud, TheTopButtonsOpenTheirPanelsAndCloseShutsThem) {
  for (const auto& [button, panel] : {std::pair{"Settings", "Settings Panel"}, std::pair{"Journal", "Journal Panel"},
                                      std::pair{"Coin Shop", "Coin Shop Panel"}}) {
    engine::SceneObject* shown = world.Find(std::string("/Town/HUD/") + panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->activeSelf());
    Press(std::string("Gameplay/Menu/") + button);
    world.Step(0.02f);
    EXPECT_TRUE(shown->activeSelf()) << panel;
    EXPECT_FALSE(world.Find("/Town/HUD/Gameplay")->activeSelf());
    Press(std::string(panel) + "/Card/Close");
    world.Step(0.02f);
    EXPECT_FALSE(shown->activeSelf()) << panel;
    EXPECT_TRUE(world.Find("/Town/HUD/Gameplay")->activeSelf());
  }
}

TEST_F(Hud, TheHudsTextsFollowTheLanguage) {
  engine::SceneObject* caption = world.Find("/Town/HUD/Gameplay/Mobile Controls/E/Caption");
  ASSERT_NE(caption, nullptr);
  auto* label = caption->GetComponent<engine::text::Label>();
  auto* weekday = world.Find("/Town/HUD/Gameplay/Status/Clock/Day Name")->GetComponent<engine::text::Label>();
  // The settings apply the language at start; here the test does.
  Translation::Instance().SetLanguange(Language::Indonesia);
  Seconds(0.3f);
  EXPECT_EQ(label->text, "Interaksi");
  EXPECT_EQ(weekday->text, "Min");  // a new game starts on a Sunday
  Translation::Instance().SetLanguange(Language::Chinese);
  Seconds(0.3f);
  EXPECT_EQ(label->text, "互动");
  EXPECT_EQ(weekday->text, "周日");
  ShowAll();
  world.Step(0.02f);
  EXPECT_EQ(Shown(Mode::Main)[0]->notifText->text, "欢迎来到科尔瓦尼");
}

TEST_F(Hud, DrawsEveryNoticeInEveryLanguage) {
  engine::ui::UiSystem* ui = &Ui();
  const char* folder = std::getenv("KORVANI_NOTICE_PICTURES");
  constexpr int kWidth = 1280, kHeight = 720;
  // The level-up notice sits over the main one, so each is drawn on its own.
  const struct {
    const char* name;
    bool levelUp;
  } shots[] = {{"notices", false}, {"level_up", true}};
  for (Language language : {Language::English, Language::Indonesia, Language::Melayu, Language::Rusia, Language::Arab,
                            Language::Chinese, Language::Portuguese}) {
    Translation::Instance().SetLanguange(language);
    Seconds(0.3f);
    for (const auto& shot : shots) {
      manager->ClearNotification();
      world.Step(0.02f);
      if (shot.levelUp) {
        manager->ShowNotification(Type::Good, Mode::LevelUp, "new_level", "level_up", nullptr, 2);
      } else {
        manager->ShowNotification(Type::Netral, Mode::InGame, "Netral Notif Test", "", nullptr, 0);
        manager->ShowNotification(Type::Danger, Mode::InGame, "Danger Notif Test", "", nullptr, 0);
        manager->ShowNotification(Type::Good, Mode::Main, "welcome", "Notifications", nullptr, 0);
        manager->ShowNotification(Type::Alert, Mode::Side, "Alert Notif Test", "Notifications", nullptr, 0);
        manager->ShowNotification(Type::Good, Mode::Side, "Good Notif Test", "Notifications", nullptr, 0);
      }
      world.Step(0.02f);
      ui->SetScreenSize({kWidth, kHeight});
      ui->Layout();
      engine::graphics::UiDrawList list;
      ui->Draw(list);
      const testsupport::Raster r = testsupport::Rasterise(list, kWidth, kHeight);
      // The middle of the screen is a notice's card.
      EXPECT_GT(r.At(kWidth / 2, kHeight / 2).a, 0.8f) << shot.name;
      if (!folder) continue;
      engine::graphics::Image picture{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4), 1};
      const float under[3] = {0.42f, 0.55f, 0.63f};  // a sky-like ground for the picture
      for (int i = 0; i < kWidth * kHeight; ++i) {
        const engine::Color c = r.pixels[i];
        const float over[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k)
          picture.rgba[i * 4 + k] =
              static_cast<std::uint8_t>(255 * std::clamp(over[k] + under[k] * (1 - c.a), 0.f, 1.f));
        picture.rgba[i * 4 + 3] = 255;
      }
      const std::string name = std::string(shot.name) + "_" + std::string(engine::EnumName(language)) + ".png";
      EXPECT_TRUE(engine::graphics::WritePng(picture, std::filesystem::path(folder) / name));
    }
  }
}

}  // namespace
