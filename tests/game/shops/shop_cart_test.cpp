// The cart, its totals and courier fee, the checkout's money decision, the delivery of goods
// into the world, ordered items, the stand points, and the opening hours.

#include "game/nodes/gameplay/currency_nodes.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;

// A shop with two couriers, three spawn points, and the panel's courier choice and checkout.
struct Counter {
  explicit Counter(Goods& goods)
      : scene([](Scene& s) {
          s.shops->m_DropdownJasa = &s.world.CreateObject("Courier").AddComponent<engine::ui::Dropdown>();
          s.shops->m_ButtonCheckout = &s.world.CreateObject("Checkout").AddComponent<engine::ui::Button>();
          s.shops->homeLocation = &s.world.CreateObject("Home").transform();
          s.shops->homeLocation->SetPosition({50, 0, 50});
        }) {
    shop = &scene.AddShop("Warung", [&](Shop& s) {
      s.m_JasaKirim = {{"Ambil sendiri", 0}, {"Kurir", 50}, {"Kilat", 5000}};
      s.m_ShopData = {{"Minuman", nullptr, {&goods.tea, &goods.both}}, {"Permata", nullptr, {&goods.gem}}};
      for (int i = 0; i < 3; ++i) {
        engine::Transform& point = scene.world.CreateObject("Spawn" + std::to_string(i)).transform();
        point.SetPosition({static_cast<float>(i * 10), 1, 0});
        s.itemSpawnPositions.emplace_back(&point);
      }
    });
    scene.Frames(1);
  }
  void Courier(int k) { scene.shops->m_DropdownJasa->SetValueWithoutNotify(k); }
  void Checkout() { scene.shops->m_ButtonCheckout->Press(); }

  Scene scene;
  Shop* shop = nullptr;
};

TEST_F(Shops, TheCartKeepsOneLinePerItemAndItsTotalsAddTheCourierFeeInGold) {
  Counter c(goods);
  Shop& shop = *c.shop;
  EXPECT_EQ(shop.m_AllItems.size(), 3u);  // every category's items, in order
  for (int i = 0; i < 3; ++i) shop.AddItemToCart(&goods.tea, false);
  shop.AddItemToCart(&goods.both, false);
  ASSERT_EQ(shop.m_CartItem.size(), 2u);
  EXPECT_EQ(shop.m_CartItem[0].totalItem, 3);
  EXPECT_EQ(shop.m_CartItem[0].totalGoldPrice, 300);
  EXPECT_EQ(shop.m_CartItem[1].item.get(), &goods.both);
  EXPECT_EQ(shop.totalItemGold, 0);  // lines added without an update leave the totals

  struct Case {
    int courier;
    std::vector<InventoryItem*> cart;
    double gold, diamond, pieces;
  };
  const Case cases[] = {
      {0, {&goods.tea, &goods.tea, &goods.both}, 210, 5, 3},
      {1, {&goods.tea, &goods.tea, &goods.both}, 260, 5, 3},
      {2, {&goods.gem}, 5000, 3, 1},  // a diamond-only cart still pays its fee in gold
      {2, {}, 0, 0, 0},               // an empty cart pays no fee
  };
  for (const Case& k : cases) {
    shop.m_CartItem.clear();
    for (InventoryItem* item : k.cart) shop.AddItemToCart(item, false);
    c.Courier(k.courier);
    shop.UpdateShopData();
    EXPECT_EQ(shop.TotalGold(), k.gold) << k.courier << " " << k.cart.size();
    EXPECT_EQ(shop.TotalDiamond(), k.diamond);
    EXPECT_EQ(shop.totalItemInCart, k.pieces);
  }
  EXPECT_EQ(shop.jasaKirim, "Kilat");

  shop.m_CartItem.clear();
  shop.AddItemToCart(&goods.tea, false);
  shop.AddItemToCart(&goods.tea, false);
  shop.RemoveCartItem(&goods.tea);  // the whole line at once
  EXPECT_TRUE(shop.m_CartItem.empty());
  EXPECT_EQ(shop.TotalGold(), 0);
}

