// The pick-up and money nodes, run as a list would run them.

#include "../../inventory/hotbar_fixture.h"
#include "game/core/notifications.h"
#include "game/economy/currency.h"
#include "game/nodes/gameplay/currency_nodes.h"
#include "game/nodes/gameplay/inventory_nodes.h"

namespace {

using hotbartest::Hotbar;

// Gives the hotbar tests an object to pick up, a node aimed at it, and a way to read the newest
// notice.
class PickUp : public Hotbar {
 protected:
  // A banana lying in the world, standing for the snack.
  engine::SceneObject& Lying() {
    auto& banana = world.CreateObject("Banana");
    banana.AddComponent<Korvani::InventoryItemReflection>().item = &snack;
    return banana;
  }
  // Both fields pick the same object: the node reads the item from it and destroys it once the
  // item is stored.
  InventoryAddItemFromReflection Node(engine::SceneObject& target) {
    InventoryAddItemFromReflection node;
    node.m_Reflection = scripting::ObjectField::Pick(&target);
    node.m_DestroyObject = scripting::ObjectField::Pick(&target);
    return node;
  }
  // Reads the last child, which is the newest notice. The container must not be empty, as there
  // would be no last child to read, so the callers assert the count first.
  std::string LastText(engine::Transform& container) {
    return container.GetChild(container.childCount() - 1)
        ->object()
        .GetComponent<Korvani::Notifications>()
        ->notifText->text;
  }
};

TEST_F(PickUp, TheObjectsItemGoesIntoTheFirstEmptySlotAndTheObjectGoes) {
  Start();
  // Slots 0 and 2 are taken, which leaves a gap at 1. The item must fill that gap and not go to
  // slot 3 behind the last one used.
  Slot(0).AddItem(&chair);
  Slot(2).AddItem(&chair);
  engine::SceneObject& banana = Lying();
  InventoryAddItemFromReflection node = Node(banana);
  (void)node.Run(scripting::Args(&banana));
  EXPECT_EQ(Slot(1).item.get(), &snack);
  ASSERT_EQ(manager->notifSideParent->childCount(), 1u);
  EXPECT_EQ(LastText(*manager->notifSideParent), "Banana");
  // The object is looked up after a frame, so that a removal put off until the frame's end has
  // taken place.
  input.Frames();
  EXPECT_EQ(world.Find("/Banana"), nullptr);
}

TEST_F(PickUp, AFullHotbarLeavesTheObjectWhereItLies) {
  Start();
  // Five chairs fill the hotbar, so no slot is left for the banana.
  for (int i = 0; i < 5; ++i) Slot(i).AddItem(&chair);
  engine::SceneObject& banana = Lying();
  InventoryAddItemFromReflection node = Node(banana);
  (void)node.Run(scripting::Args(&banana));
  ASSERT_EQ(manager->notifInGameParent->childCount(), 1u);
  EXPECT_EQ(LastText(*manager->notifInGameParent), "Inventory Full");
  EXPECT_EQ(manager->notifSideParent->childCount(), 0u);
  // The frame matters here as well: without it, a destruction still waiting to happen would go
  // unseen and the check below would pass for the wrong reason.
  input.Frames();
  EXPECT_NE(world.Find("/Banana"), nullptr);
}

TEST_F(PickUp, AMissingItemEndsTheRunBeforeAnySlotIsTouched) {
  Start();
  auto& stone = world.CreateObject("Stone");
  InventoryAddItemFromReflection node = Node(stone);
  // The stone has no reflection yet, so the run throws before it gets as far as a slot.
  EXPECT_THROW((void)node.Run(scripting::Args(&stone)), engine::MissingReferenceError);
  EXPECT_TRUE(Slot(0).isEmpty);

  // A reflection without an item, or an item node without one, fails at the slot, before the
  // object goes; a full hotbar needs no item, and says it is full.
  stone.AddComponent<Korvani::InventoryItemReflection>();
  // The same node is run again. It picked the object, not the component, so it now finds the
  // reflection just added and fails on its missing item instead.
  EXPECT_THROW((void)node.Run(scripting::Args(&stone)), engine::MissingReferenceError);
  InventoryAddItem unset;
  unset.m_DestroyObject = scripting::ObjectField::Pick(&stone);
  EXPECT_THROW((void)unset.Run(scripting::Args(&stone)), engine::MissingReferenceError);
  input.Frames();
  EXPECT_NE(world.Find("/Stone"), nullptr);
  EXPECT_TRUE(Slot(0).isEmpty);
  for (int i = 0; i < 5; ++i) Slot(i).AddItem(&chair);
  (void)unset.Run(scripting::Args(&stone));
  // A count of one also shows that the three runs that threw left no notice of their own here.
  ASSERT_EQ(manager->notifInGameParent->childCount(), 1u);
  EXPECT_EQ(LastText(*manager->notifInGameParent), "Inventory Full");
}

TEST_F(PickUp, CaptionsShowTheirSettings) {
  InventoryAddItem add;
  // With no item set, the caption keeps its fixed words and both spaces.
  EXPECT_EQ(add.Caption(), "Add  ");
  AddMoney money;
  money.m_Value = 250;
  // A whole amount is written without decimals, while 12.5 below keeps its fraction.
  EXPECT_EQ(money.Caption(), "Add Money + 250");
  ReduceMoney less;
  less.m_Value = 12.5;
  EXPECT_EQ(less.Caption(), "Reduce Money - 12.5");
}

TEST_F(PickUp, MoneyNodesNeedTheWallet) {
  // The hotbar scene has its manager but no Currency, so the error must name the wallet and not
  // the manager.
  Start();
  AddMoney add;
  add.m_Value = 250;
  try {
    (void)add.Run(scripting::Args());
    FAIL() << "no wallet, no error";
  } catch (const engine::MissingReferenceError& e) {
    EXPECT_STREQ(e.what(), "The singleton reference to a Currency does not found!");
  }
}

}  // namespace
