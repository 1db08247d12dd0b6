// The shop manager's job side: the job-vacancy panel, applying, the broker and resigning.

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

namespace {
using Type = GameManager::NotificationType;
using Mode = GameManager::NotificationMode;

void Notify(Type type, const std::string& text, const std::string& title) {
  GameManager::Instance().ShowNotification(type, Mode::Main, text, title, nullptr, 0);
}

// A shop the player leaves: it stops counting, as after a resignation.
void EndJob(Shop& shop) { shop.ResetWork(); }
}  // namespace

void ShopManager::ShowJobInterface(Shop* shop) {
  m_CurrentShop = shop;
  bool state = false;
  if (isJobInterfaceActive_) {
    ShowCurrentSelectedJob(false);
  } else if (shop && shop->isJobAvailable) {
    ShowCurrentSelectedJob(state = true);
  } else if (shop) {
    return;  // a shop without a job: nothing opens and nothing changes
  } else {
    ShowCurrentSelectedJob(false);
  }
  isJobInterfaceActive_ = state;
}

void ShopManager::ShowCurrentSelectedJob(bool state) {
  GameManager& hub = GameManager::Instance();
  hub.isMobile = true;
  hub.SetMouseState(false);
  if (state && m_CurrentShop) {
    SetJobData();
    hub.SetActiveUI(GameManager::UIPanel::UILowongan, true);
    hub.SetActiveUI(GameManager::UIPanel::UIGameplay, false);
    if (buttonLamarKerja) applyClick_ = buttonLamarKerja->onClick.code.Connect([this] { TakeThisJob(); });
    if (buttonResign) resignClick_ = buttonResign->onClick.code.Connect([this] { Resign(); });
    const bool working = m_CurrentShop == currentActiveWork && m_CurrentShop->isWorkHere;
    if (buttonResign) buttonResign->object().SetActive(working);
    if (buttonLamarKerja) buttonLamarKerja->object().SetActive(!working);
    return;
  }
  hub.SetActiveUI(GameManager::UIPanel::UILowongan, false);
  hub.SetActiveUI(GameManager::UIPanel::UIGameplay, true);
  applyClick_.Disconnect();
  resignClick_.Disconnect();
  m_CurrentShop = nullptr;
}

void ShopManager::SetJobData() {
  if (!m_CurrentShop) return;
  const Shop& shop = *m_CurrentShop;
  if (textLowonganTitle) textLowonganTitle->text = Translate(shop.m_ShopName);
  if (textLowonganDesc) textLowonganDesc->text = Translate(shop.companyOverview);
  if (textLowonganName) textLowonganName->text = Translate(shop.jobName);
  if (textLowonganDetail) textLowonganDetail->text = Translate(shop.jobDetail);
  ClearRequireList();
  if (!requirementDataPrefab) return;
  engine::Transform* parent = requirementDataParent ? &requirementDataParent->transform() : nullptr;
  for (const SkillRequirement& need : shop.skillRequirement) {
    engine::SceneObject& row = engine::Instantiate(world(), *requirementDataPrefab, parent);
    row.transform().SetLocalScale({1, 1, 1});
    if (engine::Transform* first = row.transform().GetChild(0))
      if (auto* image = first->object().GetComponent<engine::ui::Image>()) image->sprite = need.skill.data.icon;
    if (engine::Transform* second = row.transform().GetChild(1))
      if (auto* label = second->object().GetComponent<engine::text::Label>())
        label->text = "Lv. " + std::to_string(need.requirement);
    row.SetActive(true);
  }
}

void ShopManager::ClearRequireList() {
  if (requirementDataParent) DestroyChildren(&requirementDataParent->transform());
}

void ShopManager::TakeThisJob() {
  if (m_CurrentShop) {
    const PlayerData& data = PlayerData::Instance();
    for (const SkillRequirement& need : m_CurrentShop->skillRequirement) {
      const int id = need.skill.data.id;
      if (id < 0 || static_cast<std::size_t>(id) >= data.listData.size()) {
        // A content fault: a level nobody has is a level not reached.
        engine::log::Error("Shop \"{}\": a skill requirement names stat {}, which the player data does not list",
                           m_CurrentShop->m_ShopName, id);
        return Notify(Type::Danger, notifLevelTidakCukup, notifTidakDiTerima);
      }
      if (data.listData[static_cast<std::size_t>(id)].currentLevel < need.requirement)
        return Notify(Type::Danger, notifLevelTidakCukup, notifTidakDiTerima);
    }
  }
  // A job whose shop no longer counts the player as working there (its saved state went with a
  // change of its name, or the scene reset it) is no job: kept, it would refuse every
  // application and every resignation for good.
  if (currentActiveWork && !currentActiveWork->isWorkHere) currentActiveWork = nullptr;
  if (currentActiveWork || !m_CurrentShop) return Notify(Type::Danger, notifWorkOnOther, notifTidakDiTerima);
  Shop& shop = *m_CurrentShop;
  currentActiveWork = &shop;
  shop.isWorkHere = true;
  shop.dayWork = 0;
  Notify(Type::Good, notifDiterima, notice_text::kPemberitahuan);
  shop.onDiterimaKerja.Invoke();
  ShowJobInterface(nullptr);
}

// The broker ends an earlier job first: two shops counting days at once would pay twice and
// hide the earlier one's resign button for good.
void ShopManager::ApplyFromBroker(Shop* jobTarget) {
  if (!jobTarget || !jobTarget->isJobAvailable) return;
  if (Shop* earlier = currentActiveWork.get(); earlier && earlier != jobTarget && earlier->isWorkHere) {
    earlier->onResign.Invoke();
    EndJob(*earlier);
  }
  currentActiveWork = jobTarget;
  jobTarget->isWorkHere = true;
  jobTarget->dayWork = 0;
  Notify(Type::Good, notifDiterima, notice_text::kPemberitahuan);
  jobTarget->onDiterimaKerja.Invoke();
}

void ShopManager::Resign() {
  Shop* job = currentActiveWork.get();
  if (job && job->isWorkHere && job->dayWork >= job->minDayWorkToResign) {
    Notify(Type::Good, notifResign, notice_text::kPemberitahuan);
    job->onResign.Invoke();
    EndJob(*job);
    currentActiveWork = nullptr;
    ShowJobInterface(nullptr);
  } else if (!job) {
    Notify(Type::Good, notifTidakBekerja, notice_text::kPemberitahuan);
  } else if (job->dayWork < job->minDayWorkToResign) {
    Notify(Type::Danger, notifBelumBisaResign, notice_text::kPemberitahuan);
  } else {
    Notify(Type::Good, notifTidakBekerja, notice_text::kPemberitahuan);
  }
}

}  // namespace Korvani
