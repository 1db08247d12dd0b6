// A new game's first job: across the road to the warung, hired at its till, serving the queue;
// then a cart too dear for the wallet at the minimarket, lightened and sent home by courier.

#include <algorithm>
#include <vector>

#include "engine/ui/dropdown.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "journey.h"

namespace journey {
namespace {

using Korvani::Currency;
using Korvani::InteractedObject;
using Korvani::InventoryItemReflection;
using Korvani::Shop;
using Korvani::ShopManager;

class Warung : public Journey {
 protected:
  InteractedObject* Offer(const std::string& path) {
    engine::SceneObject* at = world.Find(path);
    return at ? at->GetComponent<InteractedObject>() : nullptr;
  }
  Shop& ShopAt(const std::string& path) { return *world.Find(path)->GetComponent<Shop>(); }
  double Gold() { return Currency::Instance().GetData(Currency::CurrencyType::Gold); }
  // Turns to a thing and walks at it until its prompt is the current one.
  void Approach(Vec3 at, const std::function<InteractedObject*()>& offer) {
    ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(at)));
    ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", offer));
  }
  // The items of a kind lying in the world within a radius of a point.
  int LyingNear(const std::string& item, Vec3 at, float radius) {
    int n = 0;
    for (auto* lying : world.FindComponents<Korvani::InventoryItemReflection>())
      if (lying->object().activeInHierarchy() && lying->item && lying->item->path == item &&
          glm::distance(lying->transform().position(), at) < radius)
        ++n;
    return n;
  }

