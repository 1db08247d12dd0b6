/*
 * Runs one order at a time for a pedestrian: ShowOrderInterface fills the bubble and starts
 * BuyerTimeout, and from there the order lapses, is served or is cancelled. Lapse sends the
 * customer on unserved, CompleteOrderItem stops the clock and leaves the money to PayOrder, and
 * CancelOrder cuts either wait short. served_ and paid_ record how far the order has come;
 * ResetAllData drops the references but leaves both flags alone. currentShop has to outlive the
 * hand-over, because Pay reads it after the delay.
 */
#include "game/pedestrians/ai_interface.h"

#include <algorithm>

#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

namespace {
constexpr double kPayDelay = 2;  // seconds of game time between the hand-over and the pay

// The scene references are optional: an unset one is skipped.
void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void AIInterface::OnCreate() {
  manager = &GameManager::Instance();
  inventory = &Inventory::Instance();
  behaviour = GetComponent<AIBehaviour>();
}

std::string AIInterface::Translate(const std::string& str) { return Translation::Instance().GetTranslationText(str); }

// Opening ---------------------------------------------------------------------------------------

void AIInterface::ShowOrderInterface(AIDestination* _destination, InventoryItem* _item, Shop* _shop,
                                     engine::SceneObject* _buyedItemObj, float _timeout) {
  currentDestination = _destination;
  currentBuyedItem = _item;
  currentShop = _shop;
  served_ = false;
  paid_ = false;
  Show(orderInterface, true);
  Show(goldPurchased, false);
  Show(diamondPurchased, false);
  if (orderIcon) orderIcon->sprite = _item ? _item->m_Icon : engine::AssetRef<engine::ui::Sprite>();
  if (orderName) orderName->text = _item ? Translate(_item->m_Names) : std::string();
  // A customer that comes back from the pool must be servable again: the hotspot follows
  // whether this order has something to pick up.
  if (orderInterfaceHotSpot) orderInterfaceHotSpot->SetEnabled(_buyedItemObj != nullptr);
  manager->ShowNotification(GameManager::NotificationType::Alert, GameManager::NotificationMode::Side,
                            notice_text::kOrdering, notice_text::kOrderNotification,
                            _item ? _item->m_Icon.get() : nullptr, 0);
  StartRoutine(BuyerTimeout(_timeout, _buyedItemObj));
}

// Fills the bar by elapsed game time and lapses the order once it is full: with a timeout of 20, 5
// seconds give a fill of 0.25. A timeout of 0 or less fills the bar in the first pass, so the
// order lapses one frame later.
engine::Task<> AIInterface::BuyerTimeout(float _speed, engine::Ref<engine::SceneObject> _destroyedObject) {
  orderObject_ = _destroyedObject;
  float elapsed = 0;
  while (orderTimeout && orderTimeout->fillAmount < 1) {
    elapsed += world().deltaTime();
    orderTimeout->fillAmount = _speed > 0 ? std::clamp(elapsed / _speed, 0.0f, 1.0f) : 1.0f;
    co_await engine::wait::NextFrame{};
  }
  if (!orderTimeout) {  // no bar to watch: the timeout still holds
    const float timeout = _speed;
    co_await engine::wait::Seconds{timeout};
  }
  Lapse();
}

// The finish list or the behaviour has to be told before ResetAllData, which clears the stand
// point that decides between the two.
void AIInterface::Lapse() {
  if (engine::SceneObject* item = orderObject_.get()) item->world().Destroy(*item);
  orderObject_ = nullptr;
  if (AIDestination* point = currentDestination.get()) point->OnFinishActionsRun();
  else if (behaviour) behaviour->RunActivityTimeOut();
  HideBuyerInterface();
  ResetAllData();
}

// Serving ---------------------------------------------------------------------------------------

void AIInterface::GiveBuyedItem() {
  // An order is served once: during the wait for the pay it reads as no order at all.
  InventoryItem* held = served_ || !currentBuyedItem ? nullptr : inventory->GetItem(currentBuyedItem.get());
  if (!held) {
    // The order stays open and its timeout keeps running, so the player can come back with the
    // item.
    manager->ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::InGame,
                              inventory->notifItemNotAvailable, notice_text::kNotifications, nullptr, 0);
    return;
  }
  inventory->RemoveItem(held);
  CompleteOrderItem();
}

// Stopping the routines first keeps BuyerTimeout from lapsing an order that was just served.
// orderObject_ is let go without being destroyed, so a later CancelOrder leaves that object alone.
// ResetAllData is not called here, as PayOrder still needs currentShop.
void AIInterface::CompleteOrderItem() {
  StopAllRoutines();
  served_ = true;
  orderObject_ = nullptr;
  if (behaviour) behaviour->RunActivityTimeOut();
  if (object().activeInHierarchy()) StartRoutine(PayOrder());
  HideBuyerInterface();
}

engine::Task<> AIInterface::PayOrder() {
  co_await engine::wait::Seconds{kPayDelay};
  Pay();
  ResetAllData();
}

// Both PayOrder and CancelOrder may get here for the same order; paid_ lets the first one through
// and turns the second away.
void AIInterface::Pay() {
  if (paid_ || !currentShop) return;
  paid_ = true;
  currentShop->PayBuyedItem();
  ShowMoneyInterface(currentShop->sallaryPerItem);
}

void AIInterface::ShowMoneyInterface(double _value, const engine::ui::Sprite*) {
  if (goldPurchasedText) goldPurchasedText->text = "";
  if (diamondPurchasedText) diamondPurchasedText->text = "";
  // An amount of 0 or less still opens the pop-up, with its text left empty.
  if (_value > 0 && goldPurchasedText) goldPurchasedText->text = Currency::Instance().GetValue(_value);
  Show(goldPurchased, true);
}

// Ending ----------------------------------------------------------------------------------------

void AIInterface::HideBuyerInterface() {
  Show(orderInterface, false);
  // BuyerTimeout loops while the fill is below 1, so a bar left full would make the next order
  // lapse at once.
  if (orderTimeout) orderTimeout->fillAmount = 0;
}

void AIInterface::ResetAllData() {
  currentDestination = nullptr;
  currentBuyedItem = nullptr;
  currentShop = nullptr;
}

// Going back to the pool: the ordered object goes, a served order is still paid, and the
// bubble holds nothing.
void AIInterface::CancelOrder() {
  StopAllRoutines();
  if (engine::SceneObject* item = orderObject_.get()) item->world().Destroy(*item);
  orderObject_ = nullptr;
  // Has to come before ResetAllData, since Pay does nothing without currentShop.
  if (served_) Pay();
  served_ = false;
  HideBuyerInterface();
  ResetAllData();
}

}  // namespace Korvani