TEST_F(Shops, CheckoutNeedsBothBalancesAndAnExactBalanceIsEnough) {
  Counter c(goods);
  Shop& shop = *c.shop;
  c.scene.shops->ShowShopInterface(&shop);
  const engine::ui::Dropdown& couriers = *c.scene.shops->m_DropdownJasa;
  const Currency& w = *c.scene.wallet;
  EXPECT_EQ(couriers.options, (std::vector<std::string>{"Ambil sendiri " + w.GetValue(0), "Kurir " + w.GetValue(50),
                                                        "Kilat " + w.GetValue(5000)}));
  EXPECT_FALSE(couriers.interactable);  // nothing to send yet
  shop.AddItemToCart(&goods.tea, false);
  shop.AddItemToCart(&goods.both, false);
  shop.UpdateShopData();
  EXPECT_TRUE(couriers.interactable);
  c.scene.shops->m_DropdownJasa->SetValue(1);  // the panel's listener adds the fee
  EXPECT_EQ(shop.TotalGold(), 160);            // 100 + 10 + 50 gold, 5 diamonds
  ASSERT_TRUE(c.scene.shops->m_ButtonCheckout->interactable);

  c.scene.wallet->SetData(Money::Gold, 159.99);
  c.scene.wallet->SetData(Money::Diamond, 5);
  c.Checkout();
  c.scene.wallet->SetData(Money::Gold, 1000);
  c.scene.wallet->SetData(Money::Diamond, 4.99);
  c.Checkout();
  EXPECT_EQ(shop.m_CartItem.size(), 2u);
  EXPECT_EQ(c.scene.Notices(Mode::Main), (std::vector<std::string>{"Dana kurang !", "Dana kurang !"}));
  EXPECT_TRUE(c.scene.Delivered().empty());

  c.scene.wallet->SetData(Money::Gold, 160);
  c.scene.wallet->SetData(Money::Diamond, 5);
  c.Checkout();
  EXPECT_EQ(c.scene.Gold(), 0);
  EXPECT_EQ(c.scene.wallet->GetData(Money::Diamond), 0);
  EXPECT_EQ(c.scene.Notices(Mode::Main).back(), "Pembelian berhasil !");
  EXPECT_TRUE(shop.m_CartItem.empty());
  EXPECT_EQ(shop.TotalGold(), 0);
  EXPECT_FALSE(c.scene.shops->m_ButtonCheckout->interactable);  // nothing left to pay
  EXPECT_TRUE(c.scene.shops->isShopActive());                   // the panel stays open
}

TEST_F(Shops, GoodsComeFirstAtOnceThenTwoSecondsApartAtOnePoint) {
  Counter c(goods);
  Shop& shop = *c.shop;
  c.scene.shops->ShowShopInterface(&shop);
  c.scene.wallet->SetData(Money::Gold, 1000);
  c.scene.wallet->SetData(Money::Diamond, 10);
  shop.AddItemToCart(&goods.tea, false);
  shop.AddItemToCart(&goods.tea, false);
  shop.AddItemToCart(&goods.both, false);
  shop.UpdateShopData();
  c.Checkout();
  EXPECT_EQ(c.scene.Delivered().size(), 1u);  // the first piece at once
  c.scene.Seconds(1.9f);
  EXPECT_EQ(c.scene.Delivered().size(), 1u);
  c.scene.Seconds(0.2f);
  EXPECT_EQ(c.scene.Delivered().size(), 2u);
  c.scene.Seconds(2);
  auto delivered = c.scene.Delivered();
  ASSERT_EQ(delivered.size(), 3u);
  const engine::Vec3 at = delivered[0]->transform().position();
  for (auto* goodsObject : delivered) {
    EXPECT_EQ(goodsObject->transform().position().x, at.x);  // one point per run
    EXPECT_FALSE(goodsObject->GetComponent<engine::Rigidbody>()->isKinematic);
  }
  auto* last = delivered[2]->GetComponentInChildren<Korvani::InventoryItemReflection>();
  EXPECT_EQ(last->item.get(), &goods.both);  // in cart order
  c.scene.Seconds(3);
  EXPECT_EQ(c.scene.Delivered().size(), 3u);
}

