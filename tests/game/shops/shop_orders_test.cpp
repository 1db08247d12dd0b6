// A customer's order as the shop counts it: served once, counted once, 2 s after the hand-over;
// and none where the player does not work.

#include "support/pedestrian_world.h"

namespace {

using namespace pedtest;
using Money = Korvani::Currency::CurrencyType;

class ShopOrders : public PedestrianWorld {};

// Under a weekly total the order only adds to the week's wages, so a second hand-over during
// the wait for the pay would show as a second 5 there, and as a second glass gone.
TEST_F(ShopOrders, AnOrderServedAgainBeforeItsPayTakesNoSecondItemAndCountsOnce) {
  Build();
  shop->sallarySytem = Shop::SallarySytem::PaidPerWeekFromTotalItem;
  AIBehaviour& ped = Walker({-5, 0, -5});
  ped.CancelCalls("Wander");  // it stands and waits
  shop->PedOrdering(&ped);
  AIInterface& bubble = *ped.aIInterface;
  ASSERT_EQ(bubble.currentBuyedItem.get(), &tea);
  EXPECT_EQ(bubble.currentShop.get(), shop);
  inventory->m_Slots.at(0)->AddItem(&tea);
  inventory->m_Slots.at(1)->AddItem(&tea);
  const int errors = engine::log::ErrorCount();

  Seconds(3);
  bubble.GiveBuyedItem();
  EXPECT_EQ(inventory->m_Slots.at(0)->item.get(), nullptr);
  Seconds(1);
  bubble.GiveBuyedItem();  // during the wait for the pay there is no order to serve
  EXPECT_EQ(inventory->m_Slots.at(1)->item.get(), &tea);
  EXPECT_EQ(shop->totalGoldSallary, 0);

  Seconds(1.1);  // 2 s after the hand-over
  EXPECT_EQ(shop->totalGoldSallary, 5);
  bubble.GiveBuyedItem();
  Seconds(3);
  EXPECT_EQ(shop->totalGoldSallary, 5);
  EXPECT_EQ(inventory->m_Slots.at(1)->item.get(), &tea);
  EXPECT_EQ(wallet->GetData(Money::Gold), 0);  // nothing is paid before the week is out
  // The pop-up shows the pay per order whatever the system pays at once.
  EXPECT_EQ(world.Find(ped.object().Path() + "/Gold/Text")->GetComponent<engine::text::Label>()->text,
            wallet->GetValue(5));
  EXPECT_EQ(engine::log::ErrorCount(), errors);
}

// Where the player does not work a customer at the counter orders nothing and goes on.
TEST_F(ShopOrders, ACustomerWhereThePlayerDoesNotWorkOrdersNothing) {
  Build();
  shop->isWorkHere = false;
  AIBehaviour& ped = Walker({-5, 0, -5});
  ped.CancelCalls("Wander");
  const std::size_t notices = manager->notifSideParent->childCount();
  shop->PedOrdering(&ped);
  world.Step(kFrame);
  EXPECT_EQ(ped.aIInterface->currentBuyedItem.get(), nullptr);
  EXPECT_EQ(world.Find("/Tea Glass"), nullptr);
  EXPECT_EQ(manager->notifSideParent->childCount(), notices);  // no "Ordering"
  ASSERT_FALSE(ped.IsCallPending("Wander"));
  EXPECT_TRUE(Within(6, [&] { return ped.IsCallPending("Wander"); }));  // after its idle wait
}

}  // namespace
