/*
 * Runs the game's interface: start-up, per-frame labels, panel switching, button sounds and the
 * debug read-outs. Start-up sets touch mode, picks the control panels, takes the sky manager,
 * starts the ads and schedules the player's appearance. The frame update then copies the clock
 * into the labels through that stored sky manager. The screens opened by scene events trade places
 * with the gameplay panel and clear the notification as they switch.
 */
#include "game/core/game_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/base/rounding.h"
#include "engine/input/input.h"
#include "engine/scene/device_info.h"
#include "engine/text/label.h"
#include "game/ads/ads_components.h"
#include "game/core/translation.h"
#include "kits/sky/sky_manager.h"

namespace Korvani {

namespace {
constexpr double kPlayerDelay = 0.3;    // seconds of game time before the player appears
constexpr double kFramerateWait = 0.1;  // seconds of game time between read-outs

// Accepts an unset reference, so a scene may leave out any panel it doesn't use.
void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the label's parent, so whatever else sits under that parent shows and hides along with
// the text. A label at the root is left as it is.
void ShowParent(const engine::Ref<engine::text::Label>& label, bool active) {
  if (!label) return;
  if (engine::SceneObject* parent = label->object().parent()) parent->SetActive(active);
}
}  // namespace

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
  type.Operation("OpenSettingUI", &GameManager::OpenSettingUI)
      .Operation("OpenCoinShop", &GameManager::OpenCoinShop)
      .Operation("OpenJournal", &GameManager::OpenJournal)
      .Operation("SetMouseState", &GameManager::SetMouseState)
      .Operation("FadeIdle", &GameManager::FadeIdle)
      .Operation("FadeIn", &GameManager::FadeIn)
      .Operation("FadeOut", &GameManager::FadeOut)
      .Operation("PlayAudioButton", &GameManager::PlayAudioButton)
      .Operation("InitAds", &GameManager::InitAds)
      .Operation("InitPlayer", &GameManager::InitPlayer)
      .Operation("ClearNotification", &GameManager::ClearNotification)
      .Operation("VehicleCrash", &GameManager::VehicleCrash)
      .Operation("NotifInGameTestNetral", &GameManager::NotifInGameTestNetral)
      .Operation("NotifInGameTestGood", &GameManager::NotifInGameTestGood)
      .Operation("NotifInGameTestDanger", &GameManager::NotifInGameTestDanger)
      .Operation("NotifInGameTestAlert", &GameManager::NotifInGameTestAlert)
      .Operation("NotifTestNetral", &GameManager::NotifTestNetral)
      .Operation("NotifTestGood", &GameManager::NotifTestGood)
      .Operation("NotifTestDanger", &GameManager::NotifTestDanger)
      .Operation("NotifTestAlert", &GameManager::NotifTestAlert);
}

// Start-up and the frame ------------------------------------------------------------------------

void GameManager::OnStart() {
  // Has to come before SetControlPanels, which reads the isMobile flag set here.
  TouchMode();
  Show(infoControlMobile, true);
  Show(infoControlPC, false);
  SetControlPanels();
  skylineSkyMgr = sky::SkyManager::Instance();
  // With both flags false this hides the parents of the two debug labels, whatever the scene saved
  // for them.
  InitDebug(false, false);
  InitAds();
  // The method is named by a string, the same one Describe registers, so a rename has to change
  // both.
  CallLater("InitPlayer", kPlayerDelay);
}

void GameManager::SetControlPanels() {
  // The two conditions exclude each other: on foot the mobile panel shows, while driving the
  // vehicle panel does, and with isMobile false neither.
  Show(panelMobileControl, isMobile && !isDriving);
  Show(panelVehicleControl, isMobile && isDriving);
}

void GameManager::OnUpdate() {
  UpdateClockLabels();
  UpdateVehicleGauges();
  UpdateInteraction();
}

void GameManager::InitPlayer() {
  if (!player) return;  // a scene without its player yet
  player->SetActive(true);
  // Puts the player beside this manager, under the same parent.
  player->transform().SetParent(transform().parent(), true);
}

void GameManager::InitAds() { StartAds(world()); }

// Clock labels ----------------------------------------------------------------------------------

std::string GameManager::HourText(int hours, int minutes, const std::string& prefix) {
  // Hours 7, minutes 5 and prefix "AM" give "07:05 AM". An empty prefix still leaves the space at
  // the end.
  return fmt::format("{:02}:{:02} {}", hours, minutes, prefix);
}
std::string GameManager::DayText(int day) { return fmt::format("{:02}", day); }
// Day 1 is a Sunday, so the day 0 that starts each year after the first is a Saturday.
std::string GameManager::DayNameText(int day) { return sky::SkyManager::WeekdayName(day).substr(0, 3); }
// Pads to four digits: year 1 becomes "0001".
std::string GameManager::YearText(int year) { return fmt::format("{:04}", year); }

void GameManager::UpdateClockLabels() {
  // The pointer is taken once in OnStart; without a sky manager the labels keep the scene's text.
  if (!skylineSkyMgr) return;
  const sky::TimeRecord& t = skylineSkyMgr->time;
  // Each text goes to a whole list of labels, so several panels can show the same clock. Empty
  // slots are skipped.
  const auto write = [](const LabelList& labels, const std::string& text) {
    for (const auto& label : labels)
      if (label) label->text = text;
  };
  write(hourText, HourText(t.hour, t.minute, timePrefix));
  write(dayText, DayText(t.day));
  // The weekday in the player's language, when the scene has a table.
  const std::string dayName = DayNameText(t.day);
  // The lookup key is the name already cut to three characters, so the table needs entries for the
  // short forms.
  write(dayNameText, Translation::HasReference() ? Translation::Instance().GetTranslationText(dayName) : dayName);
  write(yearText, YearText(t.year));
}

