// Notices: spawned from the mode's template into its container, filled, tinted; and cleared.

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "hub_fixture.h"

namespace {

using hubtest::GameManager;
using hubtest::Hub;
using hubtest::Mode;
using hubtest::Type;

// Each case uses a different mode, so its notice is the first in its container. The cases also
// cover empty, translated and untranslated titles, with and without an icon of their own.
TEST_F(Hub, ANoticeGoesIntoItsModesContainerTranslatedWithItsTypesLook) {
  struct Case {
    Type type;
    Mode mode;
    const char* title;
    bool ownIcon;
    const char* shownTitle;
    int icon;  // of the type, when no own icon
  };
  const Case cases[] = {
      {Type::Good, Mode::InGame, "", false, "Pemberitahuan", 3},  // an empty title: "Notifications"
      {Type::Danger, Mode::Main, "Notifications", true, "Pemberitahuan", -1},
      {Type::Alert, Mode::Side, "Warung", false, "Warung", 1},  // no row: as it is
      {Type::Netral, Mode::LevelUp, "", true, "Pemberitahuan", -1},
  };
  for (const Case& c : cases) {
    // The text has a table row and must come out as "Uji baik". The checks follow with no step, so
    // the notice has to be created and filled inside the call.
    manager->ShowNotification(c.type, c.mode, "Good Notif Test", c.title, c.ownIcon ? &ownIcon : nullptr, 3);
    Korvani::Notifications& n = Notice(c.mode, 0);
    EXPECT_EQ(n.notifText->text, "Uji baik");
    EXPECT_EQ(n.notifTitle->text, c.shownTitle);
    EXPECT_EQ(n.notifLevelText->text, "3");
    // An icon passed by the caller wins over the type's. The -1 in those cases is never used as an
    // index, since the condition picks ownIcon first.
    EXPECT_EQ(n.notifIcon->sprite.get(), c.ownIcon ? &ownIcon : &icons[c.icon]);
    for (const auto& image : n.otherNotifImage) EXPECT_EQ(image->color, manager->NotificationColor(c.type));
  }
}

// A type outside the enum must not stop the notice: it still appears with its text and level,
// while the icon stays empty and the colour stays the default, as the template sets neither.
TEST_F(Hub, AnUnknownTypeKeepsTheTemplatesIconAndColour) {
  manager->ShowNotification(static_cast<Type>(7), Mode::InGame, "x", "", nullptr, 0);
  Korvani::Notifications& n = Notice(Mode::InGame, 0);
  EXPECT_EQ(n.notifIcon->sprite.get(), nullptr);
  EXPECT_EQ(n.otherNotifImage[0]->color, engine::Color{});
  EXPECT_EQ(n.notifLevelText->text, "0");
}

// No frame passes between the two calls or before the checks, so the order comes from spawning
// itself.
TEST_F(Hub, TwoNoticesInOneFrameAppearInCallOrder) {
  manager->ShowNotification(Type::Good, Mode::Side, "first", "", nullptr, 0);
  manager->ShowNotification(Type::Good, Mode::Side, "second", "", nullptr, 0);
  EXPECT_EQ(containers[2]->childCount(), 2u);
  EXPECT_EQ(Notice(Mode::Side, 0).notifText->text, "first");
  EXPECT_EQ(Notice(Mode::Side, 1).notifText->text, "second");
}

TEST_F(Hub, TheEightTestEntriesShowTheirNotices) {
  const char* entries[] = {"NotifInGameTestNetral", "NotifInGameTestGood", "NotifInGameTestDanger",
                           "NotifInGameTestAlert",  "NotifTestNetral",     "NotifTestGood",
                           "NotifTestDanger",       "NotifTestAlert"};
  // The entries are called by name through the type's table, so a missing or renamed entry fails
  // here.
  for (const char* entry : entries) GameManager::StaticType().Call(*manager, entry);
  // Four entries go to the in-game container and four to the main one. The counts are asserted
  // because the reads below index into them.
  ASSERT_EQ(containers[0]->childCount(), 4u);
  ASSERT_EQ(containers[1]->childCount(), 4u);
  EXPECT_EQ(Notice(Mode::InGame, 1).notifText->text, "Uji baik");  // "Good Notif Test", translated
  // Fourth of the main entries, in calling order. Its text has no row in the table, so it is shown
  // as written.
  EXPECT_EQ(Notice(Mode::Main, 3).notifText->text, "Alert Notif Test");
  EXPECT_EQ(Notice(Mode::Main, 3).notifIcon->sprite.get(), &icons[1]);
  EXPECT_EQ(Notice(Mode::Main, 0).notifTitle->text, "Pemberitahuan");
}

TEST_F(Hub, OpeningAPanelEmptiesAllFourContainersWithinTheFrame) {
  // Named operations rather than member pointers in a braced list: GCC 12's sanitised build
  // misreads the latter.
  for (const char* open : {"OpenSettingUI", "OpenCoinShop", "OpenJournal"}) {
    // Three notices in each container, so clearing has to go beyond the first child, and all four
    // modes are filled although a panel is opened only once.
    for (Mode mode : {Mode::InGame, Mode::Main, Mode::Side, Mode::LevelUp})
      for (int i = 0; i < 3; ++i) manager->ShowNotification(Type::Good, mode, "x", "", nullptr, 0);
    GameManager::StaticType().Call(*manager, open, engine::OperationArg(true));
    // The cleared notices leave their containers with this step.
    Frames(1);
    for (engine::Transform* container : containers) EXPECT_EQ(container->childCount(), 0u);
  }
}

TEST_F(Hub, WithoutATranslationManagerNothingIsSpawned) {
  // The destroyed manager is gone only after a step, so one is taken before the call.
  world.Destroy(translation->object());
  Frames(1);
  // The missing translation is reported before anything is created, so the failed call leaves no
  // half-filled notice in the container.
  EXPECT_THROW(manager->ShowNotification(Type::Good, Mode::InGame, "x", "", nullptr, 0), engine::MissingReferenceError);
  EXPECT_EQ(containers[0]->childCount(), 0u);
}

TEST_F(Hub, EachNoticePlaysOneOfItsClipsAsASoundEffect) {
  audio::SoundData sound;
  sound.sampleRate = 48000;
  // As many samples as the rate plays in a second. No frame is stepped in this test, so started
  // voices stay in the count and it only grows.
  sound.samples.assign(48000, 1000);
  auto chime = audio::AudioClip::FromSound(std::move(sound), "chime");
  manager->ShowNotification(Type::Good, Mode::InGame, "x", "", nullptr, 0);
  EXPECT_EQ(service->VoiceCount(), 0u);  // a template without clips is silent
  Korvani::Notifications& notice = Notice(Mode::InGame, 0);
  // One empty slot and one real clip, so each call that picks a slot either starts a voice or
  // stays silent.
  notice.audioClips = {nullptr, chime.get()};
  int played = 0;
  for (int i = 0; i < 20; ++i) {
    const std::size_t before = service->VoiceCount();
    // Filling the same notice again repeats the pick without spawning more notices.
    notice.InitData(Type::Good, "x", "", nullptr, 0);
    played += service->VoiceCount() > before;
  }
  // The pick is random, so only the extremes are ruled out. With even odds, twenty equal picks in
  // a row happen about twice in a million runs.
  EXPECT_GT(played, 0);   // the clip was picked
  EXPECT_LT(played, 20);  // and so was the empty slot, which plays nothing
}

}  // namespace
