/*
 * Gives each test a fresh world with a game manager wired for notices and a translation manager
 * set to Indonesian. A test calls the manager, advances time with Frames and reads spawned notices
 * back with Notice. Templates and containers share one index, the numeric value of the notice
 * mode, so entry 0 serves InGame and entry 3 LevelUp. Tests rely on these positions, and on those
 * of the icons, when they name what they expect.
 */
#pragma once
// A world with a game manager, a translation table, the four notice templates and their
// containers, and a sky; stepped by hand.

#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "game/core/game_manager.h"
#include "game/core/notifications.h"
#include "game/core/translation.h"
#include "support/data.h"
#include "support/game_types.h"

namespace hubtest {

using Korvani::GameManager;
using Type = GameManager::NotificationType;
using Mode = GameManager::NotificationMode;
using LabelListOf = Korvani::LabelList GameManager::*;

// Returned by reference because the world's options take its address.
inline const engine::TypeRegistry& Types() { return testsupport::GameTypes<>(); }

// A notice with every part: title, text, level, icon and two tinted images.
inline engine::DataNode NoticeDescription() {
  using testdata::List;
  using testdata::Map;
  // A child object with a single component and no values set, so whatever a notice shows later was
  // put there by the manager.
  const auto child = [](const char* name, const char* component) {
    return Map({{"name", name}, {"components", List({Map({{component, Map({})}})})}});
  };
  // The icon is listed among the tinted images as well, so a notice's colour reaches it along with
  // the back image.
  return Map({{"name", "Notice"},
              {"components", List({Map({{"Notifications", Map({{"notifTitle", "./Title"},
                                                               {"notifText", "./Text"},
                                                               {"notifLevelText", "./Level"},
                                                               {"notifIcon", "./Icon"},
                                                               {"otherNotifImage", List({"./Back", "./Icon"})}})}})})},
              {"children", List({child("Title", "Label"), child("Text", "Label"), child("Level", "Label"),
                                 child("Icon", "Image"), child("Back", "Image")})}});
}

// Derived fixtures that override SetUp must call this one first, as it creates the manager they go
// on to fill.
class Hub : public ::testing::Test {
 protected:
  // The members are built before the constructor's body, so the world is ready here, and it is
  // current before any SetUp runs.
  Hub() { world.MakeCurrent(); }

  void SetUp() override {
    // The first column is the key that is looked up. A text without a row is shown unchanged,
    // which the tests use for plain words such as "first".
    table.localeData = {
        {"Notifications", "Notifications", "Pemberitahuan", "Pemberitahuan", "Уведомления", "إشعارات", "通知",
         "Notificações"},
        {"Good Notif Test", "Good Notif Test", "Uji baik", "Uji baik", "Тест", "اختبار", "测试", "Teste"}};
    auto& managers = world.CreateObject("Managers");
    translation = &managers.AddComponent<Translation>();
    translation->translationData = &table;
    translation->language = Translation::Language::Indonesia;
    auto& hud = world.CreateObject("Hud");
    manager = &hud.AddComponent<GameManager>();
    // The index must follow the order of the mode values, because Notice turns a mode into a
    // container by casting it.
    for (int i = 0; i < 4; ++i) {
      templates[i].name = "notice" + std::to_string(i);
      templates[i].description = NoticeDescription();
      containers[i] = &world.CreateObject("Container" + std::to_string(i), &hud.transform()).transform();
    }
    manager->notifInGamePrefab = &templates[0];
    manager->notifInGameParent = containers[0];
    manager->notifMainPrefab = &templates[1];
    manager->notifMainParent = containers[1];
    manager->notifSidePrefab = &templates[2];
    manager->notifSideParent = containers[2];
    manager->notifLevelUpPrefab = &templates[3];
    manager->notifLevelUpParent = containers[3];
    manager->notifIconNetral = &icons[0];
    manager->notifIconAlert = &icons[1];
    manager->notifIconDanger = &icons[2];
    manager->notifIconGood = &icons[3];
    manager->colorNetral = engine::Color{1, 1, 1, 1};
    manager->colorAlert = engine::Color{1, 0.8f, 0, 1};
    // Half transparent, unlike the others, so comparing tints also covers the alpha.
    manager->colorDanger = engine::Color{1, 0, 0, 0.5f};
    manager->colorGood = engine::Color{0, 1, 0, 1};
  }

  // The default step is 50 frames a second; the tests' frame counts, such as 49 frames for a
  // one-second fade, are worked out from it.
  void Frames(int n, float step = 0.02f) {
    for (int i = 0; i < n; ++i) world.Step(step);
  }
  Korvani::Notifications& Notice(Mode mode, std::size_t index) {
    engine::Transform* child = containers[static_cast<int>(mode)]->GetChild(index);
    EXPECT_NE(child, nullptr);
    return *child->object().GetComponent<Korvani::Notifications>();
  }

  // Members are initialised in the order they are declared, so the world has to come before the
  // service that is added to it.
  engine::World world{{.types = &Types()}};
  audio::AudioService* service = &world.AddService(audio::AudioService::OpenLoopback());
  TranslationData table;
  Translation* translation = nullptr;
  GameManager* manager = nullptr;
  engine::Template templates[4];
  engine::Transform* containers[4] = {};
  engine::ui::Sprite icons[4], ownIcon;
};

}  // namespace hubtest
