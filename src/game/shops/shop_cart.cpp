// The cart, its totals and payment, and the goods that payment and single purchases queue for
// delivery into the world.

#include "engine/physics/rigidbody.h"
#include "engine/scene/builder.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/made_objects.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"

namespace Korvani {

namespace {
using Money = Currency::CurrencyType;

// The chosen courier option, or -1 when the dropdown is missing or points outside the list.
int CourierIndex(const ShopManager& shopManager, std::size_t couriers) {
  // Without a dropdown the first courier, 0, stands in for the choice as long as the shop has
  // couriers; an empty list gives -1.
  if (!shopManager.m_DropdownJasa) return couriers > 0 ? 0 : -1;
  const int k = shopManager.m_DropdownJasa->value;
  // The sign is tested before the cast, since a negative int would turn into a huge size. With 3
  // couriers, 0 to 2 pass and 3 gives -1.
  return k >= 0 && static_cast<std::size_t>(k) < couriers ? k : -1;
}

// The root's body falls under physics; the first reflection names the item.
void PrepareGoods(engine::SceneObject& goods, InventoryItem* item) {
  if (auto* reflection = goods.GetComponentInChildren<InventoryItemReflection>(engine::Search::IncludeInactive))
    reflection->item = item;
  if (auto* body = goods.GetComponent<engine::Rigidbody>()) {
    body->isKinematic = false;
    body->ApplySettings();
  }
}
}  // namespace

// Lines are matched by the item object itself, so the cart holds one line per item. The pointer
// leads into m_CartItem and must not be kept across an add or a removal.
CartItem* Shop::GetSameItemInChart(const InventoryItem* item) {
  for (CartItem& line : m_CartItem)
    if (line.item.get() == item) return &line;
  return nullptr;
}

int Shop::GetTotalOfThisItem(const InventoryItem* item) {
  const CartItem* line = GetSameItemInChart(item);
  return line ? line->totalItem : 0;
}

void Shop::AddItemToCart(InventoryItem* item, bool update) {
  if (CartItem* line = GetSameItemInChart(item)) {
    const int n = line->totalItem + 1;
    // The line is priced afresh from the unit price, not raised by one unit, so a changed price
    // applies to the whole line. A third unit at 40 gold makes it 120, whatever two units cost
    // before.
    line->totalGoldPrice = item->m_BuyPriceGold * n;
    line->totalDiamondPrice = item->m_BuyPriceDiamond * n;
    line->totalItem = n;
  } else {
    m_CartItem.push_back(CartItem{item, 1, item->m_BuyPriceGold, item->m_BuyPriceDiamond});
  }
  // With update false only the line changes: the shop's totals and the panel stay behind until
  // UpdateShopData runs, which suits adding several items in a row.
  if (!update) return;
  UpdateShopData();
  ShopManager::Instance().UpdateCartList();
}

// Drops the whole line, whatever its count, and refreshes the totals. The cart rows on the panel
// are not rebuilt here.
void Shop::RemoveCartItem(const InventoryItem* item) {
  std::erase_if(m_CartItem, [item](const CartItem& line) { return line.item.get() == item; });
  UpdateShopData();
}

void Shop::UpdateShopData() {
  // The totals are summed from zero each time, so a fee added by an earlier call is never counted
  // twice. Two units at 50 gold, one at 3 diamonds and a courier of 20 give 120 gold, 3 diamonds
  // and a count of 3.
  totalItemDiamond = totalItemGold = totalItemInCart = 0;
  for (const CartItem& line : m_CartItem) {
    totalItemDiamond += line.totalDiamondPrice;
    totalItemGold += line.totalGoldPrice;
    totalItemInCart += line.totalItem;
  }
  ShopManager& shops = ShopManager::Instance();
  // The fee is gold whatever the cart is priced in; an empty cart pays none.
  if ((totalItemGold > 0 || totalItemDiamond > 0) && !m_JasaKirim.empty()) {
    if (const int k = CourierIndex(shops, m_JasaKirim.size()); k >= 0) {
      const JasaKirim& courier = m_JasaKirim[static_cast<std::size_t>(k)];
      totalItemGold += courier.value;
      jasaKirim = Translation::HasReference() ? Translation::Instance().GetTranslationText(courier.name) : courier.name;
    }
  }
  // Comes last because SetShopData only displays the totals and switches the checkout by them.
  shops.SetShopData();
}

// Expects a balance already checked, as CheckOut does. The gold total includes the courier's fee,
// so one reduction per currency settles everything.
void Shop::PaymentSuccess() {
  Currency& wallet = Currency::Instance();
  wallet.ReduceMoney(Money::Gold, totalItemGold, false);
  wallet.ReduceMoney(Money::Diamond, totalItemDiamond, false);
  const ShopManager& shops = ShopManager::Instance();
  engine::Transform* place = nullptr;
  // Courier 0 leaves the goods at the shop's own spawn points; any later one sends them to
  // homeLocation. A null place also means the shop's points.
  if (!m_JasaKirim.empty() && CourierIndex(shops, m_JasaKirim.size()) > 0) place = shops.homeLocation.get();
  // Must run before ClearCartData, since the delivery queue is filled from the cart lines.
  SpawnCartItems(place);
  ClearCartData();
}

void Shop::ClearCartData() {
  m_CartItem.clear();
  ShopManager::Instance().ClearCartList();
  UpdateShopData();
}

void Shop::SpawnCartItems(engine::Transform* otherSpawnLocation) {
  // One queue entry per unit: a line with a totalItem of 3 adds three entries, each spawned on its
  // own.
  for (const CartItem& line : m_CartItem)
    for (int i = 0; i < line.totalItem; ++i) m_CacheItems.push_back(line.item);
  // One routine serves the whole queue. If it is already running it also takes these entries, and
  // they come out at the place that run began with.
  if (!isSpawnerRunning) StartRoutine(RunSpawner(otherSpawnLocation));
}

void Shop::SpawnItems(InventoryItem* item) {
  m_CacheItems.emplace_back(item);
  if (!isSpawnerRunning) StartRoutine(RunSpawner(nullptr));
}

// Skips the cart: one unit at its own price, with no courier fee, delivered at the shop's points.
// The item must not be null, as its prices are read here.
void Shop::BuyItemWithCash(InventoryItem* item) {
  SpawnItems(item);
  Currency& wallet = Currency::Instance();
  wallet.ReduceMoney(Money::Gold, item->m_BuyPriceGold, false);
  wallet.ReduceMoney(Money::Diamond, item->m_BuyPriceDiamond, false);
}

engine::Vec3 Shop::DeliveryPoint(const std::vector<engine::Ref<engine::Transform>>& points) {
  if (points.empty()) return transform().position();  // a content fault, logged at creation
  // The result is used as an index unchecked, so this relies on Range leaving out its upper bound.
  const int k = world().random().Range(0, static_cast<int>(points.size()));
  const engine::Transform* point = points[static_cast<std::size_t>(k)].get();
  return point ? point->position() : transform().position();
}

engine::Task<> Shop::RunSpawner(engine::Ref<engine::Transform> otherSpawnLocation) {
  // The place is settled once per run, so a batch lands together instead of spreading over the
  // points.
  const engine::Vec3 at = otherSpawnLocation ? otherSpawnLocation->position() : DeliveryPoint(itemSpawnPositions);
  isSpawnerRunning = true;
  std::size_t i = 0;
  while (!m_CacheItems.empty()) {
    // Read by index on every pass, because purchases made during a wait can append to the queue
    // and move its storage.
    InventoryItem* item = m_CacheItems[i].get();
    if (item && item->m_Prefab) {
      engine::SceneObject& goods = engine::Instantiate(world(), *item->m_Prefab, at, engine::Quat(1, 0, 0, 0));
      PrepareGoods(goods, item);
      MadeObjects::Mark(goods, *item->m_Prefab);  // bought goods are the player's, kept until picked up
    }
    // Entries stay in the queue until the last one is handled, then all go at once. With three
    // entries, i runs 0, 1, 2, and at 2 the queue is cleared. Anything queued during the next
    // frame's wait starts again at 0.
    if (i + 1 >= m_CacheItems.size()) {
      m_CacheItems.clear();
      i = 0;
      co_await engine::wait::NextFrame{};
    } else {
      ++i;
      co_await engine::wait::Seconds{itemSpawnDelay};
    }
  }
  // No wait lies between finding the queue empty and this line, so no purchase can slip in while
  // the flag still claims a running spawner.
  isSpawnerRunning = false;
  co_await engine::wait::NextFrame{};
}

// Serves a customer's order outside the queue. The object exists at once, so the caller can hold
// on to it, but stays inactive for itemSpawnDelay seconds. Null means the item or its prefab is
// missing.
engine::SceneObject* Shop::SpawnOrderItem(InventoryItem* item) {
  const auto& points = onWorkItemSpawnPositions.empty() ? itemSpawnPositions : onWorkItemSpawnPositions;
  const engine::Vec3 at = DeliveryPoint(points);
  if (!item || !item->m_Prefab) return nullptr;
  engine::SceneObject& ordered = engine::Instantiate(world(), *item->m_Prefab, at, engine::Quat(1, 0, 0, 0));
  PrepareGoods(ordered, item);
  ordered.SetActive(false);
  StartRoutine(SetActiveObject(&ordered, itemSpawnDelay));
  return &ordered;
}

// Runs on the shop, so it needs the shop only to be owned; a destroyed object is skipped.
engine::Task<> Shop::SetActiveObject(engine::Ref<engine::SceneObject> _object, float _delay) {
  co_await engine::wait::Seconds{_delay};
  if (_object) _object->SetActive(true);
}

}  // namespace Korvani
