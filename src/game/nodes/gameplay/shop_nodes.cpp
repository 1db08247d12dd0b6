/*
 * Connects script lists to the shops: buying for cash, filling the cart, applying for a job,
 * opening and closing the two shop screens, and a pedestrian's purchase. Each Run resolves its
 * fields to components, then leaves the actual work to Shop, ShopManager or AIDestination. Buying
 * and the cart also show a notice and end in Finish, which plays the clip and destroys the set
 * object. The balance checks for buying and for jobs are made here, before the shop code is
 * called.
 */
#include "game/nodes/gameplay/shop_nodes.h"

#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

namespace {
using Korvani::Currency;
using Korvani::GameManager;
using Korvani::Shop;
using Korvani::ShopManager;
using Money = Currency::CurrencyType;

// A missing reflection and a reflection with an unset item give the same error, so callers can use
// the result without a null check. The pointer is borrowed from the reflection's asset reference;
// the caller does not own it.
Korvani::InventoryItem* ItemOf(const scripting::ObjectField& field, const scripting::Args& args, const char* node) {
  auto* reflection = field.GetComponent<Korvani::InventoryItemReflection>(args);
  if (!reflection || !reflection->item)
    throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() +
                                        " has no InventoryItemReflection with an item");
  return reflection->item.get();
}

// Used where the run cannot go on without a shop. The interface nodes and the broker node call
// GetComponent directly instead, because they pass a null shop on.
Shop& ShopOf(const scripting::ObjectField& field, const scripting::Args& args, const char* node) {
  auto* shop = field.GetComponent<Shop>(args);
  if (!shop) throw engine::MissingReferenceError(std::string(node) + ": " + field.Describe() + " has no Shop");
  return *shop;
}

// Runs last, since the object to destroy may be the one that carries the item or the shop the node
// has just used. An unset object only skips the destroy.
void Finish(const engine::AssetRef<audio::AudioClip>& clip, const scripting::SoundEffectConfig& config,
            const scripting::ObjectField& destroy, const scripting::Args& args) {
  scripting::PlaySoundEffect(clip.get(), config, args);
  if (engine::SceneObject* gone = destroy.Get(args)) gone->world().Destroy(*gone);
}
}  // namespace

engine::Task<> ShopBuyItemWithCash::Run(scripting::Args args) {
  manager_ = &GameManager::Instance();
  currency_ = &Currency::Instance();
  item_ = ItemOf(m_Item, args, "Buy item");
  // Both prices must be covered, and an exact match is enough. At a price of 100 gold and 0
  // diamonds, a balance of 100 gold and 0 diamonds buys the item, while 99 gold is refused however
  // many diamonds there are.
  const bool enough = currency_->GetData(Money::Gold) >= item_->m_BuyPriceGold &&
                      currency_->GetData(Money::Diamond) >= item_->m_BuyPriceDiamond;
  // Taken outside the branches because the success and the refusal text both come from it; even a
  // refusal therefore needs the shop manager.
  const ShopManager& shops = ShopManager::Instance();
  if (enough) {
    // The shop is found before the success is said: a purchase that cannot happen reports no
    // success. A refusal needs no shop, so its notice, clip and destroy go on without one.
    Shop& shop = ShopOf(m_Shop, args, "Buy item");
    manager_->ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::InGame,
                               shops.notifSuccess, notice_text::kNotifications, nullptr, 0);
    shop.BuyItemWithCash(item_.get());
  } else {
    manager_->ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::InGame,
                               shops.notifDanaKurang, notice_text::kNotifications, nullptr, 0);
  }
  // Reached after a refusal as well as after a purchase, so m_DestroyObject is destroyed in both
  // cases.
  Finish(m_AudioClip, m_Config, m_DestroyObject, args);
  return engine::Completed();
}

void ShopBuyItemWithCash::Describe(engine::TypeBuilder<ShopBuyItemWithCash>& type) {
  scripting::NodeEntry(type.Catalogue(), "Buy item", "Korvani/Shop/Buy item", "solid bookmark", "yellow").description =
      "Buy item";
}

engine::Task<> ShopAddItemToCart::Run(scripting::Args args) {
  manager_ = &GameManager::Instance();
  currency_ = &Currency::Instance();
  // The shop is resolved before the item, so when both are missing the error names the shop.
  // Buying with enough money looks them up the other way round.
  Shop& shop = ShopOf(m_Shop, args, "Add item to cart");
  Korvani::InventoryItem* item = ItemOf(m_Item, args, "Add item to cart");
  // No balance is compared with the price here. The notice follows the call, so an error thrown
  // while adding leaves no success message behind.
  shop.AddItemToCart(item, false);
  manager_->ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::InGame,
                             ShopManager::Instance().notifAddItemToCart, notice_text::kNotifications, nullptr, 0);
  Finish(m_AudioClip, m_Config, m_DestroyObject, args);
  return engine::Completed();
}