  // At the warung's till: held, the vacancy; a finger on Apply.
  void ApplyAtWarung() {
    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(6.5f, 0, -60), Vec3(8.2f, 0, -58)}));
    Picture("warung_front");
    ASSERT_NO_FATAL_FAILURE(Approach(Vec3(9.4f, 0, -56.5f), [&] { return Offer(kWarung + "/Till/Interaction"); }));
    Hold("E", 1.3f);
    Seconds(0.5f);
    auto& shops = ShopManager::Instance();
    ASSERT_TRUE(shops.isJobInterfaceActive());
    Picture("warung_job");
    TapUi(*world.Find("/Town/Managers/Job Panel/Panel/Card/Apply"));
    Seconds(0.5f);
    EXPECT_TRUE(ShopAt(kWarung).isWorkHere);
    EXPECT_TRUE(NoticeSays("You are hired here !")) << "the hiring notice";
    EXPECT_FALSE(shops.isJobInterfaceActive()) << "hiring closes the panel";
  }

  // The customer at this shop whose order is open, if any.
  Korvani::AIInterface* Ordering(Shop& shop) {
    for (auto* customer : world.FindComponents<Korvani::AIInterface>())
      if (customer->currentShop.get() == &shop && customer->orderInterface && customer->orderInterface->activeSelf())
        return customer;
    return nullptr;
  }
  // The ordered item set out on the counter for a customer, once it shows.
  Korvani::InventoryItemReflection* SetOut(Shop& shop, Korvani::AIInterface& customer) {
    for (auto* lying : world.FindComponents<Korvani::InventoryItemReflection>())
      if (lying->object().activeInHierarchy() && lying->item.get() == customer.currentBuyedItem.get())
        for (const auto& spot : shop.onWorkItemSpawnPositions)
          if (glm::distance(lying->transform().position(), spot->position()) < 0.5f) return lying;
    return nullptr;
  }
  int Queueing(Shop& shop) {
    int n = 0;
    for (const auto& point : shop.aIDestinations) n += point->aiCharacter ? 1 : 0;
    return n;
  }

  // Behind the warung's bench, facing the counter: the customers come to its right end.
  void ServeAtWarung() {
    Shop& warung = ShopAt(kWarung);
    const Vec3 station(8.5f, 0, -58.3f);
    double gold = Gold();
    int served = 0, mostWaiting = 0;
    std::vector<Korvani::AIInterface*> seen;
    while (served < 3) {
      Korvani::AIInterface* customer = nullptr;
      ASSERT_TRUE(WaitFor(120,
                          [&] {
                            mostWaiting = std::max(mostWaiting, Queueing(warung));
                            customer = Ordering(warung);
                            return customer && SetOut(warung, *customer);
                          }))
          << "no customer ordered after " << served << " were served";
      EXPECT_EQ(std::count(seen.begin(), seen.end(), customer), 0) << "served twice";
      seen.push_back(customer);
      if (served == 1 && seen.size() == 2) {
        // The second to come is left waiting, watched from the pavement: the bar runs full, the
        // plate goes, no pay.
        InventoryItemReflection* plate = SetOut(warung, *customer);
        const engine::Ref<engine::SceneObject> left = &plate->object();
        ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(5.6f, 0, -57.6f)}, 0.5f));
        ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(8.55f, 0, -59.45f))));
        Picture("warung_queue");
        ASSERT_TRUE(WaitFor(warung.buyerTimeOut + 2, [&] { return Ordering(warung) != customer; }));
        EXPECT_EQ(Gold(), gold) << "an order that ran out pays nothing";
        EXPECT_FALSE(left && left->activeInHierarchy()) << "the plate is cleared away";
        ASSERT_NO_FATAL_FAILURE(WalkTo({station}, 0.4f));
        continue;
      }
      Korvani::InventoryItemReflection* plate = SetOut(warung, *customer);
      const std::string name = plate->object().name();
      ASSERT_NO_FATAL_FAILURE(Approach(plate->transform().position(), [&] {
        engine::SceneObject* offer = plate ? plate->object().transform().Find("Interaction")
                                                 ? &plate->object().transform().Find("Interaction")->object()
                                                 : nullptr
                                           : nullptr;
        return offer ? offer->GetComponent<InteractedObject>() : nullptr;
      }));
      Tap("E");
      Seconds(0.3f);
      ASSERT_NO_FATAL_FAILURE(WalkTo({station}, 0.4f));
      ASSERT_NO_FATAL_FAILURE(Approach(customer->transform().position(), [&] {
        engine::Transform* serve = customer->transform().Find("Serve");
        return serve ? serve->object().GetComponent<InteractedObject>() : nullptr;
      }));
      if (served == 0) Picture("warung_serve");
      Tap("E");
      Seconds(2.5f);
      EXPECT_EQ(Gold(), gold + 5000) << "paid for order " << served + 1 << ", to the coin";
      gold = Gold();
      ++served;
      ASSERT_NO_FATAL_FAILURE(WalkTo({station}, 0.4f));
    }
    EXPECT_GE(mostWaiting, 2) << "a queue formed";
  }

  // Two sacks of rice from the minimarket's gondola, too dear with the courier; one back, paid.
  void ShopAtMinimarket() {
    const std::string market = "/Town/Minimarket/Minimarket";
    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(7.2f, 0, -52), Vec3(7.2f, 0, -42.2f), Vec3(10.2f, 0, -42.2f)}));
    ASSERT_NO_FATAL_FAILURE(
        Approach(Vec3(12.4f, 0, -42.2f), [&] { return Offer(market + "/Goods/Beras/Interaction"); }));
    Picture("minimarket_rice");
    Tap("E");
    Seconds(0.3f);
    Tap("E");
    Seconds(0.3f);
    EXPECT_TRUE(NoticeSays("Item added to the cart !"));
    Shop& shop = ShopAt(market);
    ASSERT_EQ(shop.m_CartItem.size(), 1u);
    EXPECT_EQ(shop.m_CartItem[0].totalItem, 2);

    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(10, 0, -44.5f)}, 0.5f));
    ASSERT_NO_FATAL_FAILURE(Approach(Vec3(11.62f, 0, -45.2f), [&] { return Offer(market + "/Till/Interaction"); }));
    Tap("E");
    Seconds(0.5f);
    auto& shops = ShopManager::Instance();
    ASSERT_TRUE(shops.isShopActive());
    TapUi(shops.m_DropdownJasa->object());
    ASSERT_TRUE(shops.m_DropdownJasa->isOpen());
    Frames(2);
    TapUi(shops.m_DropdownJasa->Items().at(1)->object());  // delivered home
    EXPECT_EQ(shops.m_DropdownJasa->value, 1);
    Picture("minimarket_cart");
    const double before = Gold();
    ASSERT_GT(2 * 70000.0 + 8000, before) << "the two sacks must be more than the wallet holds";
    TapUi(shops.m_ButtonCheckout->object());
    Seconds(0.3f);
    EXPECT_TRUE(NoticeSays("Not enough money !"));
    EXPECT_EQ(Gold(), before);
    // The cart row's remove button takes the line away whole; one sack again from its tile.
    engine::SceneObject* row = nullptr;
    for (engine::Transform* child : shops.m_ParentShopCart->children())
      if (child->object().activeSelf()) row = &child->object();
    ASSERT_NE(row, nullptr);
    auto* line = row->GetComponent<Korvani::ShopItemInterface>();
    ASSERT_NE(line, nullptr);
    TapUi(*line->btnRemove);
    Frames(2);
    EXPECT_TRUE(shop.m_CartItem.empty());
    engine::SceneObject* rice = nullptr;
    for (engine::Transform* child : shops.m_ParentShopItem->children())
      if (auto* tile = child->object().GetComponent<Korvani::ShopItemInterface>();
          tile && tile->item && tile->item->path == "items/beras")
        rice = &child->object();
    ASSERT_NE(rice, nullptr);
    TapUi(*rice);
    Frames(2);
    ASSERT_EQ(shop.m_CartItem.size(), 1u);
    EXPECT_EQ(shop.m_CartItem[0].totalItem, 1);
    TapUi(shops.m_ButtonCheckout->object());
    Seconds(0.3f);
    EXPECT_TRUE(NoticeSays("Purchase successful !"));
    EXPECT_EQ(Gold(), before - 70000 - 8000) << "the rice and the courier, to the coin";
    Picture("minimarket_paid");
    if (shops.isShopActive()) TapUi(*world.Find("/Town/Managers/Shop Panel/Panel/Card/Close"));
    Seconds(0.5f);
    EXPECT_FALSE(shops.isShopActive());
  }

  // Home through the gate, where the courier left the rice in the yard.
  void FindItAtHome() {
    const Vec3 yard = ShopManager::Instance().homeLocation->position();
    ASSERT_NO_FATAL_FAILURE(
        WalkTo({Vec3(7.2f, 0, -44), Vec3(6.5f, 0, -57), Vec3(-6.5f, 0, -57), Vec3(-8.3f, 0, -57)}, 1.0f));
    Picture("home_delivery");
    EXPECT_EQ(LyingNear("items/beras", yard, 2.5f), 1) << "the sack in the yard";
  }

  const std::string kWarung = "/Town/Warung/Warung Bu Sari";
};

TEST_F(Warung, HiredAtTheWarungThenShoppingWithACourier) {
  ASSERT_NO_FATAL_FAILURE(ApplyAtWarung());
  ASSERT_NO_FATAL_FAILURE(ServeAtWarung());
  ASSERT_NO_FATAL_FAILURE(ShopAtMinimarket());
  ASSERT_NO_FATAL_FAILURE(FindItAtHome());
}

}  // namespace
}  // namespace journey
