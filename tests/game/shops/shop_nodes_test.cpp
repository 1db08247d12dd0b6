// The shop nodes: money decisions, the broker's threshold, the panel toggles, and the two shop
// conditions.

#include "game/nodes/gameplay/shop_nodes.h"

#include "game/nodes/general/conditions.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;

struct Stall {
  explicit Stall(Goods& goods) {
    shop = &scene.AddShop("Warung", [&](Shop& s) {
      s.isJobAvailable = true;
      s.itemSpawnPositions = {&scene.world.CreateObject("Spawn").transform()};
    });
    displayed = &scene.world.CreateObject("Display");
    displayed->AddComponent<Korvani::InventoryItemReflection>().item = &goods.both;  // 10 gold and 5 diamonds
    scene.Frames(1);
  }
  template <class Node>
  void Run(Node& node) {
    (void)node.Run(scripting::Args(&scene.world.CreateObject("Runner")));
  }
  template <class Node>
  Node Item(engine::SceneObject* shopObject) {
    Node node;
    node.m_Shop = scripting::ObjectField::Pick(shopObject);
    node.m_Item = scripting::ObjectField::Pick(displayed);
    return node;
  }

  Scene scene;
  Shop* shop = nullptr;
  engine::SceneObject* displayed = nullptr;
};

TEST_F(Shops, BuyingNeedsBothBalancesInclusiveAndAShopOnlyToSucceed) {
  Stall s(goods);
  auto buy = s.Item<ShopBuyItemWithCash>(&s.shop->object());
  const std::pair<double, double> refused[] = {{1000, 4}, {9.99, 5}};
  for (const auto& [gold, diamonds] : refused) {
    s.scene.wallet->SetData(Money::Gold, gold);
    s.scene.wallet->SetData(Money::Diamond, diamonds);
    s.Run(buy);
    EXPECT_EQ(s.scene.Gold(), gold);
  }
  EXPECT_TRUE(s.scene.Delivered().size() == 1u);  // only the displayed object itself
  s.scene.wallet->SetData(Money::Gold, 10);
  s.scene.wallet->SetData(Money::Diamond, 5);
  s.Run(buy);
  EXPECT_EQ(s.scene.Gold(), 0);
  EXPECT_EQ(s.scene.wallet->GetData(Money::Diamond), 0);
  EXPECT_EQ(s.scene.Delivered().size(), 2u);
  const ShopManager& m = *s.scene.shops;
  EXPECT_EQ(s.scene.Notices(Mode::InGame),
            (std::vector<std::string>{m.notifDanaKurang, m.notifDanaKurang, m.notifSuccess}));

  // A shop that is not there ends the run before it says anything or takes any money.
  s.scene.wallet->SetData(Money::Gold, 100);
  s.scene.wallet->SetData(Money::Diamond, 100);
  auto nowhere = s.Item<ShopBuyItemWithCash>(s.displayed);
  EXPECT_THROW(s.Run(nowhere), engine::MissingReferenceError);
  EXPECT_EQ(s.scene.Notices(Mode::InGame).size(), 3u);
  EXPECT_EQ(s.scene.Gold(), 100);

  // A refusal needs no shop: it says so, and the destroy target still goes.
  s.scene.wallet->SetData(Money::Gold, 9);
  const engine::Ref<engine::SceneObject> sign = &s.scene.world.CreateObject("Sold Sign");
  nowhere.m_DestroyObject = scripting::ObjectField::Pick(sign);
  s.Run(nowhere);
  s.scene.Frames(1);
  EXPECT_EQ(s.scene.Notices(Mode::InGame).back(), m.notifDanaKurang);
  EXPECT_FALSE(sign);
  EXPECT_EQ(s.scene.Gold(), 9);
}

