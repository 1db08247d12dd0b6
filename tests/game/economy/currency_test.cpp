// The wallet: money texts, adding and taking, its labels and its keys.

#include <cmath>
#include <limits>

#include "economy_fixture.h"
#include "engine/base/number_text.h"
#include "engine/text/label.h"

namespace {

using economytest::Economy;
using Korvani::Currency;
using Money = Currency::CurrencyType;

// An amount of 10,000 or more is divided by 1,000 until it falls below 10,000, and each division
// moves one suffix on: 1e16 takes five and gives "10 aa". A whole result gets thousands
// separators, while a fraction gets two decimals and no separators, hence "9,999" but "1234.50".
TEST(MoneyText, WorkedAmountsComeOutToTheLetter) {
  const Currency wallet;
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {9999, "9,999"},
      {1234.5, "1234.50"},
      {10000, "10 K"},
      {15500, "15.50 K"},
      {9999999, "10000.00 K"},  // below the threshold after one division; the rounding carries
      {10000000, "10 M"},
      {123456789, "123.46 M"},
      {-25000, "-25,000"},  // never scaled
      {12000000000, "12 B"},
      {1000000000000, "1,000 B"},
      {1e15, "1,000 T"},
      {1e16, "10 aa"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(wallet.GetValue(amount), text) << amount;
  // Far up the divisions no longer come out whole; the suffix still counts them.
  EXPECT_TRUE(wallet.GetValue(2e91).ends_with(" az"));
  // With "aa" as the fifth suffix, "az" is the thirtieth: 2e91 over 1e90 is about 20. This amount
  // takes one division more, which moves the first letter on to "ba".
  EXPECT_TRUE(wallet.GetValue(2e94).ends_with(" ba"));
}

TEST(MoneyText, AnAmountPastTheTableStopsAtItsLastSuffix) {
  const Currency wallet;
  // "bz" is suffix 56, so the divisor is 1e168 and about 20 remains. The decimals show because
  // repeated division in binary floating point does not land exactly on 20.
  EXPECT_EQ(wallet.GetValue(2e169), "20.00 bz");
  // Still at the threshold after 56 divisions: no further one, no suffix beyond the table.
  EXPECT_TRUE(wallet.GetValue(1e180).starts_with("1000000000000")) << wallet.GetValue(1e180);
  EXPECT_TRUE(wallet.GetValue(1e180).ends_with(" bz"));
  // Infinity divided by 1,000 is still infinity, so the amount can never fall below the threshold.
  // The end of the suffix table is what stops the divisions.
  const std::string infinite = wallet.GetValue(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(infinite.ends_with(" bz")) << infinite;
}

TEST_F(Economy, AddingAndTakingMoveTheBalanceTheTotalsAndTheFirstStat) {
  world.Step(0.02f);
  int events = 0;
  const engine::Connection heard = Currency::OnCurrencyUpdate().Connect([&] { ++events; });
  wallet->AddMoney(Money::Diamond, 5, false);
  EXPECT_EQ(wallet->m_DiamodValue, 5);
  EXPECT_EQ(wallet->totalIncome, 5);
  // The first stat gains a tenth of the money added, here 5 / 10 = 0.5.
  EXPECT_FLOAT_EQ(data->GetCurrentValue(0), 0.5f);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Notices(hubtest::Mode::Side), 0u);

  // Writing the field directly passes by the totals and the event, so the checks below count the
  // calls alone.
  wallet->m_GoldValue = 200;
  wallet->ReduceMoney(Money::Gold, 500, false);
  EXPECT_EQ(wallet->GetData(Money::Gold), -300);  // no comparison
  EXPECT_EQ(wallet->GetString(Money::Gold), "-300");
  EXPECT_EQ(wallet->totalExpense, 500);
  EXPECT_FLOAT_EQ(data->GetCurrentValue(0), 0.5f);  // taking changes no stat
  EXPECT_EQ(events, 2);

  // An unknown currency moves only the totals, and the event still comes.
  wallet->AddMoney(static_cast<Money>(5), 10, false);
  EXPECT_EQ(wallet->m_GoldValue, -300);
  EXPECT_EQ(wallet->m_DiamodValue, 5);
  EXPECT_EQ(wallet->totalIncome, 15);
  EXPECT_EQ(wallet->GetData(static_cast<Money>(5)), 0);
  EXPECT_EQ(wallet->GetString(static_cast<Money>(5)), "");
  EXPECT_EQ(events, 3);
}

TEST_F(Economy, ANoticeSaysWhatWasAddedOrUsed) {
  world.Step(0.02f);
  // This gain also raises the level stat by 1,550, past its maximum of 100. The level-up notice
  // goes to another container, so the count of side notices stays at two.
  wallet->AddMoney(Money::Gold, 15500, true);
  wallet->ReduceMoney(Money::Gold, 2500, true);
  ASSERT_EQ(Notices(hubtest::Mode::Side), 2u);
  // The amount is written as GetValue writes it: 15500 is scaled, while the 2500 below stays under
  // 10,000 and keeps its full digits.
  EXPECT_EQ(Notice(hubtest::Mode::Side, 0).notifText->text, "Added 15.50 K");
  EXPECT_EQ(Notice(hubtest::Mode::Side, 0).notifTitle->text, "Pemberitahuan");
  EXPECT_EQ(Notice(hubtest::Mode::Side, 0).otherNotifImage[0]->color, manager->colorGood);
  EXPECT_EQ(Notice(hubtest::Mode::Side, 1).notifText->text, "Used 2,500");
  EXPECT_EQ(Notice(hubtest::Mode::Side, 1).otherNotifImage[0]->color, manager->colorAlert);
}

TEST_F(Economy, AGainOfAThousandGoldRaisesTheLevelStatByAHundredAndCanLevelUp) {
  world.Step(0.02f);
  wallet->AddMoney(Money::Gold, 1000, true);
  EXPECT_FLOAT_EQ(data->GetCurrentValue(0), 0);  // 100 of 100: a level
  EXPECT_EQ(data->GetCurrentLevel(0), 1);
  // The money notice, then the level-up notice.
  EXPECT_EQ(Notices(hubtest::Mode::Side), 1u);
  EXPECT_EQ(Notices(hubtest::Mode::LevelUp), 1u);
}

TEST_F(Economy, LabelsRedrawOnEveryChangeOnlyWhileEnabled) {
  // Returns the label rather than the CurrencyText, because the drawn text is what the test
  // compares.
  auto label = [&](const char* name, Korvani::CurrencyText::TextType type) {
    auto& o = world.CreateObject(name);
    auto& l = o.AddComponent<engine::text::Label>();
    o.AddComponent<Korvani::CurrencyText>().currencyType = type;
    return &l;
  };
  using Kind = Korvani::CurrencyText::TextType;
  engine::text::Label* gold = label("Gold", Kind::Gold);
  engine::text::Label* again = label("Gold Again", Kind::Gold);
  engine::text::Label* income = label("Income", Kind::TotalIncome);
  world.Step(0.02f);
  EXPECT_EQ(gold->text, "0");
  wallet->AddMoney(Money::Gold, 12000, false);
  EXPECT_EQ(gold->text, "12 K");
  EXPECT_EQ(again->text, "12 K");
  EXPECT_EQ(income->text, "12 K");
  // While its object is inactive this label misses the change and keeps "12 K". Switching it on
  // again redraws it at once, with no frame in between.
  again->object().SetActive(false);
  wallet->ReduceMoney(Money::Gold, 2000, false);
  EXPECT_EQ(gold->text, "10 K");
  EXPECT_EQ(again->text, "12 K");
  again->object().SetActive(true);
  EXPECT_EQ(again->text, "10 K");
}

TEST_F(Economy, TheFiveValuesComeBackAndAWalletThatNeverLoadedWritesNothing) {
  save::SaveStore& store = save::SaveStore::Of(world);
  store.Save("m_GoldValue", 250.0);
  store.Save("totalIncome", 900.0);
  // Disabled before its start: it never loaded, so its zeros must not replace the player's.
  wallet->SetEnabled(false);
  EXPECT_EQ(store.Load<double>("m_GoldValue"), 250);
  EXPECT_FALSE(store.Has("m_DiamodValue"));
  // Enabling alone is not relied on to load: the frame after it lets the wallet start and read its
  // keys.
  wallet->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_EQ(wallet->m_GoldValue, 250);
  EXPECT_EQ(wallet->totalIncome, 900);
  EXPECT_EQ(wallet->averageIncome, 0);  // absent: left at its default
  wallet->AddMoney(Money::Diamond, 3, false);
  // Disabling a wallet that has loaded writes its values, even the averageIncome of 0 that had no
  // key before. Income counts both currencies together, so 900 and 3 diamonds give 903.
  wallet->SetEnabled(false);
  EXPECT_EQ(store.Load<double>("m_DiamodValue"), 3);
  EXPECT_EQ(store.Load<double>("totalIncome"), 903);
  EXPECT_EQ(store.Load<double>("averageIncome"), 0);
}

}  // namespace
