// Player stats: the level rule, the stat widgets and the keys.

#include "economy_fixture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace {

using economytest::Economy;
using Korvani::PlayerData;

// A gain that brings the value to the maximum or beyond resets it to 0. Below the top level it
// also adds one level and raises the maximum by half: 90 + 25 = 115 reaches 100, so the value
// becomes 0, the maximum 150 and the level 2.
TEST_F(Economy, ReachingTheThresholdRaisesOneLevelAndLosesTheRest) {
  world.Step(0.02f);
  struct Case {
    float value, max;
    int level, maxLevel;
    float gain;
    float valueAfter, maxAfter;
    int levelAfter;
    bool notice;
  };
  const Case cases[] = {
      {90, 100, 1, 5, 25, 0, 150, 2, true},
      {90, 100, 5, 5, 25, 0, 100, 5, false},  // at the top the value still drops
      {60, 100, 1, 5, 40, 0, 150, 2, true},   // exactly the threshold
      {0, 100, 1, 5, 300, 0, 150, 2, true},   // three thresholds: one level
      {5, 100, 1, 5, -10, -5, 100, 1, false},
      {0, 0, 0, 2, 0, 0, 0, 1, true},  // no threshold: every gain levels up
  };
  for (const Case& c : cases) {
    // The whole list is replaced so that no case builds on the one before. The notices do pile up
    // from case to case, which is why their count is taken again before each gain.
    data->listData = {economytest::Economy::Level(0, "Level", c.value, c.max, c.level, c.maxLevel)};
    int events = 0;
    const engine::Connection heard = PlayerData::OnPlayerDataUpdate().Connect([&] { ++events; });
    const std::size_t before = Notices(hubtest::Mode::LevelUp);
    data->IncreaseValue(0, c.gain);
    EXPECT_FLOAT_EQ(data->GetCurrentValue(0), c.valueAfter) << c.value << " + " << c.gain;
    EXPECT_FLOAT_EQ(data->GetMaxValue(0), c.maxAfter);
    EXPECT_EQ(data->GetCurrentLevel(0), c.levelAfter);
    EXPECT_EQ(Notices(hubtest::Mode::LevelUp), before + (c.notice ? 1 : 0));
    EXPECT_EQ(events, 1);
  }
  // Index 0 is the oldest notice, from the first case, whose level went from 1 to 2.
  Korvani::Notifications& last = Notice(hubtest::Mode::LevelUp, 0);
  EXPECT_EQ(last.notifText->text, "Level");
  EXPECT_EQ(last.notifTitle->text, "Level Up !");
  EXPECT_EQ(last.notifLevelText->text, "2");
  // An id without a stat throws instead of being ignored, so callers must pass one that is in the
  // list.
  EXPECT_THROW(data->IncreaseValue(3, 1), std::out_of_range);
}

TEST_F(Economy, ReducingDoesNothingAndRaisesNoEvent) {
  world.Step(0.02f);
  int events = 0;
  const engine::Connection heard = PlayerData::OnPlayerDataUpdate().Connect([&] { ++events; });
  data->ReduceValue(0, 10);
  EXPECT_EQ(events, 0);
  EXPECT_FLOAT_EQ(data->GetCurrentValue(0), 0);
}

TEST_F(Economy, ALevelTextShowsItsLastEnablingAndABarFollowsAtOnce) {
  data->listData = {Level(0, "Level", 0, 100, 2, 5)};
  auto& text = world.CreateObject("Level Text");
  auto& label = text.AddComponent<engine::text::Label>();
  text.AddComponent<Korvani::PlayerDataText>();
  auto& bar = world.CreateObject("Level Bar");
  auto& fill = bar.AddComponent<engine::ui::Image>();
  auto& ui = bar.AddComponent<Korvani::PlayerDataUI>();
  ui.fillImage = &fill;
  world.Step(0.02f);
  EXPECT_EQ(label.text, "2");
  // The bar shows the level out of the highest level, not the value out of its maximum: 2 / 5 =
  // 0.4, and after the gain 3 / 5 = 0.6.
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.4f);
  data->IncreaseValue(0, 100);
  EXPECT_EQ(label.text, "2");  // not redrawn on changes
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.6f);
  text.SetActive(false);
  text.SetActive(true);
  EXPECT_EQ(label.text, "3");
  // A bar of a stat with no maximum is empty.
  data->listData[0].maxLevel = 0;
  // The list was changed directly, so the bar has to be told. With a highest level of 0 there is
  // nothing to divide by, and the fill is 0.
  data->UpdateData();
  EXPECT_FLOAT_EQ(fill.fillAmount, 0);
}

TEST_F(Economy, StatsTheirAttributesAndTheNameComeBackFromTheirKeys) {
  save::SaveStore& store = save::SaveStore::Of(world);
  store.Save("maxLevel1", 3);
  store.Save("energy", 75.0);
  store.Save("PlayerName", std::string("Dewi"));
  // The scene gives stat 1 a highest level of 10 while the save says 3, so the two sources can be
  // told apart after loading.
  data->listData = {Level(0, "Level", 0, 100, 0, 5), Level(1, "Cooking", 4, 20, 1, 10),
                    Level(2, "Driving", 0, 50, 0, 5)};
  data->playerAttribute = {"energy"};
  // Disabled before it loaded: the saved maxLevel1 must survive.
  data->SetEnabled(false);
  EXPECT_EQ(store.Load<int>("maxLevel1"), 3);
  EXPECT_FALSE(store.Has("currentValue0"));
  data->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_EQ(data->GetMaxLevel(1), 3);  // the save wins over the scene
  EXPECT_FLOAT_EQ(data->GetCurrentValue(1), 4);
  // The fixture starts energy at 50, so 75 can have come only from the key, which is the
  // attribute's own name.
  EXPECT_FLOAT_EQ(stats->Get("energy"), 75);
  EXPECT_EQ(data->playerName, "Dewi");
  data->IncreaseValue(2, 10);
  stats->Set("energy", 20);
  data->SetEnabled(false);
  // Each stat has four keys, made of the field's name and the stat's id, such as currentValue2.
  // All twelve must appear, including those of stats that had nothing saved before.
  for (const char* key : {"currentValue", "maxValue", "currentLevel", "maxLevel"})
    for (int id = 0; id < 3; ++id) EXPECT_TRUE(store.Has(key + std::to_string(id))) << key << id;
  EXPECT_EQ(store.Load<float>("currentValue2"), 10);
  EXPECT_EQ(store.Load<int>("maxLevel1"), 3);
  EXPECT_EQ(store.Load<double>("energy"), 20);
  EXPECT_EQ(store.Load<std::string>("PlayerName"), "Dewi");
}

}  // namespace
