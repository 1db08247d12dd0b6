// The interface nodes: fades, screens, panels, sounds, mouse and notices through the game
// manager, guarded or direct, and their captions.

#include "game/nodes/gameplay/interface_nodes.h"

#include <stdexcept>

#include "../../core/hub_fixture.h"
#include "engine/ui/canvas.h"
#include "game/nodes/gameplay/notification_nodes.h"

namespace {

using hubtest::GameManager;
using hubtest::Hub;
using FadeType = GameManager::FadeType;
using Panel = GameManager::UIPanel;

// Runs the node with empty Args, so it has no object of its own, and drops the returned run at the
// closing brace. What a test sees in later frames is therefore work the manager carries on after
// the run itself is gone.
void RunNode(scripting::Instruction& node) { auto run = node.Run(scripting::Args()); }

// Adds to the hub the two canvas groups that the fades write to, one for the whole screen and one
// for the gameplay HUD.
class InterfaceNodes : public Hub {
 protected:
  void SetUp() override {
    // This override replaces the base set-up, so it has to call it for the hub's own preparation
    // to happen.
    Hub::SetUp();
    manager->fadeCanvas = &world.CreateObject("Fade").AddComponent<engine::ui::CanvasGroup>();
    manager->fadeGameplay = &world.CreateObject("HudFade").AddComponent<engine::ui::CanvasGroup>();
    // Half-way is neither end of a fade, so a test can tell a HUD that was faded from one that was
    // left alone.
    manager->fadeGameplay->alpha = 0.5f;
    Frames(1);
  }
  float Alpha() const { return manager->fadeCanvas->alpha; }
};

TEST_F(InterfaceNodes, TheFadeNodePassesItsSettingsToTheMatchingFade) {
  // No frame is stepped before the check, so an idle fade has to put the alpha at 1 within the run
  // itself.
  ManagerFadingSystem idle;  // the defaults: FadeIdle
  RunNode(idle);
  EXPECT_FLOAT_EQ(Alpha(), 1);

  // A frame is 0.02 s. After 45 frames the 1 s fade is 0.9 s in, so the alpha is near 0.9, which
  // also shows that it began again from 0 and not from the 1 left by the idle fade. Six more
  // frames make 1.02 s, past the end.
  ManagerFadingSystem in;
  in.m_FadeType = FadeType::FadeIn;  // the default duration -1 is the manager's 1 s
  RunNode(in);
  Frames(45);
  EXPECT_GT(Alpha(), 0.85f);
  EXPECT_LT(Alpha(), 0.95f);
  Frames(6);
  EXPECT_FLOAT_EQ(Alpha(), 1);

  // Delay first, duration second: in over 0.2 s, full for 0.6 s, out over 0.2 s.
  ManagerFadingSystem inThenOut;
  inThenOut.m_FadeType = FadeType::FadeInThenFadeOut;
  inThenOut.m_Delay = 0.6f;
  inThenOut.m_Duration = 0.2f;
  RunNode(inThenOut);
  // Ten frames are 0.2 s, just the length of the fade in.
  Frames(10);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Frames(25);  // 0.7 s in
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // 55 frames make 1.1 s, and the whole course takes 0.2 + 0.6 + 0.2 = 1.0 s, so the fade out is
  // over.
  Frames(20);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(InterfaceNodes, ThePanelFadeServesTheGameplayHudAndHasNoInThenOut) {
  // The panel is not set here, and its default is UIGameplay, so this fades the HUD's group.
  // Eleven frames are 0.22 s, just past the 0.2 s asked for.
  ManagerUIFadingSystem out;
  out.m_FadeType = FadeType::FadeOut;
  out.m_Duration = 0.2f;
  RunNode(out);
  Frames(11);
  EXPECT_FLOAT_EQ(manager->fadeGameplay->alpha, 0);

  // An idle fade aimed at another panel must leave the HUD's group at the 0 that the fade out gave
  // it.
  ManagerUIFadingSystem other;
  other.m_UIPanel = Panel::UIMerchant;
  other.m_FadeType = FadeType::FadeIdle;
  RunNode(other);
  Frames(1);
  EXPECT_FLOAT_EQ(manager->fadeGameplay->alpha, 0);
}

TEST_F(InterfaceNodes, ScreensPanelsAndTheMouseGoThroughTheManager) {
  // Pointers to members let one loop fill the seven fields. The objects share a name, so a panel
  // is told from another by the field that holds it.
  for (auto field :
       {&GameManager::uIGameplay, &GameManager::uISetting, &GameManager::uIMerchant, &GameManager::uILowongan,
        &GameManager::uICoinShop, &GameManager::uITaskJournal, &GameManager::panelInventory})
    manager->*field = &world.CreateObject("Panel");
  manager->uIMerchant->SetActive(false);
  manager->uILowongan->SetActive(false);

  ManagerOpenSettings settings;
  settings.m_State = true;
  RunNode(settings);
  // Opening the settings also hides the HUD, which the closing of the coin shop below brings back.
  EXPECT_TRUE(manager->uISetting->activeSelf());
  EXPECT_FALSE(manager->uIGameplay->activeSelf());
  ManagerOpenCoinShop coins;  // false closes, showing the HUD
  RunNode(coins);
  EXPECT_FALSE(manager->uICoinShop->activeSelf());
  EXPECT_TRUE(manager->uIGameplay->activeSelf());
  ManagerOpenJournal journal;
  journal.m_State = true;
  RunNode(journal);
  EXPECT_TRUE(manager->uITaskJournal->activeSelf());

  // m_Active stays at its default, false, so running this node hides the panel.
  ManagerSetActiveUI hotbar;
  hotbar.m_UIPanel = Panel::PanelInventory;
  RunNode(hotbar);
  EXPECT_FALSE(manager->panelInventory->activeSelf());

  // Touch mode has to stay on whichever state the mouse is given.
  for (bool state : {true, false}) {
    ManagerSetMouseState mouse;
    mouse.m_State = state;
    RunNode(mouse);
    EXPECT_TRUE(manager->isMobile);
  }
}

TEST_F(InterfaceNodes, ThePlainNoticeShowsItsTextsTranslated) {
  ManagerShowNotification notice;
  notice.m_Type = GameManager::NotificationType::Good;
  notice.m_Mode = GameManager::NotificationMode::Side;
  // This is the text before translation; the notice shows what the language table gives for it.
  notice.m_NotifString = "Good Notif Test";
  RunNode(notice);
  Korvani::Notifications& shown = Notice(GameManager::NotificationMode::Side, 0);
  EXPECT_EQ(shown.notifText->text, "Uji baik");
  EXPECT_EQ(shown.notifTitle->text, "Pemberitahuan");  // an empty title is "Notifications"
}

// A bare world without the hub, so no GameManager exists for the nodes to find.
TEST(InterfaceNodesAlone, GuardedNodesDoNothingWithoutAManagerAndDirectOnesFail) {
  engine::World world{{.types = &hubtest::Types()}};
  world.MakeCurrent();
  ManagerOpenSettings settings;
  ManagerOpenCoinShop coins;
  ManagerOpenJournal journal;
  ManagerPlaySFX sound;
  ManagerSetMouseState mouse;
  ManagerShowNotification notice;
  ManagerUIFadingSystem inThenOut;
  inThenOut.m_FadeType = FadeType::FadeInThenFadeOut;  // never asks for the manager
  for (scripting::Instruction* node :
       std::initializer_list<scripting::Instruction*>{&settings, &coins, &journal, &sound, &mouse, &notice, &inThenOut})
    EXPECT_NO_THROW(RunNode(*node));
  ManagerFadingSystem fade;
  // The same type as inThenOut above but with its default fade type, which does ask for the
  // manager. The chosen fade decides whether this node fails.
  ManagerUIFadingSystem panelFade;
  ManagerSetActiveUI panel;
  for (scripting::Instruction* node : std::initializer_list<scripting::Instruction*>{&fade, &panelFade, &panel}) {
    try {
      RunNode(*node);
      // ADD_FAILURE does not return from the test, so the remaining nodes are still tried after
      // one that ran through.
      ADD_FAILURE() << "ran without a manager";
    } catch (const std::exception& e) {
      // The text is made a std::string because EXPECT_EQ on two C strings would compare their
      // addresses.
      EXPECT_EQ(std::string(e.what()), "The singleton reference to a GameManager does not found!");
    }
  }
}

TEST(InterfaceNodeCaptions, NameTheirSettings) {
  ManagerSetActiveUI panel;
  panel.m_UIPanel = Panel::PanelInventory;
  panel.m_Active = true;
  // The leading space is part of the caption, and the flag is written as True or False with a
  // capital.
  EXPECT_EQ(panel.Caption(), " PanelInventory Active = True");
  ManagerUIFadingSystem panelFade;
  panelFade.m_FadeType = FadeType::FadeOut;
  EXPECT_EQ(panelFade.Caption(), "FadeOut UIGameplay");
  ManagerFadingSystem fade;
  fade.m_FadeType = FadeType::FadeInThenFadeOut;
  EXPECT_EQ(fade.Caption(), "FadeInThenFadeOut");
  ManagerOpenSettings settings;
  // Nothing is set on this node, so the caption shows the default state, the one that closes.
  EXPECT_EQ(settings.Caption(), "Open Settings False");
  ManagerPlaySFX sound;
  EXPECT_EQ(sound.Caption(), "Play Button Audio");
  ManagerSetMouseState mouse;
  mouse.m_State = true;
  EXPECT_EQ(mouse.Caption(), "Set mouse to True");
  ManagerShowNotification notice;
  notice.m_Mode = GameManager::NotificationMode::LevelUp;
  EXPECT_EQ(notice.Caption(), "Show LevelUp Notification");
}

}  // namespace
