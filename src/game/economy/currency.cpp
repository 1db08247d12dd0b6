/*
 * Keeps the player's two balances and the running totals, and tells the labels when they change.
 * AddMoney and ReduceMoney change a balance, optionally raise a notice, update the totals, play a
 * sound and finally emit the update signal; SetData only sets and emits. Each enabled CurrencyText
 * listens to that signal and rewrites its labels from the current values. Values are loaded at
 * start and saved on disable and destroy, but not before a load has taken place.
 */
#include "game/economy/currency.h"

#include <array>
#include <cmath>

#include "engine/base/number_text.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/core/translation.h"
#include "game/economy/player_data.h"
#include "kits/save/save_store.h"

namespace {
// The notice's first word in the player's language: the notice as a whole, with its amount,
// matches no row of the table.
std::string Word(const std::string& word) { return Translation::Instance().GetTranslationText(word); }
}  // namespace

namespace Korvani {

namespace {

// The suffix of each number of divisions by 1000: "", " K", " M", " B", " T", then " aa" to
// " az" and " ba" to " bz".
constexpr int kSuffixCount = 57;
// Built once on first use. The loop fills entries 5 to 56: i = 0 gives " aa", i = 25 " az", i = 26
// " ba" and i = 51 " bz", so five fixed entries and 52 pairs make up kSuffixCount.
const std::array<std::string, kSuffixCount>& Suffixes() {
  static const std::array<std::string, kSuffixCount> table = [] {
    std::array<std::string, kSuffixCount> t{"", " K", " M", " B", " T"};
    for (int i = 0; i < 52; ++i)
      t[5 + i] = std::string(" ") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
    return t;
  }();
  return table;
}

// "N0" or "F2": grouped or plain, with the digits' count of decimals; anything else is the
// general format.
std::string FormatStandard(double value, const std::string& format) {
  // The digits after the letter are the decimals: "F2" gives 2, and a lone "N" gives 0.
  const int decimals = format.size() > 1 ? std::atoi(format.c_str() + 1) : 0;
  if (!format.empty() && (format[0] == 'N' || format[0] == 'n')) return engine::FormatGrouped(value, decimals);
  if (!format.empty() && (format[0] == 'F' || format[0] == 'f')) return engine::FormatFixed(value, decimals);
  return engine::FormatGeneral(value);
}

// Ties a save key to a member, so LoadData and SaveData run over one list and cannot drift apart.
// Renaming a key cuts players off from the value stored under the old one.
struct SavedValue {
  const char* key;
  double Currency::*value;
};
// In the order they are read and written.
constexpr SavedValue kSaved[] = {{"m_GoldValue", &Currency::m_GoldValue},
                                 {"m_DiamodValue", &Currency::m_DiamodValue},
                                 {"averageIncome", &Currency::averageIncome},
                                 {"totalIncome", &Currency::totalIncome},
                                 {"totalExpense", &Currency::totalExpense}};

}  // namespace

void Currency::Describe(engine::TypeBuilder<Currency>& type) {
  type.Operation("UpdateCurrency", &Currency::UpdateCurrency)
      .Operation("PlayAudioCurrency", &Currency::PlayAudioCurrency)
      .Operation("LoadData", &Currency::LoadData)
      .Operation("SaveData", &Currency::SaveData);
}

Currency::CurrencyUpdateHandler& Currency::OnCurrencyUpdate() {
  // The signal belongs to the world and not to the component, so a label can connect without
  // holding a Currency.
  return engine::World::Current().Statics<CurrencyUpdateHandler>();
}

void Currency::OnStart() { LoadData(); }
// Both steps save, so values changed after a disable are still written at destruction.
void Currency::OnDisable() { SaveData(); }
void Currency::OnDestroy() { SaveData(); }

// With a threshold of 1000, 1500000 is divided twice to 1.5 and takes index 2, " M". The format is
// chosen after dividing: 2000 becomes 2, which is whole and uses format A, while 1.5 uses format
// B.
std::string Currency::GetValue(double Value) const {
  int index = 0;
  // The last suffix is the last step: an amount still above the threshold there keeps " bz".
  while (index < kSuffixCount - 1 && Value >= m_MoneyFormatting) {
    Value = Value / 100 / 10;
    ++index;
  }
  const bool whole = Value == std::floor(Value);
  return FormatStandard(Value, whole ? m_MoneyStringFormatA : m_MoneyStringFormatB) + Suffixes()[index];
}

std::string Currency::GetString(CurrencyType _type) const {
  switch (_type) {
    case CurrencyType::Gold: return GetValue(m_GoldValue);
    case CurrencyType::Diamond: return GetValue(m_DiamodValue);
  }
  return {};
}

double Currency::GetData(CurrencyType _type) const {
  switch (_type) {
    case CurrencyType::Gold: return m_GoldValue;
    case CurrencyType::Diamond: return m_DiamodValue;
  }
  return 0;
}

// Sets the balance without touching the totals, the player's level or the sound, and still
// refreshes the labels.
void Currency::SetData(CurrencyType _type, double _val) {
  if (_type == CurrencyType::Gold) m_GoldValue = _val;
  else if (_type == CurrencyType::Diamond) m_DiamodValue = _val;
  UpdateCurrency();
}

void Currency::AddMoney(CurrencyType _type, double _val, bool _showNotif) {
  if (_type == CurrencyType::Gold) m_GoldValue += _val;
  else if (_type == CurrencyType::Diamond) m_DiamodValue += _val;
  // The balance has already changed here, but the notice shows the amount gained and not the new
  // balance.
  if (_showNotif)
    GameManager::Instance().ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::Side,
                                             Word(notifAdded) + " " + GetValue(_val), notice_text::kNotifications,
                                             nullptr, 0);
  // Both currencies count towards the same total and the same level gain.
  totalIncome += _val;
  IncreasePlayerLevel(_val);
  PlayAudioCurrency();
  // Comes last, so that labels showing the total income read the new figure too.
  UpdateCurrency();
}

