// The job a shop offers: counting the player's working days and paying the salary under the
// shop's system. Every payment is gold and raises the stats of levelIncrement by a tenth.

#include "engine/base/number_text.h"
#include "engine/base/rounding.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"

namespace Korvani {

namespace {
using System = Shop::SallarySytem;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerMonth = 30;
}  // namespace

void Shop::OnDayChange() {
  if (!isWorkHere) return;
  ++dayWork;
  ++dayCountForWeek;
  ++dayCountForMonth;
  PayDailySallary();
  if (dayCountForWeek >= kDaysPerWeek) {
    dayCountForWeek = 0;
    ++weekWork;
    PayWeeklySallary();
  }
  if (dayCountForMonth >= kDaysPerMonth) {
    dayCountForMonth = 0;
    ++monthWork;
    PayMonthlySallary();
  }
}

void Shop::PayAmount(double amount) {
  Currency::Instance().AddMoney(Currency::CurrencyType::Gold, amount, true);
  IncreaseLevelBySallary(amount);
}

// One rule for the three periods: the fixed rate under its own system, the orders' total
// (paid even at 0) under its FromTotalItem twin.
void Shop::PayPeriod(SallarySytem fixed, SallarySytem fromTotal) {
  if (sallarySytem == fixed) {
    PayAmount(sallary);
  } else if (sallarySytem == fromTotal) {
    PayAmount(totalGoldSallary);
    totalGoldSallary = 0;
  }
}

void Shop::PayDailySallary() { PayPeriod(System::PaidDaily, System::PaidPerDayFromTotalItem); }
void Shop::PayWeeklySallary() { PayPeriod(System::PaidWeekly, System::PaidPerWeekFromTotalItem); }
void Shop::PayMonthlySallary() { PayPeriod(System::PaidMonthly, System::PaidPerMonthFromTotalItem); }

void Shop::PayAndCalculateSallary() {
  switch (sallarySytem) {
    case System::PaidPerItem: return PayAmount(sallaryPerItem);
    case System::PaidPerDayFromTotalItem:
    case System::PaidPerWeekFromTotalItem:
    case System::PaidPerMonthFromTotalItem: totalGoldSallary += sallaryPerItem; return;
    default: return;
  }
}

void Shop::IncreaseLevelBySallary(double val) {
  if (levelIncrement.empty()) return;
  PlayerData& data = PlayerData::Instance();
  const float gain = static_cast<float>(val) * 0.1f;  // single precision, as the stats are
  for (const DataSelector& stat : levelIncrement) data.IncreaseValue(stat.data.id, gain);
}

void Shop::OnSallarySystemChange() {
  const int system = static_cast<int>(sallarySytem);
  isPaidPerItem = system >= 0 && system <= 3;
  isPaidFromTotalItem = system >= 4 && system <= 6;
  isPaidPerMeter = system == 7;
}

void Shop::ResetWork() {
  isWorkHere = false;
  weekWork = monthWork = dayWork = 0;
}

namespace {
// The rate of the shop's system; false for a value outside the enumeration.
bool RateOf(const Shop& shop, double& rate) {
  switch (shop.sallarySytem) {
    case System::PaidPerItem:
    case System::PaidPerDayFromTotalItem:
    case System::PaidPerWeekFromTotalItem:
    case System::PaidPerMonthFromTotalItem: rate = shop.sallaryPerItem; return true;
    case System::PaidDaily:
    case System::PaidWeekly:
    case System::PaidMonthly: rate = shop.sallary; return true;
    case System::PaidPerMeter: rate = shop.sallaryPerMeter; return true;
  }
  return false;
}
}  // namespace

double Shop::GetSallary() const {
  double rate = 0;
  return RateOf(*this, rate) ? engine::RoundHalfEven(rate) : 0;
}

std::string Shop::GetSallaryString() const {
  double rate = 0;
  if (!RateOf(*this, rate)) return {};
  const auto names = EnumMembers(sallarySytem);
  return engine::FormatGeneral(rate) + " " + std::string(names[static_cast<std::size_t>(sallarySytem)]);
}

}  // namespace Korvani
