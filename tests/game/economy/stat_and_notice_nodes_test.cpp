// The stat and notice nodes, run as a list would run them.

#include <limits>

#include "economy_fixture.h"
#include "game/core/notifications.h"
#include "game/nodes/gameplay/notification_nodes.h"
#include "game/nodes/gameplay/player_data_nodes.h"
#include "kits/scripting/variables.h"

namespace {

using economytest::Economy;

TEST_F(Economy, IncreaseValueTruncatesTheIdAndRaisesThatStat) {
  data->listData = {Level(0, "Level", 0, 100, 1, 5), Level(1, "Service", 0, 100, 1, 5),
                    Level(2, "Driving", 0, 100, 1, 5)};
  world.Step(0.02f);
  struct Case {
    double id, value;
    int raised;
  };
  // Toward zero: 2.9 is stat 2, and -0.5 is stat 0.
  for (const Case& c : {Case{2.9, 10, 2}, Case{-0.5, 4, 0}, Case{1, 2.5, 1}}) {
    const float before = data->GetCurrentValue(c.raised);
    PlayerDataIncreaseValue node;
    node.m_ID = c.id, node.m_Value = c.value;
    (void)node.Run(scripting::Args());
    EXPECT_FLOAT_EQ(data->GetCurrentValue(c.raised), before + static_cast<float>(c.value)) << c.id;
  }
  // An id beyond any whole number, or no number at all, names no stat; an amount that is no
  // finite number is refused before it can spoil the stat that the save file keeps.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{nan, 1, 0}, Case{3e9, 1, 0}, Case{-3e9, 1, 0}, Case{0, nan, 0}, Case{0, 1e300, 0},
                        Case{0, -std::numeric_limits<double>::infinity(), 0}}) {
    const std::vector<float> before = {data->GetCurrentValue(0), data->GetCurrentValue(1), data->GetCurrentValue(2)};
    PlayerDataIncreaseValue node;
    node.m_ID = c.id, node.m_Value = c.value;
    EXPECT_ANY_THROW((void)node.Run(scripting::Args())) << c.id << " " << c.value;
    EXPECT_EQ(before,
              (std::vector<float>{data->GetCurrentValue(0), data->GetCurrentValue(1), data->GetCurrentValue(2)}));
  }
  PlayerDataIncreaseValue shown;
  shown.m_ID = 0, shown.m_Value = 5;
  EXPECT_EQ(shown.Caption(), "Increase Value 0 5");
}

TEST_F(Economy, ShowNotificationReadsItsTextsOnEveryRunAndNeedsNoManager) {
  world.Step(0.02f);
  ManagerShowNewNotification node;
  node.m_Mode = hubtest::Mode::Side;
  node.m_Type = Korvani::GameManager::NotificationType::Good;
  node.m_NotifTitle = std::string("Notifications");
  node.m_NotifString = scripting::TextField::Global("meal");
  world.CreateObject("Variables").AddComponent<scripting::GlobalVariables>().variables = {
      {"meal", std::string("Nasi goreng")}};
  (void)node.Run(scripting::Args());
  ASSERT_EQ(Notices(hubtest::Mode::Side), 1u);
  const auto* notice =
      containers[static_cast<int>(hubtest::Mode::Side)]->GetChild(0)->object().GetComponent<Korvani::Notifications>();
  EXPECT_EQ(notice->notifText->text, "Nasi goreng");
  EXPECT_EQ(node.Caption(), "Show Side Notification");

  world.Destroy(*manager);
  world.Step(0.02f);
  (void)node.Run(scripting::Args());  // nothing to show it: nothing happens
}

}  // namespace