void Currency::ReduceMoney(CurrencyType _type, double _val, bool _showNotif) {
  if (_type == CurrencyType::Gold) m_GoldValue -= _val;
  else if (_type == CurrencyType::Diamond) m_DiamodValue -= _val;
  // The game manager is demanded only for a notice; with _showNotif false a payment also works in
  // a scene without one, since the sound checks for it first.
  if (_showNotif)
    GameManager::Instance().ShowNotification(GameManager::NotificationType::Alert, GameManager::NotificationMode::Side,
                                             Word(notifUsed) + " " + GetValue(_val), notice_text::kNotifications,
                                             nullptr, 0);
  totalExpense += _val;
  PlayAudioCurrency();
  UpdateCurrency();
}

void Currency::UpdateCurrency() { OnCurrencyUpdate().Emit(); }
void Currency::UpdateCurrencyRuntime() { UpdateCurrency(); }

// A tenth of the gain, in single precision as the stat is.
void Currency::IncreasePlayerLevel(double val) {
  // A gain of 250 adds 25 to the stat at index 0.
  PlayerData::Instance().IncreaseValue(0, static_cast<float>(val) * 0.1f);
}

void Currency::PlayAudioCurrency() {
  // The pick comes first, so the random sequence is the same with or without a game manager.
  const int index = world().random().Range(0, static_cast<int>(audioCurrency.size()));
  // The index drawn from an empty list is never used, because this return comes before the access.
  if (!GameManager::HasReference() || audioCurrency.empty()) return;  // no clip: no sound
  GameManager::Instance().PlaySFX(audioCurrency[index].get());
}

void Currency::LoadData() {
  save::SaveStore& store = save::SaveStore::Of(world());
  for (const SavedValue& s : kSaved) store.TryLoad(s.key, this->*s.value);
  // From here on SaveData may write. The update that follows corrects labels that were enabled
  // before the load and still show the initial values.
  loaded_ = true;
  UpdateCurrency();
}

void Currency::SaveData() {
  // A component disabled before its start has only its initial values, and saving those would
  // overwrite the player's stored money.
  if (!loaded_) return;
  save::SaveStore& store = save::SaveStore::Of(world());
  for (const SavedValue& s : kSaved) store.Save(s.key, this->*s.value);
}

// The label ------------------------------------------------------------------------------------

void CurrencyText::OnCreate() { currency = &Currency::Instance(); }

// Shows the current value first, since the signal tells only of later changes and would leave the
// label stale until the next one.
void CurrencyText::OnEnable() {
  InitComponents();
  update_ = Currency::OnCurrencyUpdate().Connect([this] { InitComponents(); });
}

// The connected function holds this object's pointer, so it must not stay connected once the label
// is disabled.
void CurrencyText::OnDisable() { update_.Disconnect(); }

void CurrencyText::InitComponents() {
  // Looked up again on every update, so a label replaced on the object is picked up.
  uiRichText = GetComponent<engine::text::Label>();
  SetCurrencyData();
}

void CurrencyText::SetCurrencyData() {
  if (!currency) currency = &Currency::Instance();
  std::string text;
  switch (currencyType) {
    case TextType::Gold: text = currency->GetString(Currency::CurrencyType::Gold); break;
    case TextType::Diamond: text = currency->GetString(Currency::CurrencyType::Diamond); break;
    case TextType::TotalIncome: text = currency->GetValue(currency->totalIncome); break;
    case TextType::TotalExpense: text = currency->GetValue(currency->totalExpense); break;
  }
  // The text goes to whichever of the three targets are set.
  for (const auto* label : {&uiRichText, &worldRichText, &textUI})
    if (*label) (*label)->text = text;
}

}  // namespace Korvani
