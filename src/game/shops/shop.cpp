/*
 * Sets up a shop on creation and opens or closes it by the game clock. OnCreate builds the item
 * list and connects to the sky's hour and day events; each hour event leads through OnHourChanged
 * to OpenShop or CloseShop. Load follows a second later, and Save is called when the shop is
 * disabled or destroyed.
 */
#include "game/shops/shop.h"

#include "engine/base/log.h"
#include "game/core/game_manager.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "kits/sky/sky_manager.h"

namespace Korvani {

namespace {
constexpr double kLoadDelay = 1;  // seconds after creation: the save store and the scene have settled
}  // namespace

void Shop::Describe(engine::TypeBuilder<Shop>& type) {
  type.Operation("Load", &Shop::Load)
      .Operation("OpenShop", &Shop::OpenShop)
      .Operation("CloseShop", &Shop::CloseShop)
      .Operation("OpenShopInterface", &Shop::OpenShopInterface)
      .Operation("UpdateShopData", &Shop::UpdateShopData)
      .Operation("ClearCartData", &Shop::ClearCartData)
      .Operation("ResetWork", &Shop::ResetWork)
      .Operation("OnSallarySystemChange", &Shop::OnSallarySystemChange);
}

void Shop::OnCreate() {
  shopManager = &ShopManager::Instance();
  currency = &Currency::Instance();
  manager = &GameManager::Instance();
  InitAllItemsData();
  InitShopOpenSystem();
  InitAIDestinations();
  if (sky::SkyManager* sky = sky::SkyManager::Instance())
    dayPassed_ = sky->onDayPassed.code.Connect([this](int) { OnDayChange(); });
  // Goods that could never appear are a content fault; the run still delivers at the shop.
  if (itemSpawnPositions.empty() && !m_ShopData.empty())
    engine::log::Error("Shop \"{}\" ({}): it sells goods but has no itemSpawnPositions; they appear at the shop",
                       m_ShopName, object().Path());
  // The delayed call finds Load by the name given in Describe, so the two must change together.
  CallLater("Load", kLoadDelay);
}

void Shop::OnDisable() { Save(); }
void Shop::OnDestroy() { Save(); }

void Shop::InitAllItemsData() {
  // Flattens the categories in order; an item listed in two of them is entered twice.
  for (const ShopData& data : m_ShopData)
    for (const auto& item : data.items) m_AllItems.push_back(item);
}

void Shop::InitShopOpenSystem() {
  // Without a sky manager nothing is connected, and no hour event opens or closes the shop.
  if (sky::SkyManager* sky = sky::SkyManager::Instance())
    hourPassed_ = sky->onHourPassed.code.Connect([this](int) { OnHourChanged(); });
}

void Shop::OnHourChanged() {
  const sky::SkyManager* sky = sky::SkyManager::Instance();
  if (!sky) return;
  const int hour = sky->currentHour();
  // The closing hour itself counts as closed: with 8 and 17 the shop is open from hour 8 to hour
  // 16. With 22 and 6, hour 23 is caught by the second test and hour 5 by the first.
  if (hour < openTime || hour >= closeTime) CloseShop();
  else OpenShop();
}

void Shop::OpenShop() {
  isShopOpen = true;
  if (!onOpenActions.empty()) RunScript(onOpenActions.Run(scripting::Args(&object())));
}

void Shop::CloseShop() {
  isShopOpen = false;
  if (!onCloseActions.empty()) RunScript(onCloseActions.Run(scripting::Args(&object())));
}

void Shop::OpenShopInterface() { ShopManager::Instance().ShowShopInterface(this); }

}  // namespace Korvani
