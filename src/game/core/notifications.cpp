/*
 * Turns a message into an on-screen notice in two halves. ShowNotification translates text and
 * title, picks the template and container for the mode, spawns the template from the pool and
 * hands over to InitData on its Notifications component. InitData fills whichever labels and icon
 * the template has, then comes back to the manager for the type's icon, its colour and the sound.
 * The manager therefore holds the look of each type, while the template holds its layout and
 * clips.
 */
#include "game/core/notifications.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/scene/pool.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/core/notice_texts.h"
#include "game/core/translation.h"

namespace Korvani {

// The manager's side ---------------------------------------------------------------------------

void GameManager::ShowNotification(NotificationType type, NotificationMode mode, const std::string& str,
                                   const std::string& title, Sprite* icon, float level) {
  // A text without a row comes back unchanged, so an already composed message such as a translated
  // word followed by an amount passes through here intact.
  const Translation& translation = Translation::Instance();
  const std::string text = translation.GetTranslationText(str);
  const std::string heading = translation.GetTranslationText(title);
  // Stays null when the mode matches no case below, which the check after the switch relies on.
  const engine::AssetRef<engine::Template>* from = nullptr;
  engine::Ref<engine::Transform> into;
  switch (mode) {
    case NotificationMode::InGame: from = &notifInGamePrefab, into = notifInGameParent; break;
    case NotificationMode::Main: from = &notifMainPrefab, into = notifMainParent; break;
    case NotificationMode::Side: from = &notifSidePrefab, into = notifSideParent; break;
    case NotificationMode::LevelUp: from = &notifLevelUpPrefab, into = notifLevelUpParent; break;
  }
  // Two failures end here before anything is spawned: a mode without a case, and a mode whose
  // template field is unset.
  if (!from || !*from) return engine::log::Error("Missing notification template, please assign it!");
  engine::SceneObject& notice = engine::ObjectPool::Of(world()).Spawn(**from);
  notice.transform().SetParent(into.get(), true);  // the container's layout arranges it
  Notifications* filler = notice.GetComponent<Notifications>();
  if (!filler) return engine::log::Error("Notification template {} has no Notifications", (*from)->name);
  // An empty title is still empty here, because the lookup returns an empty key as it is; InitData
  // then supplies the default heading.
  filler->InitData(type, text, heading, icon, level);
}

// Empties the four containers of whatever they hold, without asking whether a child is a notice.
void GameManager::ClearNotification() {
  // Destruction waits for the end of the frame, so every child is still there to be counted.
  for (const engine::Ref<engine::Transform>* parent :
       {&notifInGameParent, &notifMainParent, &notifSideParent, &notifLevelUpParent}) {
    if (!*parent) continue;
    for (engine::Transform* child : (*parent)->children()) world().Destroy(child->object());
  }
}

Sprite* GameManager::NotificationIcon(NotificationType type) const {
  switch (type) {
    case NotificationType::Netral: return notifIconNetral.get();
    case NotificationType::Alert: return notifIconAlert.get();
    case NotificationType::Danger: return notifIconDanger.get();
    case NotificationType::Good: return notifIconGood.get();
  }
  // Reached only by a value outside the four types; InitData checks the range first and does not
  // ask for such an icon.
  return nullptr;
}

engine::Color GameManager::NotificationColor(NotificationType type) const {
  switch (type) {
    case NotificationType::Netral: return colorNetral;
    case NotificationType::Alert: return colorAlert;
    case NotificationType::Danger: return colorDanger;
    case NotificationType::Good: return colorGood;
  }
  return {};
}

namespace {
// Passes no icon, so the notice shows the one of its type, which lets a test entry show icon and
// tint together.
void TestNotice(GameManager& m, GameManager::NotificationType type, GameManager::NotificationMode mode,
                const char* text) {
  m.ShowNotification(type, mode, text, notice_text::kNotifications, nullptr, 0);
}
using Type = GameManager::NotificationType;
using Mode = GameManager::NotificationMode;
}  // namespace

// The eight entries pair the in-game and main modes with each of the four types; the side and
// level-up modes have none.
void GameManager::NotifInGameTestNetral() { TestNotice(*this, Type::Netral, Mode::InGame, notice_text::kNetralTest); }
void GameManager::NotifInGameTestGood() { TestNotice(*this, Type::Good, Mode::InGame, notice_text::kGoodTest); }
void GameManager::NotifInGameTestDanger() { TestNotice(*this, Type::Danger, Mode::InGame, notice_text::kDangerTest); }
void GameManager::NotifInGameTestAlert() { TestNotice(*this, Type::Alert, Mode::InGame, notice_text::kAlertTest); }
void GameManager::NotifTestNetral() { TestNotice(*this, Type::Netral, Mode::Main, notice_text::kNetralTest); }
void GameManager::NotifTestGood() { TestNotice(*this, Type::Good, Mode::Main, notice_text::kGoodTest); }
void GameManager::NotifTestDanger() { TestNotice(*this, Type::Danger, Mode::Main, notice_text::kDangerTest); }
void GameManager::NotifTestAlert() { TestNotice(*this, Type::Alert, Mode::Main, notice_text::kAlertTest); }

// The notice's side ----------------------------------------------------------------------------

void Notifications::InitData(GameManager::NotificationType type, const std::string& str, const std::string& title,
                             Sprite* icon, float level) {
  GameManager& manager = GameManager::Instance();
  const std::string heading =
      title.empty() ? Translation::Instance().GetTranslationText(notice_text::kNotifications) : title;
  if (notifText) notifText->text = str;
  if (notifTitle) notifTitle->text = heading;
  // The level is written whatever the mode, so a template that should not show it leaves this
  // label unset.
  if (notifLevelText) notifLevelText->text = engine::FormatGeneral(level);
  if (icon && notifIcon) notifIcon->sprite = icon;
  const int known = static_cast<int>(type);
  // A type outside 0 to 3 has no icon or colour of its own, so the notice keeps the tint it had.
  if (known >= 0 && known <= 3) {
    if (!icon && notifIcon) notifIcon->sprite = manager.NotificationIcon(type);
    InitColor(manager.NotificationColor(type));
  }
  // Leaves before the draw: an empty list has no index to pick, and no random number is used up.
  if (audioClips.empty()) return;
  manager.PlaySFX(audioClips[world().random().Range(0, static_cast<int>(audioClips.size()))].get());
}

void Notifications::InitColor(engine::Color color) {
  for (const auto& image : otherNotifImage)
    if (image) image->color = color;
}

}  // namespace Korvani
