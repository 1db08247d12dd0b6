// The hub: clock labels, start-up, panels, fades, interface sounds and the debug line.

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/builder.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "hub_fixture.h"
#include "kits/ads/ads_kit.h"
#include "kits/sky/sky_manager.h"

namespace {

using hubtest::GameManager;
using hubtest::Hub;
using hubtest::Mode;
using hubtest::Type;

// Day names repeat every seven days with day 1 as Sunday. Day 123 is 17 weeks and 4 days, so it
// reads as day 4, "Wed"; day 0 falls just before day 1 and reads "Sat". Day numbers are padded to
// two digits but not cut, so 123 stays "123".
TEST(ClockTexts, FollowTheirFormats) {
  // The space after the minutes is written even when the suffix is empty, so the clock labels
  // further down expect it too.
  EXPECT_EQ(GameManager::HourText(7, 5, ""), "07:05 ");
  EXPECT_EQ(GameManager::HourText(23, 59, "WIB"), "23:59 WIB");
  struct Day {
    int day;
    const char* number;
    const char* name;
  };
  for (const Day d : {Day{1, "01", "Sun"}, Day{7, "07", "Sat"}, Day{8, "08", "Sun"}, Day{0, "00", "Sat"},
                      Day{3, "03", "Tue"}, Day{15, "15", "Sun"}, Day{123, "123", "Wed"}}) {
    EXPECT_EQ(GameManager::DayText(d.day), d.number) << d.day;
    EXPECT_EQ(GameManager::DayNameText(d.day), d.name) << d.day;
  }
  EXPECT_EQ(GameManager::YearText(2024), "2024");
  EXPECT_EQ(GameManager::YearText(5), "0005");
}

class Clock : public Hub {
 protected:
  // The pointer to member chooses which of the manager's label lists receives the new label, and
  // the authored text shows later whether the manager has written to it.
  engine::text::Label& AddLabel(hubtest::LabelListOf list, const char* authored) {
    auto& label = world.CreateObject("Label").AddComponent<engine::text::Label>();
    label.text = authored;
    (manager->*list).push_back(&label);
    return label;
  }
};

TEST_F(Clock, LabelsFollowTheSkyClockEveryFrameAndTheMonthIsNeverWritten) {
  auto& skyManager = world.CreateObject("Sky").AddComponent<sky::SkyManager>();
  // The clock holds whatever SetTime gives it, so the expected texts do not depend on how many
  // frames have passed.
  skyManager.progress = sky::ClockProgress::None;
  auto& hourA = AddLabel(&GameManager::hourText, "--:--");
  // Two labels in one list: the manager has to fill the whole list, not just its first entry.
  auto& hourB = AddLabel(&GameManager::hourText, "--:--");
  auto& day = AddLabel(&GameManager::dayText, "-");
  auto& dayName = AddLabel(&GameManager::dayNameText, "-");
  auto& month = AddLabel(&GameManager::monthText, "month");
  auto& year = AddLabel(&GameManager::yearText, "-");
  // Year 5, day 0, 07:05. The small values exercise the padding and the day before the first
  // Sunday through the real labels.
  skyManager.SetTime(5, 0, 7, 5, 9);
  Frames(1);
  EXPECT_EQ(hourA.text, "07:05 ");
  EXPECT_EQ(hourB.text, "07:05 ");
  EXPECT_EQ(day.text, "00");
  EXPECT_EQ(dayName.text, "Sat");
  EXPECT_EQ(year.text, "0005");
  EXPECT_EQ(month.text, "month");
  skyManager.SetTime(2024, 15, 18, 30, 0);
  Frames(1);
  EXPECT_EQ(hourA.text, "18:30 ");
  EXPECT_EQ(dayName.text, "Sun");
}

// A scene without a sky is allowed: stepping raises no error and the authored text stays.
TEST_F(Clock, WithoutASkyTheLabelsKeepTheirTexts) {
  auto& hour = AddLabel(&GameManager::hourText, "--:--");
  Frames(3);
  EXPECT_EQ(hour.text, "--:--");
}

TEST_F(Hub, StartUpSetsTouchModeHintsPanelsAdsAndThePlayerAfterATick) {
  auto& pcHint = world.CreateObject("PcHint");
  auto& touchHint = world.CreateObject("TouchHint");
  // The touch hint starts off and the other hint on, the opposite of what start-up must leave, so
  // both switches are seen.
  touchHint.SetActive(false);
  auto& walking = world.CreateObject("Walking");
  auto& driving = world.CreateObject("Driving");
  // The player starts inactive under the manager. Start-up has to move it out to the manager's
  // parent as well as switch it on.
  auto& player = world.CreateObject("Player", &manager->transform());
  player.SetActive(false);
  manager->infoControlPC = &pcHint;
  manager->infoControlMobile = &touchHint;
  manager->panelMobileControl = &walking;
  manager->panelVehicleControl = &driving;
  manager->player = &player;
  Frames(1);
  EXPECT_TRUE(manager->isMobile);
  EXPECT_FALSE(pcHint.activeSelf());
  EXPECT_TRUE(touchHint.activeSelf());
  EXPECT_TRUE(walking.activeSelf());
  EXPECT_FALSE(driving.activeSelf());
  EXPECT_TRUE(ads::AdsKit::Of(world).initialised());
  Frames(14);  // 0.28 s of game time
  EXPECT_FALSE(player.activeSelf());
  // The wait is bracketed: 0.28 s after the first frame the player is still off, and two more
  // frames, 0.32 s in all, must have switched it on.
  Frames(2);
  EXPECT_TRUE(player.activeSelf());
  EXPECT_EQ(player.parent(), nullptr);  // the manager's own parent: the top level
}

class Panels : public Hub {
 protected:
  void SetUp() override {
    Hub::SetUp();
    // Pointers to members let one loop give each panel field an object of its own. New objects are
    // active, so the panels that must start closed are switched off afterwards.
    for (auto field : {&GameManager::uIGameplay, &GameManager::uISetting, &GameManager::uIMerchant,
                       &GameManager::uILowongan, &GameManager::uICoinShop, &GameManager::uITaskJournal})
      manager->*field = &world.CreateObject("Panel");
    // An open shop or job panel keeps the settings from opening, so both start closed and each
    // test opens the one it needs.
    manager->uIMerchant->SetActive(false);
    manager->uILowongan->SetActive(false);
    manager->uISetting->SetActive(false);
  }
};

TEST_F(Panels, SettingsOpenUnlessTheShopOrJobPanelIsOpen) {
  for (auto blocker : {&GameManager::uIMerchant, &GameManager::uILowongan}) {
    // This notice has to outlive the refused call: opening a panel clears notices, but a refusal
    // must leave everything as it was.
    manager->ShowNotification(Type::Good, Mode::InGame, "kept", "", nullptr, 0);
    (manager->*blocker)->SetActive(true);
    manager->OpenSettingUI(true);
    // Destroyed notices go with the step, so counting children before it would prove nothing.
    Frames(1);
    EXPECT_FALSE(manager->uISetting->activeSelf());
    EXPECT_TRUE(manager->uIGameplay->activeSelf());
    EXPECT_EQ(containers[0]->childCount(), 1u);  // notices too
    (manager->*blocker)->SetActive(false);
    manager->OpenSettingUI(true);
    EXPECT_TRUE(manager->uISetting->activeSelf());
    EXPECT_FALSE(manager->uIGameplay->activeSelf());
    manager->OpenSettingUI(false);
    EXPECT_FALSE(manager->uISetting->activeSelf());
    EXPECT_TRUE(manager->uIGameplay->activeSelf());
    // Lets the notices cleared by the successful opening disappear. Otherwise the next round would
    // count 2 in the container instead of 1.
    Frames(1);
  }
}

// A scene that locked the cursor (a demo's mouse look) gets it back from every panel and the
// mouse-state node: the game is played by touch.
TEST_F(Panels, OpeningAPanelOrSettingTheMouseStateFreesTheCursor) {
  engine::Input& input = engine::Input::Of(world);
  // The arguments differ on purpose: OpenCoinShop gets false and SetMouseState gets true, and the
  // cursor is freed either way.
  const std::function<void()> calls[] = {[&] { manager->OpenSettingUI(true); }, [&] { manager->OpenCoinShop(false); },
                                         [&] { manager->OpenJournal(true); }, [&] { manager->SetMouseState(true); }};
  for (const auto& call : calls) {
    // Both values are set wrong again before each call, so no call can pass on what an earlier one
    // did.
    input.cursorLocked = true;
    manager->isMobile = false;
    call();
    EXPECT_FALSE(input.cursorLocked);
    EXPECT_TRUE(manager->isMobile);
  }
}

TEST_F(Panels, EachPanelValueSwitchesItsObject) {
  using P = GameManager::UIPanel;
  // Pairs each enum value with the field it must switch, so a value wired to the wrong panel fails
  // here.
  const std::pair<P, engine::Ref<engine::SceneObject> GameManager::*> panels[] = {
      {P::UIGameplay, &GameManager::uIGameplay},
      {P::UIMerchant, &GameManager::uIMerchant},
      {P::UILowongan, &GameManager::uILowongan},
      {P::UISettings, &GameManager::uISetting}};
  for (const auto& [panel, field] : panels) {
    manager->SetActiveUI(panel, true);
    EXPECT_TRUE((manager->*field)->activeSelf());
    manager->SetActiveUI(panel, false);
    EXPECT_FALSE((manager->*field)->activeSelf());
  }
  manager->SetActiveUI(static_cast<P>(42), true);  // nothing to switch: no error
}

class Fades : public Hub {
 protected:
  void SetUp() override {
    Hub::SetUp();
    canvas = &world.CreateObject("Fade").AddComponent<engine::ui::CanvasGroup>();
    gameplay = &world.CreateObject("Gameplay").AddComponent<engine::ui::CanvasGroup>();
    manager->fadeCanvas = canvas;
    manager->fadeGameplay = gameplay;
    Frames(1);  // started, and a frame of 0.02 s behind
  }
  engine::ui::CanvasGroup* canvas = nullptr;
  engine::ui::CanvasGroup* gameplay = nullptr;
};

TEST_F(Fades, ANegativeDurationLastsOneSecond) {
  // New values that the fade must change, so the checks at its end are not met by the starting
  // state.
  canvas->blocksPointer = canvas->interactable = false;
  manager->FadeIn(-1);
  Frames(48);  // with the calling frame's step, 0.98 s
  EXPECT_LT(canvas->alpha, 1);
  // Pointer blocking comes only with full alpha; a half-done fade in does not catch touches yet.
  EXPECT_FALSE(canvas->blocksPointer);
  // The 49th frame brings the total to 1.00 s, calling frame included. The fade out below needs
  // the same 49 frames.
  Frames(1);
  EXPECT_EQ(canvas->alpha, 1);
  EXPECT_TRUE(canvas->blocksPointer);
  EXPECT_TRUE(canvas->interactable);
  manager->FadeOut(-1);
  Frames(49);
  EXPECT_EQ(canvas->alpha, 0);
  EXPECT_FALSE(canvas->blocksPointer);
  EXPECT_FALSE(canvas->interactable);
}

// With no time in the frame and no duration, step divided by duration would be zero over zero,
// which is not a number, so the full alpha cannot come from that division.
TEST_F(Fades, OverNoTimeTheyAreFullAtOnceEvenInAFrameOfNoTime) {
  canvas->blocksPointer = false;
  world.SetTimeScale(0);
  Frames(1);
  // No frame follows before the checks: a fade over no time has to finish inside the call.
  manager->FadeIn(0);
  EXPECT_EQ(canvas->alpha, 1);
  EXPECT_TRUE(canvas->blocksPointer);
  canvas->alpha = 0.3f;
  manager->FadeIdle();
  EXPECT_EQ(canvas->alpha, 1);
  manager->FadeIdleUI(GameManager::UIPanel::UIGameplay);
  EXPECT_EQ(gameplay->alpha, 1);
}

TEST_F(Fades, AtATimeScaleOfNothingAFadeStandsStill) {
  world.SetTimeScale(0);
  Frames(1);
  manager->FadeIn(1);
  Frames(20);
  // The fade in sets alpha to 0 when it starts, and twenty frames of zero length add nothing to
  // it.
  EXPECT_EQ(canvas->alpha, 0);
}

TEST_F(Fades, OnlyTheGameplayPanelIsServedByTheUiFades) {
  using P = GameManager::UIPanel;
  gameplay->alpha = 0.5f;
  manager->FadeInUI(P::UIMerchant, 2);
  manager->FadeOutUI(P::UISettings, 2);
  manager->FadeIdleUI(P::UILowongan);
  Frames(5);
  EXPECT_EQ(gameplay->alpha, 0.5f);
  // The calls for other panels start no routine at all, so nothing could touch the gameplay group
  // later either.
  EXPECT_EQ(world.scheduler().RoutineCount(manager), 0u);
  // The calling frame and four more make 5 x 0.02 = 0.1 s, the whole fade.
  manager->FadeOutUI(P::UIGameplay, 0.1f);
  Frames(4);
  EXPECT_EQ(gameplay->alpha, 0);
  EXPECT_EQ(canvas->alpha, 1);  // the other group is left alone
}

TEST_F(Fades, InThenOutWaitsAtFullAlphaForTheDelay) {
  // The first argument is the wait at full alpha, the second the length of each fade.
  manager->FadeInThenFadeOut(0.5f, 0.1f);
  Frames(4);  // 0.1 s with the calling frame
  EXPECT_EQ(canvas->alpha, 1);
  EXPECT_TRUE(canvas->blocksPointer);
  // 24 frames are 0.48 s of the 0.5 s wait, so alpha is still full. The next 7 add 0.14 s, which
  // covers the last 0.02 s of waiting and the 0.1 s fade out with a frame to spare.
  Frames(24);
  EXPECT_EQ(canvas->alpha, 1);
  Frames(7);
  EXPECT_EQ(canvas->alpha, 0);
  EXPECT_FALSE(canvas->blocksPointer);
}

// A new fade does not cancel the one already running. Only the routine count is checked, two and
// then none; which alpha they leave behind is not fixed by this test.
TEST_F(Fades, AFadeInDuringAFadeOutBothRunToTheirOwnEnds) {
  manager->FadeOut(0.2f);
  Frames(3);
  manager->FadeIn(0.1f);  // alpha 0, then both move it each frame
  EXPECT_EQ(world.scheduler().RoutineCount(manager), 2u);
  Frames(30);
  EXPECT_EQ(world.scheduler().RoutineCount(manager), 0u);
}

TEST_F(Hub, ButtonSoundsPlayOnTheSoundEffectChannelAndEmptyClipsPlayNothing) {
  audio::SoundData sound;
  sound.sampleRate = 48000;
  sound.samples.assign(4800, 1000);
  auto clip = audio::AudioClip::FromSound(std::move(sound), "click");
  // Without a device the voice counts below would say nothing about the manager, so the test stops
  // here.
  ASSERT_TRUE(service->hasDevice());
  manager->PlaySFX(nullptr);
  manager->PlayAudioButton();  // no clips
  EXPECT_EQ(service->VoiceCount(), 0u);
  manager->audioButton = {clip.get()};
  manager->PlayAudioSFX(GameManager::SFXType::Button);
  EXPECT_EQ(service->VoiceCount(), 1u);
  // The test adds no source itself; by now the manager's own object carries one, set to the sound
  // effect channel and not placed in space.
  auto* source = manager->object().GetComponent<audio::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->channel, audio::AudioChannel::SoundEffects);
  EXPECT_FALSE(source->spatial);
  // A value outside the handled kinds plays nothing. No frame has been stepped since the click, so
  // its voice is still the one counted.
  manager->PlayAudioSFX(static_cast<GameManager::SFXType>(3));
  EXPECT_EQ(service->VoiceCount(), 1u);
}

