// The ads components and nodes against the real kit: the completion rule of a rewarded video
// (lists run only when it was watched to the end, onClosed before onUserRewarded), the node
// that keeps the list of its latest run, and the coin shop's comparison of a balance.

#include "game/nodes/gameplay/ads_nodes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/ads/ads_components.h"
#include "game/economy/currency.h"
#include "game/nodes/general/currency_value.h"
#include "kits/ads/ad_cards.h"
#include "kits/ads/ads_kit.h"
#include "kits/save/data_folder.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/nodes/compare_number.h"
#include "support/note_node.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Note;

class Ads : public testing::Test {
 protected:
  Ads() : previous_(save::DataFolder()) {
    std::string pattern = (fs::temp_directory_path() / "korvani-ads-nodes-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    save::SetDataFolder(folder_);
    world.MakeCurrent();
    Note::Heard().clear();
  }
  ~Ads() override {
    save::SetDataFolder(previous_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // An object whose Actions notes the tag.
  scripting::Actions& List(const std::string& tag) {
    auto& actions = world.CreateObject(tag).AddComponent<scripting::Actions>();
    auto note = std::make_unique<Note>();
    note->tag = tag;
    actions.instructions.instructions.push_back(std::move(note));
    return actions;
  }
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.05f) world.Step(0.05f);
  }
  ads::AdsKit& Kit() { return ads::AdsKit::Of(world); }
  // Ends the video that shows: watched to its end, or closed early by its button.
  void EndVideo(bool watched) {
    ASSERT_NE(Kit().fullScreenCard(), nullptr);
    ASSERT_EQ(Kit().fullScreenCard()->kind, ads::CardKind::Rewarded);
    if (watched) Seconds(5.2f);
    else Kit().fullScreenCard()->Close();
    EXPECT_EQ(Kit().fullScreenCard(), nullptr);
    Seconds(0.1f);
  }

  engine::World world;

 private:
  fs::path folder_, previous_;
};

TEST_F(Ads, TheRewardedComponentRunsItsListsOnlyForAVideoWatchedToTheEnd) {
  const struct {
    bool closedSet, rewardedSet, watched;
    std::vector<std::string> ran;
  } cases[] = {
      {true, true, false, {}},
      {false, true, true, {"rewarded"}},
      {true, true, true, {"closed", "rewarded"}},
      {false, false, true, {}},
  };
  auto& rewarded = world.CreateObject("Button").AddComponent<Korvani::AdsRewarded>();
  scripting::Actions& closed = List("closed");
  scripting::Actions& paid = List("rewarded");
  for (const auto& c : cases) {
    Note::Heard().clear();
    rewarded.onClosed = c.closedSet ? &closed : nullptr;
    rewarded.onUserRewarded = c.rewardedSet ? &paid : nullptr;
    rewarded.ShowRewarded();
    EXPECT_TRUE(Note::Heard().empty());  // nothing before the video ends
    ASSERT_NO_FATAL_FAILURE(EndVideo(c.watched));
    EXPECT_EQ(Note::Heard(), c.ran) << c.closedSet << c.rewardedSet << c.watched;
  }
}

TEST_F(Ads, TheRewardedNodeGoesOnAtOnceAndStartsTheListOfItsLatestRunWhenWatched) {
  scripting::Actions& first = List("first");
  scripting::Actions& second = List("second");
  engine::SceneObject& bare = world.CreateObject("No List");
  ShowRewarded node;
  EXPECT_EQ(node.onClosed.source(), scripting::ObjectField::Source::Pick);  // an empty pick

  node.onClosed = scripting::ObjectField::Pick(&first.object());
  EXPECT_TRUE(node.Run(scripting::Args()).done());  // the list does not wait for the video
  ASSERT_NO_FATAL_FAILURE(EndVideo(false));
  EXPECT_TRUE(Note::Heard().empty());

  // Run again with another object while the first video shows: that video ends unwatched, and
  // the second's completion starts the list found by the latest run.
  auto again = node.Run(scripting::Args());
  node.onClosed = scripting::ObjectField::Pick(&second.object());
  auto latest = node.Run(scripting::Args());
  ASSERT_NO_FATAL_FAILURE(EndVideo(true));
  EXPECT_EQ(Note::Heard(), std::vector<std::string>{"second"});

  // An object without a list, or none at all: the video still shows, and its end runs nothing.
  for (engine::SceneObject* named : {&bare, static_cast<engine::SceneObject*>(nullptr)}) {
    Note::Heard().clear();
    node.onClosed = scripting::ObjectField::Pick(named);
    auto run = node.Run(scripting::Args());
    ASSERT_NO_FATAL_FAILURE(EndVideo(true));
    EXPECT_TRUE(Note::Heard().empty());
  }
}

TEST_F(Ads, TheNodesAndComponentsReachTheKitAndRemovalHidesTheBanner) {
  auto run = InitializeAds().Run(scripting::Args());
  EXPECT_TRUE(Kit().initialised());
  engine::SceneObject& holder = world.CreateObject("Ads");
  auto& banner = holder.AddComponent<Korvani::AdsBanner>();
  auto& interstitial = holder.AddComponent<Korvani::AdsInterstitial>();
  banner.ShowBanner();
  ASSERT_NE(Kit().banner(), nullptr);
  world.Step(0.02f);
  EXPECT_EQ(Kit().banner()->name(), "Ad Banner");
  run = ShowInterstitial().Run(scripting::Args());
  ASSERT_NE(Kit().fullScreenCard(), nullptr);
  EXPECT_EQ(Kit().fullScreenCard()->kind, ads::CardKind::Interstitial);
  Kit().fullScreenCard()->Close();

  run = RemoveAds().Run(scripting::Args());
  EXPECT_TRUE(Kit().adsRemoved());
  EXPECT_EQ(Kit().banner(), nullptr);
  interstitial.ShowInterstitial();
  banner.ShowBanner();
  EXPECT_EQ(Kit().fullScreenCard(), nullptr);
  EXPECT_EQ(Kit().banner(), nullptr);
  // The player's own request for a video still shows one.
  run = ShowRewarded().Run(scripting::Args());
  EXPECT_NE(Kit().fullScreenCard(), nullptr);
}

TEST_F(Ads, TheNodesCatalogueEntriesAndCaptions) {
  const struct {
    const engine::TypeInfo& type;
    std::unique_ptr<scripting::Instruction> node;
    const char *title, *category, *color;
  } cases[] = {
      {InitializeAds::StaticType(), std::make_unique<InitializeAds>(), "Initialize Ads", "Korvani/Initialize Ads",
       "yellow"},
      {ShowInterstitial::StaticType(), std::make_unique<ShowInterstitial>(), "Show Interstitial",
       "Korvani/Show Interstitial", "blue"},
      {ShowRewarded::StaticType(), std::make_unique<ShowRewarded>(), "Show Rewarded", "Korvani/Show Rewarded",
       "yellow"},
      {RemoveAds::StaticType(), std::make_unique<RemoveAds>(), "Remove Ads", "Korvani/Remove Ads", "yellow"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.type.catalogue, nullptr) << c.title;
    EXPECT_EQ(c.type.catalogue->title, c.title);
    EXPECT_EQ(c.type.catalogue->category, c.category);
    EXPECT_EQ(c.type.catalogue->icon, "bird");
    EXPECT_EQ(c.type.catalogue->iconColor, c.color);
    EXPECT_EQ(c.node->Caption(), std::optional<std::string>(c.title));
  }
}

// The coin shop asks whether the diamonds cover a pack before it takes them.
TEST_F(Ads, TheComparisonReadsABalanceThroughItsGetter) {
  auto& wallet = world.CreateObject("Managers").AddComponent<Korvani::Currency>();
  wallet.m_DiamodValue = 5;
  using C = scripting::NumberComparison;
  const struct {
    C comparison;
    double figure;
    bool holds;
  } cases[] = {
      {C::GreaterOrEqual, 5, true}, {C::GreaterOrEqual, 20, false}, {C::Greater, 5, false},
      {C::Less, 20, true},          {C::LessOrEqual, 4, false},     {C::Equal, 5, true},
      {C::NotEqual, 5, false},
  };
  ConditionMathCompareNumbers compare;
  auto getter = std::make_unique<GetValueOfCurrency>();
  getter->m_Type = Korvani::Currency::CurrencyType::Diamond;
  EXPECT_EQ(getter->Caption(), "Diamond Data");
  compare.m_Value = scripting::NumberField::FromGetter(std::move(getter));
  for (const auto& c : cases) {
    compare.m_Comparison = c.comparison;
    compare.m_CompareTo = c.figure;
    EXPECT_EQ(compare.Check(scripting::Args()), c.holds) << compare.Caption().value_or("");
  }
  EXPECT_EQ(compare.Caption(), "Diamond Data != 5");
}

}  // namespace
