// The hotbar: its slots, the keys, use, drop, place, and its keys in the save file.

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/core/notifications.h"
#include "hotbar_fixture.h"

namespace {

using engine::KeyCode;
using hotbartest::Add;
using hotbartest::Hold;
using hotbartest::Hotbar;
using hotbartest::Inventory;
using hotbartest::InventoryItem;
using hotbartest::InventorySlot;
using hotbartest::Note;
using Heard = std::vector<std::string>;

TEST_F(Hotbar, StartsWithFiveEmptySlotsNumberedOneToFive) {
  Start();
  ASSERT_EQ(inventory->m_Slots.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Slot(i).object().name(), "Slot " + std::to_string(i));
    EXPECT_EQ(Slot(i).textShortcut->text, std::to_string(i + 1));
    EXPECT_TRUE(Slot(i).isEmpty);
    EXPECT_FALSE(Slot(i).icon->object().activeSelf());
    EXPECT_EQ(&Slot(i).object().transform().parent()->object(), inventory->m_SlotParent.get());
  }
}

TEST_F(Hotbar, NumberKeysSelectAndUnselectRunningTheItemsLists) {
  Start();
  Slot(1).AddItem(&snack);
  Slot(2).AddItem(&chair);
  input.Tap(KeyCode::Alpha2);
  input.Frames();
  EXPECT_TRUE(Slot(1).isSelected);
  EXPECT_EQ(Slot(1).imageSlot->color, manager->colorSelected);
  EXPECT_FLOAT_EQ(Slot(1).transform().localScale().x, 1.1f);
  EXPECT_TRUE(Slot(1).itemName->activeSelf());
  EXPECT_FALSE(manager->btnDropItem->activeSelf());  // a snack may not be dropped
  input.Tap(KeyCode::Alpha3);                        // the other slot: the first unselects
  input.Frames();
  EXPECT_FALSE(Slot(1).isSelected);
  EXPECT_TRUE(Slot(2).isSelected);
  EXPECT_TRUE(manager->btnTogglePlaceObject->activeSelf());
  EXPECT_EQ(Note::Heard(), (Heard{"snack on", "snack off"}));
  input.Tap(KeyCode::Alpha3);
  input.Frames();
  EXPECT_FALSE(Slot(2).isSelected);
  EXPECT_EQ(Slot(2).imageSlot->color, manager->colorDefault);
  input.Tap(KeyCode::Alpha7);  // no seventh slot
  input.Tap(KeyCode::Alpha1);  // an empty one
  input.Frames();
  EXPECT_EQ(inventory->GetSelectedSlot(), nullptr);
}

TEST_F(Hotbar, UsingASelectedUsableItemRunsItsListAndConsumesIt) {
  Start();
  Slot(0).AddItem(&snack);
  Slot(1).AddItem(&chair);
  EXPECT_TRUE(snack.m_ItemActionsList.AllowUse());
  EXPECT_FALSE(chair.m_ItemActionsList.AllowUse());
  Slot(1).Select();
  input.Tap(KeyCode::E);  // a placeable item is not used
  input.Frames();
  EXPECT_EQ(Slot(1).item.get(), &chair);
  Slot(0).Select();
  input.Tap(KeyCode::E);
  input.Frames();
  EXPECT_TRUE(Slot(0).isEmpty);
  EXPECT_EQ(Slot(0).item.get(), nullptr);
  EXPECT_FALSE(Slot(0).isSelected);
  EXPECT_EQ(Note::Heard(), (Heard{"snack on", "eat", "snack off"}));
  EXPECT_TRUE(inventory->isSpamUse);  // the on-screen button waits 0.1 s
  input.Seconds(0.15f);
  EXPECT_FALSE(inventory->isSpamUse);
}

