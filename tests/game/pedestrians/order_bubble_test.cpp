// The order bubble of a customer on the small plaza: its hotspot, serving, paying once, and
// the lapse of an order nobody served.

#include "support/pedestrian_world.h"

namespace {

using pedtest::AIBehaviour;
using pedtest::AIInterface;
using pedtest::PedestrianWorld;

class OrderBubble : public PedestrianWorld {
 protected:
  // A customer who orders where it stands, away from the queue.
  AIBehaviour& Ordering() {
    AIBehaviour& ped = Walker({-5, 0, -5});
    ped.CancelCalls("Wander");
    ped.AIBuyItemWithoutDestination(shop);
    EXPECT_TRUE(ped.isOrderSomething);
    return ped;
  }
  bool BubbleShown(AIBehaviour& ped) { return world.Find(ped.object().Path() + "/Bubble")->activeSelf(); }
  double Gold() const { return wallet->GetData(Korvani::Currency::CurrencyType::Gold); }
  std::size_t Held() const {
    std::size_t n = 0;
    for (const auto& slot : inventory->m_Slots)
      if (slot && slot->item) ++n;
    return n;
  }
};

// A pooled customer keeps the bubble component it had: an order with nothing to pick up
// switches the hotspot off, and the next order that has its object must switch it back on.
TEST_F(OrderBubble, TheHotspotFollowsWhetherTheOrderHasAnObjectAlsoAfterThePool) {
  Build();
  struct Case {
    bool withObject;
    bool hotspotOn;
  };
  for (Case c : {Case{false, false}, Case{true, true}, Case{false, false}, Case{true, true}}) {
    tea.m_Prefab = c.withObject ? &teaObject : nullptr;
    AIBehaviour& ped = Ordering();
    EXPECT_EQ(ped.aIInterface->orderInterfaceHotSpot->enabled(), c.hotspotOn) << c.withObject;
    ped.DestroySelf();  // back to the pool; the next Walker is this one again
    world.Step(kFrame);
  }
}

// Serving is one hand-over: a second tap during the 2 s before the pay takes nothing more.
TEST_F(OrderBubble, AnOrderIsServedOnceAndPaidOnceTwoSecondsLater) {
  Build();
  AIBehaviour& ped = Ordering();
  AIInterface& bubble = *ped.aIInterface;
  HoldOrderedItem(bubble);
  inventory->m_Slots.at(1)->AddItem(&tea);  // a second glass in the next slot
  ASSERT_EQ(Held(), 2u);
  Seconds(5);
  bubble.GiveBuyedItem();
  EXPECT_FALSE(BubbleShown(ped));
  EXPECT_EQ(Held(), 1u);
  Seconds(1);
  bubble.GiveBuyedItem();
  EXPECT_EQ(Held(), 1u);
  EXPECT_EQ(manager->notifInGameParent->childCount(), 1u);  // "Item not available !"
  EXPECT_EQ(Gold(), 0);
  Seconds(1.1);
  EXPECT_EQ(Gold(), 5);
  EXPECT_TRUE(world.Find(ped.object().Path() + "/Gold")->activeSelf());
  EXPECT_EQ(world.Find(ped.object().Path() + "/Gold/Text")->GetComponent<engine::text::Label>()->text,
            Korvani::Currency::Instance().GetValue(5));
  bubble.GiveBuyedItem();
  Seconds(3);
  EXPECT_EQ(Held(), 1u);
  EXPECT_EQ(Gold(), 5);
}

TEST_F(OrderBubble, ServingWithoutTheItemWarnsAndTheBarRunsFullToALapse) {
  Build();
  AIBehaviour& ped = Ordering();
  AIInterface& bubble = *ped.aIInterface;
  bubble.GiveBuyedItem();
  EXPECT_EQ(manager->notifInGameParent->childCount(), 1u);
  EXPECT_TRUE(BubbleShown(ped));
  world.Step(kFrame);  // the ordered glass appears at the counter
  engine::SceneObject* glass = world.Find("/Tea Glass");
  ASSERT_NE(glass, nullptr);
  const engine::Ref<engine::SceneObject> glassRef = glass;
  Seconds(29.9);
  EXPECT_TRUE(BubbleShown(ped));
  EXPECT_NEAR(bubble.orderTimeout->fillAmount, 0.997f, 0.005f);
  Seconds(0.2);
  EXPECT_FALSE(BubbleShown(ped));
  EXPECT_FALSE(glassRef);
  EXPECT_EQ(bubble.currentBuyedItem.get(), nullptr);
  EXPECT_EQ(bubble.orderTimeout->fillAmount, 0);
  // It waits its idle time and wanders again.
  EXPECT_TRUE(Within(6, [&] { return ped.canWandering && !ped.isOrderSomething; }));
  EXPECT_EQ(Gold(), 0);
}

// The pop-up shows the shop's pay per item whatever it pays: nothing per item shows it empty.
TEST_F(OrderBubble, AShopThatPaysNothingPerItemShowsThePopUpEmpty) {
  Build();
  shop->sallaryPerItem = 0;
  AIBehaviour& ped = Ordering();
  HoldOrderedItem(*ped.aIInterface);
  ped.aIInterface->GiveBuyedItem();
  Seconds(2.1);
  EXPECT_TRUE(world.Find(ped.object().Path() + "/Gold")->activeSelf());
  EXPECT_EQ(world.Find(ped.object().Path() + "/Gold/Text")->GetComponent<engine::text::Label>()->text, "");
  EXPECT_EQ(Gold(), 0);
}

}  // namespace