// Panels ----------------------------------------------------------------------------------------

void GameManager::SetActiveUI(UIPanel panel, bool active) {
  // The coin shop and the journal have no case here; OpenCoinShop and OpenJournal switch them
  // directly.
  switch (panel) {
    case UIPanel::UIGameplay: return Show(uIGameplay, active);
    case UIPanel::UIMerchant: return Show(uIMerchant, active);
    case UIPanel::UILowongan: return Show(uILowongan, active);
    case UIPanel::UISettings: return Show(uISetting, active);
    case UIPanel::PanelMobileControl: return Show(panelMobileControl, active);
    case UIPanel::PanelVehicleControl: return Show(panelVehicleControl, active);
    case UIPanel::PanelInventory: return Show(panelInventory, active);
    case UIPanel::PanelIndicator: return Show(panelIndicator, active);
    case UIPanel::PanelNotification: return Show(panelNotification, active);
  }
}

void GameManager::OpenSettingUI(bool state) {
  // Refuses closing as well as opening while either of these panels is active, since gameplay
  // would otherwise be switched underneath it.
  if ((uIMerchant && uIMerchant->activeSelf()) || (uILowongan && uILowongan->activeSelf())) return;
  TouchMode();
  // Gameplay and settings are set to opposite values: true hides gameplay and shows settings,
  // false swaps them back.
  Show(uIGameplay, !state);
  Show(uISetting, state);
  ClearNotification();
}

void GameManager::OpenCoinShop(bool state) {
  TouchMode();
  Show(uIGameplay, !state);
  Show(uICoinShop, state);
  ClearNotification();
}

void GameManager::OpenJournal(bool state) {
  TouchMode();
  Show(uIGameplay, !state);
  Show(uITaskJournal, state);
  ClearNotification();
}

// The argument is ignored: either value leads to touch mode with a free cursor.
void GameManager::SetMouseState(bool) { TouchMode(); }

// The game is played by touch, or by a mouse standing in for a finger: the cursor stays free.
void GameManager::TouchMode() {
  isMobile = true;
  engine::Input::Of(world()).cursorLocked = false;
}

// Sounds ----------------------------------------------------------------------------------------

void GameManager::PlaySFX(const audio::AudioClip* clip) {
  if (!clip) return;
  // The source is made with the first clip and reused afterwards. It is set non-spatial, so
  // distance plays no part in interface sounds.
  if (!sfxSource_) {
    auto& source = object().AddComponent<audio::AudioSource>();
    source.channel = audio::AudioChannel::SoundEffects;
    source.spatial = false;
    sfxSource_ = &source;
  }
  sfxSource_->PlayOneShot(*clip);
}

void GameManager::PlayAudioSFX(SFXType type) {
  // Button is the one type with a sound; other values pass without effect.
  if (type == SFXType::Button) PlayAudioButton();
}

void GameManager::PlayAudioButton() {
  // Without clips there is no index to draw, so this guard has to precede the random pick.
  if (audioButton.empty()) return;
  // Picks one of the clips at random at each press. An empty slot yields null, which PlaySFX
  // ignores.
  PlaySFX(audioButton[world().random().Range(0, static_cast<int>(audioButton.size()))].get());
}

// Debug line ------------------------------------------------------------------------------------

void GameManager::InitDebug(bool framerate, bool fullDebug) {
  showFramerate = framerate;
  showFullDebug = fullDebug;
  // The flag is set above because the routine's loop tests it at once. The IsRunning check stops a
  // second loop when the read-out is switched off and on again within one wait.
  if (framerate && !world().scheduler().IsRunning(framerateRoutine_))
    framerateRoutine_ = StartRoutine(FramerateRoutine());
  ShowParent(textFramerate, framerate);
  // Leaves before the device details are gathered, as they serve the full debug line alone.
  if (!fullDebug) return ShowParent(textDebug, false);
  const engine::DeviceInfo& d = engine::DeviceInfo::Of(world());
  if (textDebug)
    textDebug->text =
        fmt::format("{0} : {1} , {2} ,{3} , {4} ,{5} , {6} , {7}", d.productName, d.version, d.deviceType, d.deviceName,
                    d.processorType, d.graphicsDeviceName, d.systemMemorySize, d.operatingSystem);
  ShowParent(textDebug, true);
}

engine::Task<> GameManager::FramerateRoutine() {
  // Nothing cancels the routine: it ends by itself when it wakes from its wait and finds the flag
  // cleared.
  while (showFramerate) {
    const float frame = world().unscaledDeltaTime();  // real seconds
    // A frame of 0.02 seconds gives 50. A frame of zero length would divide by zero, so the last
    // figure stays.
    if (frame > 0) fpsCount = 1 / frame;
    if (textFramerate) textFramerate->text = fmt::format("FPS: {}", engine::RoundHalfEven(fpsCount));
    // Counts game time while the rate uses real seconds, so slowed game time makes read-outs rarer
    // without distorting the number.
    co_await engine::wait::Seconds{kFramerateWait};
  }
}

}  // namespace Korvani