TEST_F(Shops, AddingToTheCartTwiceMakesOneLineAndTakesNoMoney) {
  Stall s(goods);
  s.scene.wallet->SetData(Money::Gold, 5);
  auto add = s.Item<ShopAddItemToCart>(&s.shop->object());
  s.Run(add);
  s.Run(add);
  ASSERT_EQ(s.shop->m_CartItem.size(), 1u);
  EXPECT_EQ(s.shop->m_CartItem[0].totalItem, 2);
  EXPECT_EQ(s.shop->m_CartItem[0].totalDiamondPrice, 10);
  EXPECT_EQ(s.scene.Gold(), 5);
  EXPECT_EQ(s.scene.Notices(Mode::InGame).back(), s.scene.shops->notifAddItemToCart);
}

TEST_F(Shops, TheBrokerWantsMoreThanItsPriceAndKeepsTheMoney) {
  Stall s(goods);
  ShopApplyJobFromBroker broker;
  broker.m_Shop = scripting::ObjectField::Pick(&s.shop->object());
  broker.m_Required = 500;
  IsWorkHere working;
  working.m_Shop = scripting::ObjectField::Pick(&s.shop->object());
  IsJobAvailable offered;
  offered.m_Shop = scripting::ObjectField::Pick(&s.shop->object());
  const scripting::Args args(&s.shop->object());
  s.scene.wallet->SetData(Money::Gold, 500);
  s.Run(broker);
  EXPECT_FALSE(working.Check(args));
  EXPECT_EQ(s.scene.Notices(Mode::Main).back(), "Dana mu tidak mencukupi !");
  s.scene.wallet->SetData(Money::Gold, 500.01);
  s.Run(broker);
  EXPECT_TRUE(working.Check(args));
  EXPECT_TRUE(offered.Check(args));
  EXPECT_EQ(s.scene.Gold(), 500.01);

  IsWorkHere elsewhere;
  elsewhere.m_Shop = scripting::ObjectField::Pick(s.displayed);  // no shop there: a scene fault
  EXPECT_THROW(elsewhere.Check(args), engine::MissingReferenceError);
}

// The panel nodes toggle: a shop opens its panel while it is closed, any other run closes it.
TEST_F(Shops, ThePanelNodesOpenForAShopAndOtherwiseClose) {
  Stall s(goods);
  Shop& other = s.scene.AddShop("Toko");  // offers no job
  ShopOpenInterface open;
  open.shop = scripting::ObjectField::Pick(&s.shop->object());
  ShopOpenInterface openOther;
  openOther.shop = scripting::ObjectField::Pick(&other.object());
  ShopOpenInterface openNoShop;
  openNoShop.shop = scripting::ObjectField::Pick(s.displayed);
  ShopCloseInterface close;
  ShopManager& m = *s.scene.shops;

  s.Run(open);
  EXPECT_TRUE(m.isShopActive());
  EXPECT_EQ(m.m_CurrentShop.get(), s.shop);
  s.Run(openOther);  // closes instead of switching shops
  EXPECT_FALSE(m.isShopActive());
  EXPECT_EQ(m.m_CurrentShop.get(), nullptr);
  s.Run(openNoShop);  // an object without a shop gives none: the panel stays closed
  EXPECT_FALSE(m.isShopActive());
  EXPECT_TRUE(s.scene.manager->uIGameplay->activeSelf());
  s.Run(open);
  s.Run(close);
  EXPECT_FALSE(m.isShopActive());
  EXPECT_FALSE(s.scene.manager->uIMerchant->activeSelf());

  ShopOpenJobInterface job;
  job.shop = scripting::ObjectField::Pick(&other.object());
  s.Run(job);  // no job there: nothing opens
  EXPECT_FALSE(m.isJobInterfaceActive());
  job.shop = scripting::ObjectField::Pick(&s.shop->object());
  s.Run(job);
  EXPECT_TRUE(m.isJobInterfaceActive());
  EXPECT_TRUE(s.scene.manager->uILowongan->activeSelf());
  s.Run(job);  // open: any run closes
  EXPECT_FALSE(m.isJobInterfaceActive());
  s.Run(job);
  ShopCloseJobInterface closeJob;
  s.Run(closeJob);
  EXPECT_FALSE(m.isJobInterfaceActive());
  EXPECT_FALSE(s.scene.manager->uILowongan->activeSelf());
}

}  // namespace