TEST_F(Hotbar, AWaitingUseGivesOneUseAndConsumesOnlyTheItemThatWasUsed) {
  Start();
  Add<Hold>(snack.m_ItemActionsList.m_InstructionsOnUse);
  crate.m_CanDrop = true;
  snack.m_CanDrop = true;
  Slot(0).AddItem(&snack);
  Slot(0).Select();
  Hold::Held() = true;
  Slot(0).UseItem();
  Slot(0).UseItem();   // still eating: no second use
  Slot(0).DropItem();  // nor a drop of what is being eaten
  input.Frames(3);
  EXPECT_EQ(std::count(Note::Heard().begin(), Note::Heard().end(), "eat"), 1);
  EXPECT_EQ(Slot(0).item.get(), &snack);
  EXPECT_EQ(inventory->m_SpawnParent->childCount(), 0u);
  // The item leaves another way meanwhile, and another snack takes its place.
  inventory->RemoveItem(&snack);
  Slot(0).AddItem(&snack);
  Hold::Held() = false;
  input.Frames(2);
  EXPECT_EQ(Slot(0).item.get(), &snack);  // the late end of the first use eats nothing
  EXPECT_FALSE(Slot(0).isUsing());
}

TEST_F(Hotbar, DroppingThrowsTheItemsObjectForwardLinkedToTheItem) {
  Start();
  Slot(0).AddItem(&crate);
  Slot(1).AddItem(&snack);  // may not be dropped
  Slot(1).Select();
  input.Tap(KeyCode::Q);
  input.Frames();
  EXPECT_EQ(Slot(1).item.get(), &snack);
  Slot(0).Select();
  EXPECT_TRUE(manager->btnDropItem->activeSelf());
  input.Tap(KeyCode::Q);
  input.Frames();
  EXPECT_TRUE(Slot(0).isEmpty);
  ASSERT_EQ(inventory->m_SpawnParent->childCount(), 1u);
  engine::SceneObject& dropped = inventory->m_SpawnParent->GetChild(0)->object();
  auto* body = dropped.GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_NEAR(body->velocity().z, 2.5f, 1e-4f);
  EXPECT_EQ(dropped.GetComponentInChildren<Korvani::InventoryItemReflection>()->item.get(), &crate);
  EXPECT_FALSE(manager->btnDropItem->activeSelf());
}

TEST_F(Hotbar, TogglingPlacingSwitchesTheButtonsAndAFailedPlacementKeepsTheItem) {
  Start();
  Slot(0).AddItem(&chair);
  Slot(0).Select();
  input.Tap(KeyCode::F);
  input.Frames();
  EXPECT_TRUE(placer->canPlace);
  EXPECT_EQ(placer->objectToPlace.get(), &chairBuild);
  EXPECT_FALSE(manager->btnInteract->activeSelf());
  EXPECT_FALSE(manager->btnRunWalk->activeSelf());
  EXPECT_TRUE(manager->btnPlaceObject->activeSelf());
  EXPECT_TRUE(manager->btnRotateObject->activeSelf());
  // The chair's placement item has no world template: nothing is made, so nothing is spent.
  Slot(0).PlaceCurrentObject();
  EXPECT_EQ(Slot(0).item.get(), &chair);
  EXPECT_FALSE(Slot(0).isEmpty);
  input.Tap(KeyCode::F);
  input.Frames();
  EXPECT_FALSE(placer->canPlace);
  EXPECT_FALSE(manager->btnTogglePlaceObject->activeSelf());
  EXPECT_TRUE(manager->btnInteract->activeSelf());
  // Unselecting a placeable item switches placing off.
  inventory->EnableObjectPlacer(&chairBuild);
  Slot(0).UnSelect();
  EXPECT_FALSE(placer->canPlace);
}