TEST_F(Hub, TheDebugLineAndTheFrameRateReadOutSwitchWithInitDebug) {
  auto& fpsBox = world.CreateObject("FpsBox");
  // Each label sits in a box of its own, and it is the box, the label's parent, that InitDebug
  // switches.
  auto& fps = world.CreateObject("Fps", &fpsBox.transform()).AddComponent<engine::text::Label>();
  auto& debugBox = world.CreateObject("DebugBox");
  auto& debug = world.CreateObject("Debug", &debugBox.transform()).AddComponent<engine::text::Label>();
  manager->textFramerate = &fps;
  manager->textDebug = &debug;
  Frames(1);  // start-up: both off
  EXPECT_FALSE(fpsBox.activeSelf());
  EXPECT_FALSE(debugBox.activeSelf());
  manager->InitDebug(true, true);
  EXPECT_TRUE(fpsBox.activeSelf());
  EXPECT_TRUE(debugBox.activeSelf());
  // One frame of 0.02 s gives 1 / 0.02 = 50, written at once rather than after the first wait.
  // Frames of 0.025 s later give 40.
  EXPECT_EQ(fps.text, "FPS: 50");
  EXPECT_EQ(debug.text.rfind("Korvani : ", 0), 0u) << debug.text;
  Frames(5, 0.025f);
  EXPECT_EQ(fps.text, "FPS: 40");
  world.SetTimeScale(0);
  // Frames of 0.02 s would read 50 if the read-out still ran, so the unchanged 40 shows that it is
  // waiting.
  Frames(5, 0.02f);  // its wait runs on game time: no new read-out
  EXPECT_EQ(fps.text, "FPS: 40");
  world.SetTimeScale(1);
  manager->InitDebug(false, false);
  EXPECT_FALSE(fpsBox.activeSelf());
  EXPECT_FALSE(debugBox.activeSelf());
  // Gives the read-out's routine time to end after it is switched off; none may be left running on
  // the manager.
  Frames(6);
  EXPECT_EQ(world.scheduler().RoutineCount(manager), 0u);
}