TEST_F(Shops, ACourierDeliversHomeAndASinglePurchaseJoinsItsRun) {
  Counter c(goods);
  Shop& shop = *c.shop;
  c.scene.shops->ShowShopInterface(&shop);
  c.scene.wallet->SetData(Money::Gold, 1000);
  shop.AddItemToCart(&goods.tea, false);
  shop.AddItemToCart(&goods.tea, false);
  c.Courier(1);
  shop.UpdateShopData();
  c.Checkout();
  EXPECT_EQ(c.scene.Gold(), 750);
  shop.BuyItemWithCash(&goods.tea);  // queued behind the home run
  EXPECT_EQ(c.scene.Gold(), 650);
  c.scene.Seconds(4.1f);
  const auto delivered = c.scene.Delivered();
  ASSERT_EQ(delivered.size(), 3u);
  for (auto* goodsObject : delivered) EXPECT_EQ(goodsObject->transform().position(), engine::Vec3(50, 0, 50));
}

// A piece bought in the frame after a run's last piece joins that run: at once, and at home.
TEST_F(Shops, APieceQueuedJustAfterARunsLastPieceIsDeliveredByThatRun) {
  Counter c(goods);
  Shop& shop = *c.shop;
  c.scene.shops->ShowShopInterface(&shop);
  c.scene.wallet->SetData(Money::Gold, 1000);
  shop.AddItemToCart(&goods.tea, false);
  c.Courier(1);
  shop.UpdateShopData();
  c.Checkout();  // its one piece at once; the run ends a frame later
  ASSERT_EQ(c.scene.Delivered().size(), 1u);
  shop.BuyItemWithCash(&goods.both);
  c.scene.Frames(1);
  const auto delivered = c.scene.Delivered();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1]->transform().position(), engine::Vec3(50, 0, 50));
  c.scene.Frames(2);                 // one frame for its new tail, one to end
  shop.BuyItemWithCash(&goods.tea);  // the run is over: a new one, at a shop point
  ASSERT_EQ(c.scene.Delivered().size(), 3u);
  EXPECT_EQ(c.scene.Delivered()[2]->transform().position().y, 1);
}

// An ordered item lies hidden for itemSpawnDelay, at an order point, or at a goods point when
// the shop has no order points; an item without a world template makes nothing.
TEST_F(Shops, AnOrderedItemAppearsAfterTheSpawnDelayAtAnOrderPoint) {
  Counter c(goods);
  Shop& shop = *c.shop;
  engine::SceneObject* atGoods = shop.SpawnOrderItem(&goods.tea);
  ASSERT_NE(atGoods, nullptr);
  EXPECT_EQ(atGoods->transform().position().y, 1);  // one of the three goods points
  EXPECT_EQ(
      atGoods->GetComponentInChildren<Korvani::InventoryItemReflection>(engine::Search::IncludeInactive)->item.get(),
      &goods.tea);
  engine::Transform& counter = c.scene.world.CreateObject("Order Point").transform();
  counter.SetPosition({0, 2, -5});
  shop.onWorkItemSpawnPositions = {&counter};
  engine::SceneObject* ordered = shop.SpawnOrderItem(&goods.gem);
  ASSERT_NE(ordered, nullptr);
  EXPECT_EQ(ordered->transform().position(), engine::Vec3(0, 2, -5));
  EXPECT_FALSE(ordered->activeSelf());
  c.scene.Seconds(1.9f);
  EXPECT_FALSE(ordered->activeSelf());
  c.scene.Seconds(0.2f);
  EXPECT_TRUE(ordered->activeSelf());
  EXPECT_TRUE(atGoods->activeSelf());
  InventoryItem bare;
  EXPECT_EQ(shop.SpawnOrderItem(&bare), nullptr);
}