TEST_F(Hotbar, FindingAddingAndRemovingItemsGoesInSlotOrder) {
  Start();
  Slot(0).AddItem(&snack);
  Slot(2).AddItem(&snack);
  Slot(4).AddItem(&crate);  // a fuel item
  inventory->AddItem(&chair);
  EXPECT_EQ(Slot(1).item.get(), &chair);
  EXPECT_EQ(inventory->GetFuelItem(), &crate);
  EXPECT_EQ(inventory->GetItem(&snack), &snack);
  EXPECT_TRUE(inventory->HasItem(nullptr));  // slot 3 is empty
  inventory->RemoveItem(&snack);
  EXPECT_TRUE(Slot(0).isEmpty);
  EXPECT_EQ(Slot(2).item.get(), &snack);
  inventory->AddItem(&snack);
  inventory->AddItem(&snack);
  EXPECT_FALSE(inventory->HasItem(nullptr));
  EXPECT_EQ(manager->notifInGameParent->childCount(), 0u);
  inventory->AddItem(&chair);  // full: a notice, and no slot changes
  ASSERT_EQ(manager->notifInGameParent->childCount(), 1u);
  EXPECT_EQ(manager->notifInGameParent->GetChild(0)->object().GetComponent<Korvani::Notifications>()->notifText->text,
            "Inventory Full");
  EXPECT_EQ(Slot(1).item.get(), &chair);
  EXPECT_EQ(Slot(3).item.get(), &snack);
}

TEST_F(Hotbar, ARestartBringsTheItemsBackUsableAndPlaceable) {
  Start();
  Slot(3).AddItem(&snack);
  Slot(1).AddItem(&chair);
  Slot(3).Select();
  // The hotbar goes, saving as it goes, and then its slots.
  const std::vector<engine::Ref<InventorySlot>> slots = inventory->m_Slots;
  world.Destroy(*inventory);
  input.Frames();
  for (const auto& slot : slots) world.Destroy(slot->object());
  input.Frames();
  save::SaveStore& store = save::SaveStore::Of(world);
  EXPECT_TRUE(store.Load<bool>("slot0empty"));
  EXPECT_FALSE(store.Load<bool>("slot3empty"));
  EXPECT_EQ(store.Find("slot3item")->As<save::AssetLink>()->members.Get<std::string>("m_Names"), "Pisang");
  // As after a restart: the flags that Init writes are no part of the asset's content.
  snack.m_ItemActionsList.m_CanUse = false;
  chair.m_PlaceAble = false;
  auto& again = world.CreateObject("Hotbar Again");
  again.AddComponent<BuildSystem::ObjectPlacer>().toggleKey = engine::KeyCode::None;
  inventory = &again.AddComponent<Inventory>();
  inventory->m_SlotPrefab = &slotTemplate;
  inventory->m_SlotParent = &world.CreateObject("Slots Again");
  input.Frames();
  EXPECT_EQ(Slot(3).item.get(), &snack);
  EXPECT_FALSE(Slot(3).isEmpty);
  EXPECT_FALSE(Slot(3).isSelected);
  EXPECT_EQ(Slot(3).icon->sprite.get(), &snackIcon);
  EXPECT_TRUE(Slot(3).icon->object().activeSelf());
  EXPECT_EQ(Slot(3).background->color, (engine::Color{0.2f, 0.4f, 1, 0.35f}));
  EXPECT_EQ(Slot(3).textName->text, "Banana");
  EXPECT_TRUE(Slot(0).isEmpty);
  EXPECT_TRUE(Korvani::ItemActionsList::RunCanUse(&snack, scripting::Args(&Slot(3).object())));
  EXPECT_TRUE(chair.m_PlaceAble);
  Slot(3).Select();
  input.Tap(KeyCode::E);
  input.Frames();
  EXPECT_TRUE(Slot(3).isEmpty);
}

// A save from before an item left the content, or one that says "taken" without an item:
// those slots come back empty and take the next pick-up, and are saved so.
TEST_F(Hotbar, ASavedSlotWithoutAnItemComesBackEmptyAndUsable) {
  InventoryItem gone;
  gone.name = gone.path = "gone";  // not among the content's assets
  save::SaveStore& store = save::SaveStore::Of(world);
  store.Save("slot0item", &gone);
  store.Save("slot0empty", false);
  store.Save("slot1item", static_cast<InventoryItem*>(nullptr));
  store.Save("slot1empty", false);
  store.Save("slot2item", &snack);
  store.Save("slot2empty", false);
  Start();
  EXPECT_TRUE(Slot(0).isEmpty);
  EXPECT_TRUE(Slot(1).isEmpty);
  EXPECT_EQ(Slot(2).item.get(), &snack);
  EXPECT_FALSE(Slot(2).isEmpty);
  inventory->AddItem(&chair);
  EXPECT_EQ(Slot(0).item.get(), &chair);
  inventory->SaveData();
  EXPECT_TRUE(store.Load<bool>("slot1empty"));
}