void ShopAddItemToCart::Describe(engine::TypeBuilder<ShopAddItemToCart>& type) {
  scripting::NodeEntry(type.Catalogue(), "Add item to cart", "Korvani/Shop/Add item to cart", "button", "blue")
      .description = "Add item to cart";
}

engine::Task<> ShopApplyJobFromBroker::Run(scripting::Args args) {
  Shop* shop = m_Shop.GetComponent<Shop>(args);
  // The balance must be above m_Required, not equal to it: with 500 required, 500 is refused and
  // 501 goes through. This differs from buying, where an exact match is enough. Each branch takes
  // only its own manager, so a successful application does not ask for the game manager here.
  if (Currency::Instance().GetData(m_CurrencyType) > m_Required) {
    ShopManager::Instance().ApplyFromBroker(shop);
  } else {
    GameManager::Instance().ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::Main,
                                             notice_text::kDanaTidakMencukupi, notice_text::kNotifications, nullptr, 0);
  }
  return engine::Completed();
}

// Names the shop and the amount but not m_CurrencyType, so nodes that differ only in currency look
// the same.
std::optional<std::string> ShopApplyJobFromBroker::Caption() const {
  return scripting::Compose("Apply {0} Job for {1}", m_Shop, m_Required);
}

void ShopApplyJobFromBroker::Describe(engine::TypeBuilder<ShopApplyJobFromBroker>& type) {
  scripting::NodeEntry(type.Catalogue(), "Apply Job From Broker", "Korvani/Shop/Apply Job From Broker",
                       "character interacting", "red")
      .description = "Apply Job From Broker";
}

engine::Task<> ShopOpenInterface::Run(scripting::Args args) {
  // A field that yields no Shop passes null, which is the very call ShopCloseInterface makes.
  ShopManager::Instance().ShowShopInterface(shop.GetComponent<Shop>(args));
  return engine::Completed();
}

std::optional<std::string> ShopOpenInterface::Caption() const { return scripting::Compose("Open Shop {0}", shop); }

void ShopOpenInterface::Describe(engine::TypeBuilder<ShopOpenInterface>& type) {
  scripting::NodeEntry(type.Catalogue(), "Open Shop Interface", "Korvani/Shop/Shop Open", "sprite", "blue")
      .description = "Open Shop Interface";
}

engine::Task<> ShopCloseInterface::Run(scripting::Args) {
  // Null stands for no shop, so closing needs no field to say which shop was open.
  ShopManager::Instance().ShowShopInterface(nullptr);
  return engine::Completed();
}

void ShopCloseInterface::Describe(engine::TypeBuilder<ShopCloseInterface>& type) {
  scripting::NodeEntry(type.Catalogue(), "Close Shop Interface", "Korvani/Shop/Shop Close", "sprite", "red")
      .description = "Close Shop Interface";
}

engine::Task<> ShopOpenJobInterface::Run(scripting::Args args) {
  // Works like ShopOpenInterface on the job screen: without a Shop the call equals that of
  // ShopCloseJobInterface.
  ShopManager::Instance().ShowJobInterface(shop.GetComponent<Shop>(args));
  return engine::Completed();
}

std::optional<std::string> ShopOpenJobInterface::Caption() const { return scripting::Compose("Open {0} Job UI", shop); }

void ShopOpenJobInterface::Describe(engine::TypeBuilder<ShopOpenJobInterface>& type) {
  scripting::NodeEntry(type.Catalogue(), "Open Job Interface", "Korvani/Shop/Job Open", "sprite", "yellow")
      .description = "Open Job Interface";
}

engine::Task<> ShopCloseJobInterface::Run(scripting::Args) {
  ShopManager::Instance().ShowJobInterface(nullptr);
  return engine::Completed();
}

void ShopCloseJobInterface::Describe(engine::TypeBuilder<ShopCloseJobInterface>& type) {
  scripting::NodeEntry(type.Catalogue(), "Close Job Interface", "Korvani/Shop/Job Close", "sprite", "red").description =
      "Close Job Interface";
}

engine::Task<> ShopPedestrianBuyItem::Run(scripting::Args args) {
  // The stand point is checked before the call because AIBuyItem is a method on it. The error
  // names the field, whether the object or only its component is missing.
  auto* point = m_AIDestination.GetComponent<Korvani::AIDestination>(args);
  if (!point)
    throw engine::MissingReferenceError("AI Buy Item: " + m_AIDestination.Describe() + " has no AIDestination");
  point->AIBuyItem();
  return engine::Completed();
}

void ShopPedestrianBuyItem::Describe(engine::TypeBuilder<ShopPedestrianBuyItem>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  scripting::NodeEntry(c, "AI Buy Item", "Korvani/Shop/AI Buy Item", "character", "yellow").description = "AI Buy Item";
  c.description.clear();
}