// Builds the manager from a description, the way content does, and checks how written values
// become fields: colour text, a number written as a string, and paths to objects.
TEST(GameManagerContent, ReadsItsLabelsColoursAndTexts) {
  using testdata::List;
  using testdata::Map;
  engine::World world{{.types = &hubtest::Types()}};
  engine::Diagnostics d;
  engine::ObjectBuilder builder(world, d);
  // The same path "./Clock" serves two kinds of field: the label list takes the object's Label and
  // fadeCanvas its CanvasGroup. Naming it twice in the list gives two entries, as duplicates are
  // kept.
  builder.Build(
      Map({{"name", "Hud"},
           {"components", List({Map({{"GameManager", Map({{"hourText", List({"./Clock", "./Clock"})},
                                                          {"colorGood", "#00ff0080"},
                                                          {"timePrefix", "WIB"},
                                                          {"maxDaily", "3"},
                                                          {"fadeCanvas", "./Clock"}})}})})},
           {"children",
            List({Map({{"name", "Clock"},
                       {"components", List({Map({{"Label", Map({})}}), Map({{"CanvasGroup", Map({})}})})}})})}}));
  // References are resolved only after the build, since the manager names a child that is
  // described after it.
  builder.ResolveReferences();
  ASSERT_FALSE(d.HasErrors()) << d.Text();
  const auto* m = world.Find("/Hud")->GetComponent<GameManager>();
  ASSERT_EQ(m->hourText.size(), 2u);
  EXPECT_EQ(m->hourText[0].get(), world.Find("/Hud/Clock")->GetComponent<engine::text::Label>());
  EXPECT_EQ(m->colorGood.g, 1);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(m->colorGood.a, 0.5f, 0.01f);
  EXPECT_EQ(m->timePrefix, "WIB");
  EXPECT_EQ(m->maxDaily, 3);
  EXPECT_TRUE(m->fadeCanvas);
  EXPECT_EQ(GameManager::StaticType().fields.back().name, "lockInteract");  // the whole list, past 64
}

}  // namespace