TEST_F(Hotbar, AHotbarThatNeverLoadedLeavesTheSavedSlotsAlone) {
  save::SaveStore& store = save::SaveStore::Of(world);
  store.Save("slot0item", &snack);
  store.Save("slot0empty", false);
  Start();
  inventory->SetEnabled(false);
  EXPECT_EQ(store.Load<InventoryItem*>("slot0item"), &snack);
  auto& late = world.CreateObject("Late");
  late.SetActive(false);
  auto& never = late.AddComponent<Inventory>();
  store.Save("slot1item", &chair);
  never.SetEnabled(false);  // created, never started
  world.Destroy(late);
  input.Frames();
  EXPECT_EQ(store.Load<InventoryItem*>("slot1item"), &chair);
}

}  // namespace

namespace {

using hotbartest::Hotbar;
using hotbartest::Inventory;

TEST_F(Hotbar, AnItemsColourIsItsRaritysAtLowAlphaAndItsListsAreCopiedFromOneTemplate) {
  Start();
  manager->colorEpic = {0.5f, 0.2f, 0.9f, 1};
  snack.m_ItemType = Inventory::ItemType::Epic;
  EXPECT_EQ(snack.GetColor(), (engine::Color{0.5f, 0.2f, 0.9f, 0.35f}));
  snack.m_ItemType = static_cast<Inventory::ItemType>(7);
  EXPECT_EQ(snack.GetColor(), (engine::Color{1, 1, 1, 0.35f}));
  Slot(0).AddItem(&snack);
  Slot(2).AddItem(&snack);
  Slot(0).Select();
  const engine::Ref<scripting::InstructionsRunner> first = snack.m_ItemActionsList.m_TemplateInstructionsOnSelected;
  ASSERT_TRUE(first);
  Slot(2).Select();
  EXPECT_EQ(snack.m_ItemActionsList.m_TemplateInstructionsOnSelected.get(), first.get());
  EXPECT_EQ(std::count(hotbartest::Note::Heard().begin(), hotbartest::Note::Heard().end(), "snack on"), 2);
  // A condition that fails holds the use back.
  snack.m_ItemActionsList.m_ConditionsCanUse.conditions.push_back(std::make_unique<hotbartest::Refuse>());
  EXPECT_FALSE(Korvani::ItemActionsList::RunCanUse(&snack, scripting::Args(&Slot(2).object())));
  Slot(2).UseItem();
  EXPECT_EQ(Slot(2).item.get(), &snack);
}

}  // namespace

namespace {

using hotbartest::Add;
using hotbartest::Hold;
using hotbartest::Hotbar;
using testdata::Map;

// Decided where the rules leave it open: a drop without a body just appears, and an item taken
// out while its unselect list runs still switches placing off when the list ends.
TEST_F(Hotbar, ABodilessDropAppearsAndPlacingEndsForAnItemTakenOutWhileUnselecting) {
  Start();
  crateTemplate.description = Map({{"name", "Crate"}});
  Slot(0).AddItem(&crate);
  Slot(0).Select();
  Slot(0).DropItem();
  ASSERT_EQ(inventory->m_SpawnParent->childCount(), 1u);
  EXPECT_EQ(inventory->m_SpawnParent->GetChild(0)->position(), (engine::Vec3{1, 1, 2}));

  Add<Hold>(chair.m_ItemActionsList.m_InstructionsOnUnSelect);
  Slot(1).AddItem(&chair);
  Slot(1).Select();
  Slot(1).SetPlaceObject();
  ASSERT_TRUE(placer->canPlace);
  Hold::Held() = true;
  Slot(1).RemoveItem();  // empty at once; its unselect waits
  EXPECT_TRUE(Slot(1).isEmpty);
  EXPECT_TRUE(placer->canPlace);
  Hold::Held() = false;
  input.Frames(2);
  EXPECT_FALSE(placer->canPlace);
  EXPECT_FALSE(Slot(1).isSelected);
}

}  // namespace
