// The shop manager's taxi countdown: one display shared by every shop, one routine per ride.

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/rounding.h"
#include "game/core/game_manager.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

std::string ShopManager::TimeoutText(long long seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void ShopManager::SetActiveTimeout(bool state, const engine::ui::Sprite*) {
  if (timeoutIndicator) timeoutIndicator->SetActive(state);
}

void ShopManager::InitTaxiTimeout(engine::Transform* posA, engine::Transform* posB, Shop* tShop) {
  if (!posA || !posB) return;
  const float metres = Shop::RideCentimetres(posA->position(), posB->position()) / 100.0f;
  const double seconds = engine::RoundHalfEven(static_cast<double>(metres * 0.25f));
  // A destination chosen again restarts the ride's countdown rather than running two.
  std::erase_if(countdowns_, [&](const Countdown& c) {
    if (c.shop.get() != tShop) return false;
    StopRoutine(c.routine);
    return true;
  });
  SetActiveTimeout(true);
  const engine::RoutineId id = StartRoutine(CountTimeout(seconds, tShop));
  // A countdown of 0 has ended the ride inside the call.
  if (id && world().scheduler().IsRunning(id)) countdowns_.push_back({tShop, id});
}

void ShopManager::StopTaxiTimeout(const Shop* tShop) {
  bool stopped = false;
  std::erase_if(countdowns_, [&](const Countdown& c) {
    if (c.shop && c.shop.get() != tShop) return false;
    StopRoutine(c.routine);
    return stopped = true;
  });
  if (stopped) SetActiveTimeout(false);
}

engine::Task<> ShopManager::CountTimeout(double time, engine::Ref<Shop> tShop) {
  auto left = static_cast<long long>(time);
  while (left > 0) {
    if (timeoutText) timeoutText->text = TimeoutText(left);
    co_await engine::wait::Seconds{1};
    --left;
  }
  // Off the list first: ending the ride stops its countdown, and this one is already done.
  std::erase_if(countdowns_, [&](const Countdown& c) { return c.shop.get() == tShop.get(); });
  if (tShop) tShop->CompletePassengerDelivery(false);
  SetActiveTimeout(false);
}

}  // namespace Korvani