TEST_F(Shops, ASellingShopWithoutSpawnPointsIsReportedAndStillDeliversAtItself) {
  Scene scene;
  const int errors = engine::log::ErrorCount();
  Shop& shop = scene.AddShop("Kios", [&](Shop& s) { s.m_ShopData = {{"Minuman", nullptr, {&goods.tea}}}; });
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  shop.transform().SetPosition({3, 0, 4});
  shop.SpawnItems(&goods.tea);
  ASSERT_EQ(scene.Delivered().size(), 1u);
  EXPECT_EQ(scene.Delivered()[0]->transform().position(), engine::Vec3(3, 0, 4));
}

// The stand points are the group's children in order, freed and bound to the shop; a lookup
// outside the list gives none, and the first free point of an open shop is the answer.
TEST_F(Shops, StandPointsAreTheGroupsChildrenAndLookupsOutsideGiveNone) {
  using Korvani::AIDestination;
  using Kind = AIDestination::DestinationType;
  Scene scene;
  engine::SceneObject& queue = scene.world.CreateObject("Queue");
  std::vector<AIDestination*> points;
  for (const char* name : {"Counter", "Second", "Third"}) {
    AIDestination& point = scene.world.CreateObject(name, &queue.transform()).AddComponent<AIDestination>();
    point.isEmpty = false;
    point.index = 7;
    points.push_back(&point);
  }
  Shop& shop = scene.AddShop("Warung", [&](Shop& s) { s.groupAIDestination = &queue; });
  ASSERT_EQ(shop.aIDestinations.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shop.aIDestinations[static_cast<std::size_t>(i)].get(), points[static_cast<std::size_t>(i)]);
    EXPECT_EQ(points[static_cast<std::size_t>(i)]->index, i);
    EXPECT_EQ(points[static_cast<std::size_t>(i)]->shopDestination.get(), &shop);
    EXPECT_TRUE(points[static_cast<std::size_t>(i)]->isEmpty);
  }
  EXPECT_EQ(shop.GetAIDestination(2, Kind::Default), points[2]);
  EXPECT_EQ(shop.GetAIDestination(3, Kind::Default), nullptr);
  EXPECT_EQ(shop.GetAIDestination(-1, Kind::Default), nullptr);
  points[0]->aiCharacter = &scene.world.CreateObject("Customer");
  EXPECT_EQ(shop.GetEmptyDestination(Kind::Default), points[1]);
  shop.CloseShop();
  EXPECT_EQ(shop.GetEmptyDestination(Kind::Default), nullptr);
}

TEST_F(Shops, HoursOpenAndCloseWithoutWrappingPastMidnight) {
  Scene scene;
  // The open actions add a gold piece, the close actions a diamond: they run at every hour.
  Shop& day = scene.AddShop("Pagi", [](Shop& s) {
    s.openTime = 8;
    s.closeTime = 17;
    auto gold = std::make_unique<AddMoney>();
    gold->m_Value = 1;
    s.onOpenActions.instructions.push_back(std::move(gold));
    auto diamond = std::make_unique<AddMoney>();
    diamond->m_CurrencyType = Money::Diamond;
    diamond->m_Value = 1;
    s.onCloseActions.instructions.push_back(std::move(diamond));
  });
  Shop& night = scene.AddShop("Malam", [](Shop& s) {
    s.openTime = 20;
    s.closeTime = 4;
  });
  Shop& always = scene.AddShop("Selalu", [](Shop& s) { s.closeTime = 24; });
  for (int hour = 0; hour < 24; ++hour) {
    scene.PassHour(hour);
    EXPECT_EQ(day.isShopOpen, hour >= 8 && hour < 17) << hour;
    EXPECT_FALSE(night.isShopOpen) << hour;
    EXPECT_TRUE(always.isShopOpen) << hour;
  }
  scene.Frames(1);
  EXPECT_EQ(scene.Gold(), 9);  // hours 8 to 16
  EXPECT_EQ(scene.wallet->GetData(Money::Diamond), 15);
  // A closed shop offers no stand point, even an empty one.
  EXPECT_EQ(night.GetEmptyDestination(Korvani::AIDestination::DestinationType::Default), nullptr);
}

}  // namespace
