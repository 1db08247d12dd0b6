// Tap-and-hold interaction: the game manager's timing of the interact key for the current
// interactable, and the interactable's own runs, alternations, prompt and registration.

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/nodes/gameplay/lock_interaction.h"
#include "interaction_fixture.h"
#include "kits/scripting/hotspot.h"

namespace {

using interactiontest::Add;
using interactiontest::Interaction;
using interactiontest::Journal;
using Korvani::InteractedObject;
using Strings = std::vector<std::string>;

TEST_F(Interaction, ATapOrAHoldByHowLongTheKeyIsHeld) {
  const struct {
    bool hold;
    float holdDuration;
    float held;  // seconds between press and release
    const char* expected;
  } cases[] = {
      {false, 1, 3, "tap"},                                  // nothing to hold: any press is a tap
      {true, 1, 0.5f, "tap"},                                // let go early
      {true, 1, 1.5f, "hold"},                               // the release after the hold does nothing
      {true, 2.5f, 2.4f, "tap"},                             // the hold time is the object's
      {true, 2.5f, 2.7f, "hold"}, {true, 0, 0.02f, "hold"},  // fires on the press frame
  };
  InteractedObject* previous = nullptr;
  for (const auto& c : cases) {
    // The objects of all the cases write the same two tags, so the journal can't tell which one
    // answered. The earlier one is withdrawn first, and the pointer check below proves that the
    // new one is current.
    if (previous) previous->SetEnabled(false);
    InteractedObject& o = Interactable("o", c.hold, c.holdDuration);
    previous = &o;
    Seconds(0.2f);
    ASSERT_EQ(manager->interactedObject.get(), &o);
    Journal().clear();
    Press();
    Seconds(c.held);
    Release();
    Seconds(0.1f);
    EXPECT_EQ(Journal(), Strings{std::string("o ") + c.expected}) << c.holdDuration << " s held " << c.held;
  }
}

TEST_F(Interaction, TheHoldFiresOnTheFirstFrameWithItsTimeCountedAndTheFillShowsTheWay) {
  // A held frame goes by the time that earlier frames have counted. The four frames of 0.25 s
  // after the press see 0, 0.25, 0.5 and 0.75, all short of 1; the fifth sees 1 and fires. The
  // fill is already full one frame before that, and firing empties it. Steps of 0.25 add up
  // exactly, so no rounding moves the firing frame.
  InteractedObject& o = Interactable("o", true, 1);
  auto& fill = world.CreateObject("Fill").AddComponent<engine::ui::Image>();
  // Set while the registration is still pending; the manager has the image once the object is
  // current.
  o.fillImage = &fill;
  Seconds(0.2f);
  ASSERT_EQ(manager->interactFillImage.get(), &fill);
  Press();
  Seconds(1, 0.25f);  // four frames count 1 s
  EXPECT_TRUE(Journal().empty());
  EXPECT_FLOAT_EQ(fill.fillAmount, 1);
  Seconds(0.25f, 0.25f);
  EXPECT_EQ(Journal(), Strings{"o hold"});
  EXPECT_EQ(fill.fillAmount, 0);
  Seconds(1, 0.25f);  // held on: nothing more
  Release();
  Seconds(0.25f, 0.25f);
  EXPECT_EQ(Journal(), Strings{"o hold"});
}

// The four held frames see 0, 0.25, 0.5 and 0.75 s, so none reaches 0.9, yet 1 s is counted when
// the key comes up. That is too long for a tap, and a hold needs the key still down, so neither
// list runs. A coarse step widens this gap to a whole frame.
TEST_F(Interaction, AReleaseAfterTheHoldTimePassedButBeforeTheHoldFiredGivesNothing) {
  Interactable("o", true, 0.9f);
  Seconds(0.2f);
  Press();
  Seconds(1, 0.25f);  // 1 s counted, past 0.9; the hold would fire on the next held frame
  Release();
  Seconds(0.5f, 0.25f);
  EXPECT_TRUE(Journal().empty());
}

// The count belongs to the press and not to the object. When the hold fires, b has been current
// for only about 0.4 s of its 1 s, so a count started anew for b would leave the journal empty.
// Nothing comes from a, although it stays enabled and has a hold list too.
TEST_F(Interaction, AnObjectThatBecomesCurrentDuringAPressKeepsTheTimeCounted) {
  Interactable("a", true, 1);
  Seconds(0.2f);
  Press();
  Seconds(0.6f);
  InteractedObject& b = Interactable("b", true, 1);
  Seconds(0.12f);
  ASSERT_EQ(manager->interactedObject.get(), &b);
  Seconds(0.4f);  // 1.1 s held in all
  EXPECT_EQ(Journal(), Strings{"b hold"});
}

TEST_F(Interaction, LockingKeepsTheObjectCurrentWithItsPromptHiddenAndUnlockingForgetsIt) {
  InteractedObject& a = Interactable("a", true, 1);
  auto& prompt = world.CreateObject("Prompt");
  auto& holdPrompt = world.CreateObject("Hold Prompt");
  a.interfaceObject = &prompt;
  a.interfaceHold = &holdPrompt;
  Seconds(0.2f);
  manager->LockInteraction(true);
  EXPECT_FALSE(prompt.activeSelf());
  EXPECT_FALSE(holdPrompt.activeSelf());
  // Neither a newer object nor disabling this one moves it.
  InteractedObject& b = Interactable("b", false);
  // Longer than the 0.1 s delay, so b's registration falls due while the lock is on and has to
  // leave a in place.
  Seconds(0.2f);
  a.SetEnabled(false);
  EXPECT_EQ(manager->interactedObject.get(), &a);
  // The key still answers for it.
  Press();
  // Short of a's hold time of 1 s, so the release makes it a tap, although a is disabled by now.
  Seconds(0.1f);
  Release();
  Seconds(0.1f);
  EXPECT_EQ(Journal(), Strings{"a tap"});
  manager->LockInteraction(false);
  EXPECT_TRUE(prompt.activeSelf());
  EXPECT_FALSE(manager->interactedObject);
  EXPECT_EQ(manager->interactionTime, 0);
  // Unlocking leaves nothing current, not even b, which has been enabled all along. Switching b
  // off and on starts a new registration, due 0.1 s later.
  b.SetEnabled(false);
  b.SetEnabled(true);
  Seconds(0.2f);
  EXPECT_EQ(manager->interactedObject.get(), &b);
}

TEST_F(Interaction, TheLatestEnabledIsCurrentAndDisablingAnyClearsIt) {
  InteractedObject& a = Interactable("a", false);
  // Runs three frames, 0.06 s in all, because Seconds rounds up to whole steps. The five frames
  // after them bring it to 0.16 s, past the delay.
  Seconds(0.05f);
  EXPECT_FALSE(manager->interactedObject);  // not before 0.1 s
  Seconds(0.1f);
  EXPECT_EQ(manager->interactedObject.get(), &a);
  InteractedObject& b = Interactable("b", true, 2.5f);
  Seconds(0.2f);
  EXPECT_EQ(manager->interactedObject.get(), &b);
  // The manager takes over the hold time of the object that registers: b's 2.5 instead of the
  // default 1 that a has.
  EXPECT_EQ(manager->interactionTime, 2.5f);
  // a is no longer current and b is still enabled, but the manager is left with no object all the
  // same. Code that disables one interactable must expect the current one to be dropped, whichever
  // it is.
  a.SetEnabled(false);
  EXPECT_FALSE(manager->interactedObject);
}

// Withdrawn before its registration is due, an object must not become current: it could then
// be used from anywhere.
TEST_F(Interaction, AnObjectDisabledWithinItsRegistrationDelayNeverBecomesCurrent) {
  InteractedObject& a = Interactable("a", false);
  Seconds(0.04f);
  a.object().SetActive(false);
  // Runs well past the moment the first registration would have been due. The key press that
  // follows shows that the object can't be used either, beyond merely not being listed as current.
  Seconds(0.3f);
  EXPECT_FALSE(manager->interactedObject);
  Press();
  Seconds(0.04f);
  Release();
  Seconds(0.04f);
  EXPECT_TRUE(Journal().empty());
  a.object().SetActive(true);  // enabled for good, it registers as usual
  Seconds(0.2f);
  EXPECT_EQ(manager->interactedObject.get(), &a);
}

// Taps and holds each keep their own place in the alternation, so the hold between the first two
// taps doesn't disturb them. The steps wait for no frame, so each run completes inside its call
// and the next call already finds the other list chosen. After three taps the second list would be
// next; the first one running after the re-enable shows that the place was reset.
TEST_F(Interaction, SwitchingTapsAndHoldsAlternateAfterEachCompletedRunAndStartOverWhenReEnabled) {
  InteractedObject& o = Interactable("o", true);
  o.interactSwitch = true;
  o.holdSwitch = true;
  Add(o.onHasInteract, "o tap 2");
  Add(o.onHasHold, "o hold 2");
  o.OnInteract();
  o.OnHold();
  o.OnInteract();
  o.OnInteract();
  o.OnHold();
  EXPECT_EQ(Journal(), (Strings{"o tap", "o hold", "o tap 2", "o tap", "o hold 2"}));
  o.SetEnabled(false);
  o.SetEnabled(true);
  Journal().clear();
  o.OnInteract();
  o.OnHold();
  EXPECT_EQ(Journal(), (Strings{"o tap", "o hold"}));
  EXPECT_TRUE(o.interactSwitch && o.holdSwitch && o.hasInteract);  // the options and the flag stay
}

// The list is chosen when a run starts, but the flip and hasInteract come when it ends. Two
// overlapping runs therefore both take the first list, and their two flips cancel out: false,
// true, false. For the same reason repeat = false doesn't stop the second call, as hasInteract is
// still unset then.
TEST_F(Interaction, RunsFlipOnlyWhenTheyCompleteAndAFailedRunFlipsNothing) {
  InteractedObject& o = Interactable("slow", false);
  o.onInteract.instructions.clear();
  Add(o.onInteract, "first", 3);
  Add(o.onHasInteract, "second");
  o.interactSwitch = true;
  o.repeat = false;
  o.OnInteract();
  o.OnInteract();  // the first run is still under way: the same list again
  EXPECT_FALSE(o.hasInteract);
  Seconds(0.1f);
  EXPECT_EQ(Journal(), (Strings{"first", "first"}));
  EXPECT_TRUE(o.hasInteract);
  EXPECT_FALSE(o.switchInteract);  // flipped twice
  o.OnInteract();                  // not repeating: done for good
  o.OnHold();
  Seconds(0.1f);
  EXPECT_EQ(Journal().size(), 2u);

  InteractedObject& f = Interactable("failing", false);
  f.onInteract.instructions.clear();
  // Waits one frame before it throws, so the failure arrives from a later frame and not out of
  // OnInteract itself.
  Add(f.onInteract, "f", 1, true);
  f.interactSwitch = true;
  f.OnInteract();
  Seconds(0.1f);
  EXPECT_FALSE(f.switchInteract);
  EXPECT_FALSE(f.hasInteract);
}

TEST_F(Interaction, ThePromptShowsTranslatedTextsAndTheHintsOfTheMode) {
  const LocaleData pickUp{"Pick up", "Pick up", "Ambil", "Ambil", "Взять", "التقط", "拾取", "Pegar"};
  // Only the third text is "Tahan untuk makan" and the fourth is a dash, so this row pins down
  // which language is read. In the row above, the third and fourth are the same.
  const LocaleData holdToEat{"Hold to eat", "Hold to eat", "Tahan untuk makan", "-", "-", "-", "-", "-"};
  table.localeData.push_back(pickUp);
  table.localeData.push_back(holdToEat);
  auto& owner = world.CreateObject("Item");
  // The texts and hints are set up when the object is enabled, so it stays inactive until its
  // fields and isMobile are filled in. The same off and on is needed further down before the new
  // hold list and mode show.
  owner.SetActive(false);
  auto& o = owner.AddComponent<InteractedObject>();
  Add(o.onInteract, "tap");
  auto& text = world.CreateObject("Text").AddComponent<engine::text::Label>();
  auto& holdText = world.CreateObject("Hold Text").AddComponent<engine::text::Label>();
  auto& holdPrompt = world.CreateObject("Hold Prompt");
  auto& pc = world.CreateObject("Key E");
  auto& mobile = world.CreateObject("Hand");
  auto& picture = mobile.AddComponent<engine::ui::Image>();
  o.info = std::string("Pick up");
  o.infoHold = std::string("Hold to eat");
  o.infoText = &text;
  o.infoHoldText = &holdText;
  o.interfaceHold = &holdPrompt;
  o.infoPC = {&pc};
  o.infoMobile = {&mobile};
  manager->isMobile = true;
  owner.SetActive(true);
  EXPECT_EQ(text.text, "Ambil");
  EXPECT_EQ(holdText.text, "");  // no hold list: no hold text and no hold prompt
  EXPECT_FALSE(holdPrompt.activeSelf());
  EXPECT_TRUE(mobile.activeSelf());
  EXPECT_FALSE(pc.activeSelf());
  EXPECT_TRUE(picture.preserveAspect);
  // Asking for the interface outright must not bring up the hold prompt while there is no hold
  // list.
  o.SetActiveInterface(true);
  EXPECT_FALSE(holdPrompt.activeSelf());

  owner.SetActive(false);
  Add(o.onHold, "hold");
  manager->isMobile = false;
  owner.SetActive(true);
  EXPECT_EQ(holdText.text, "Tahan untuk makan");
  EXPECT_TRUE(holdPrompt.activeSelf());
  EXPECT_FALSE(mobile.activeSelf());
  EXPECT_TRUE(pc.activeSelf());
}

// The object finds the hotspot on its parent, and the frames run first give it time to do so. Its
// interface then switches the component's enabled flag.
TEST_F(Interaction, TheInterfaceSwitchesTheHotspotAbove) {
  auto& parent = world.CreateObject("Stall");
  auto& hotspot = parent.AddComponent<scripting::Hotspot>();
  auto& o = world.CreateObject("Offer", &parent.transform()).AddComponent<InteractedObject>();
  Seconds(0.04f);
  ASSERT_EQ(o.hotspot.get(), &hotspot);
  o.SetActiveInterface(false);
  EXPECT_FALSE(hotspot.enabled());
  o.SetActiveInterface(true);
  EXPECT_TRUE(hotspot.enabled());
}

// Both presses are alike and last 0.1 s; only isSelected differs between them, so the selected
// slot alone accounts for the first one doing nothing.
TEST_F(Interaction, WhileAHotbarSlotIsSelectedTheKeyLeavesTheObjectAlone) {
  auto& hotbar = world.CreateObject("Hotbar");
  auto& inventory = hotbar.AddComponent<Korvani::Inventory>();
  inventory.m_SlotSize = 0;
  auto& slot = world.CreateObject("Slot").AddComponent<Korvani::InventorySlot>();
  Interactable("o", false);
  Seconds(0.2f);
  inventory.m_Slots = {&slot};
  slot.isSelected = true;
  Press();
  Seconds(0.1f);
  Release();
  Seconds(0.1f);
  EXPECT_TRUE(Journal().empty());
  slot.isSelected = false;
  Press();
  Seconds(0.1f);
  Release();
  Seconds(0.1f);
  EXPECT_EQ(Journal(), Strings{"o tap"});
}

TEST_F(Interaction, ThePricePanelShowsTheMoneyTextOfTheItemsCurrencyOnly) {
  manager->object().AddComponent<Korvani::Currency>();
  Korvani::InventoryItem item;
  // Both prices are set, so the currency type alone decides which part shows. 15500 is shortened
  // to "15.50 K", while 12 is written out in full.
  item.m_BuyPriceGold = 15500;
  item.m_BuyPriceDiamond = 12;
  auto& plate = world.CreateObject("Plate");
  auto& reflection = plate.AddComponent<Korvani::InventoryItemReflection>();
  auto& bare = world.CreateObject("Bare");
  auto& owner = world.CreateObject("Offer");
  owner.SetActive(false);
  auto& o = owner.AddComponent<InteractedObject>();
  auto& panel = world.CreateObject("Price");
  panel.SetActive(false);
  auto& gold = world.CreateObject("Gold", &panel.transform());
  auto& goldText = world.CreateObject("Amount", &gold.transform()).AddComponent<engine::text::Label>();
  auto& diamond = world.CreateObject("Diamond", &panel.transform());
  auto& diamondText = world.CreateObject("Amount", &diamond.transform()).AddComponent<engine::text::Label>();
  o.itemInformation = true;
  o.itemDataInterface = &panel;
  o.itemDataGold = &gold;
  o.itemDataDiamond = &diamond;
  // Picks the object whose item is read, then disables and enables the owner, since the panel is
  // filled on enabling.
  const auto show = [&](engine::SceneObject& holder) {
    o.itemReflection = scripting::ObjectField::Pick(&holder);
    owner.SetActive(false);
    owner.SetActive(true);
  };

  // An object without an item shows the panel and leaves both parts as they are.
  show(bare);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(gold.activeSelf() && diamond.activeSelf());
  reflection.item = &item;
  show(plate);
  EXPECT_EQ(goldText.text, "15.50 K");
  EXPECT_TRUE(gold.activeSelf());
  EXPECT_FALSE(diamond.activeSelf());
  item.m_CurrencyType = Korvani::Currency::CurrencyType::Diamond;
  show(plate);
  EXPECT_EQ(diamondText.text, "12");
  EXPECT_FALSE(gold.activeSelf());
  EXPECT_TRUE(diamond.activeSelf());
}

// The task that Run returns is dropped and no frame is run, so the lock has to take effect within
// the call.
TEST_F(Interaction, TheLockNodeLocksAndUnlocksAndWithoutAGameManagerDoesNothing) {
  LockInteraction node;
  node.m_State = true;
  EXPECT_EQ(node.Caption(), "Lock Interaction True");
  (void)node.Run(scripting::Args());
  EXPECT_TRUE(manager->lockInteract);
  node.m_State = false;
  (void)node.Run(scripting::Args());
  EXPECT_FALSE(manager->lockInteract);

  // The node looks for the game manager in the current world, so a world without one is made
  // current for this step. The fixture's own world is put back before this one is destroyed at the
  // end of the test.
  engine::World bare{{.types = &hubtest::Types()}};
  bare.MakeCurrent();
  node.m_State = true;
  EXPECT_NO_THROW((void)node.Run(scripting::Args()));
  world.MakeCurrent();
}

}  // namespace
