#pragma once
// The wallet: gold and diamonds, with the totals of all money ever added and ever taken. It is
// the only place money changes, and it never refuses: callers that spend compare GetData with
// the price first, so a balance can go below zero. Every change plays a money sound, may show a
// side notice and raises OnCurrencyUpdate; every gain also raises player stat 0 by a tenth.
//
// Keys in the default save file, all doubles: "m_GoldValue", "m_DiamodValue", "averageIncome",
// "totalIncome", "totalExpense".

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "engine/text/label.h"
#include "game/core/singleton.h"

namespace Korvani {

class Currency : public Singleton<Currency> {
 public:
  KORVANI_NESTED_ENUM(CurrencyType, Gold, Diamond)
  // A type of its own: the world keeps one of each type.
  struct CurrencyUpdateHandler : engine::Signal<> {};

  double m_GoldValue = 0;
  double m_DiamodValue = 0;
  std::string m_MoneyStringFormatA = "N0";                        // a whole scaled amount: grouped, no decimals
  std::string m_MoneyStringFormatB = "F2";                        // a scaled amount with a fraction: two decimals
  double m_MoneyFormatting = 10000;                               // amounts from here up are divided by 1000; not saved
  double averageIncome = 0;                                       // saved and loaded; nothing changes it
  double totalIncome = 0;                                         // every added amount, both currencies
  double totalExpense = 0;                                        // every taken amount, both currencies
  std::string notifNotEnough = "Not Enough";                      // not read
  std::string notifAdded = "Added";                               // first word of an addition's notice
  std::string notifUsed = "Used";                                 // first word of a reduction's notice
  std::vector<engine::AssetRef<audio::AudioClip>> audioCurrency;  // one at random per change
  KORVANI_TYPE(Currency, SingletonBase, m_GoldValue, m_DiamodValue, m_MoneyStringFormatA, m_MoneyStringFormatB,
               m_MoneyFormatting, averageIncome, totalIncome, totalExpense, notifNotEnough, notifAdded, notifUsed,
               audioCurrency)
  static void Describe(engine::TypeBuilder<Currency>& type);

  // The short money text: divided by 1000 while at least m_MoneyFormatting (at most 56 times),
  // "N0" when whole, else "F2", then the suffix: "", " K", " M", " B", " T", " aa" ... " bz".
  std::string GetValue(double Value) const;
  // A balance's money text; "" for a type outside the enumeration.
  std::string GetString(CurrencyType _type) const;
  // A balance; 0 for a type outside the enumeration.
  double GetData(CurrencyType _type) const;
  void SetData(CurrencyType _type, double _val);
  // Balance, notice, income total, stat 0 by a tenth, sound, event; the sign is not tested.
  void AddMoney(CurrencyType _type, double _val, bool _showNotif);
  // Balance (without any comparison), notice, expense total, sound, event.
  void ReduceMoney(CurrencyType _type, double _val, bool _showNotif);
  void UpdateCurrency();
  void PlayAudioCurrency();
  void LoadData();
  // Writes only once LoadData has run, so a wallet that never loaded leaves the file as it was.
  void SaveData();

  // The change event, one per world: subscribers are called in subscription order, inside the
  // operation that changed the money.
  static CurrencyUpdateHandler& OnCurrencyUpdate();

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateCurrencyRuntime();
  void IncreasePlayerLevel(double val);

  bool loaded_ = false;
};

// A label of one balance or total, redrawn on every change while enabled. It writes to the Label
// on its own object, on a screen or a world canvas alike; the engine has no other kind of text,
// so worldRichText and textUI stay none.
class CurrencyText : public engine::Component {
 public:
  // Type() is every reflected class's own, so the kind of value shown is TextType.
  KORVANI_NESTED_ENUM(TextType, Gold, Diamond, TotalIncome, TotalExpense)

  TextType currencyType = TextType::Gold;
  engine::Ref<engine::text::Label> uiRichText;  // its own object's, looked up on every redraw
  engine::Ref<engine::text::Label> worldRichText;
  engine::Ref<engine::text::Label> textUI;
  engine::Ref<Currency> currency;  // taken at creation
  KORVANI_TYPE(CurrencyText, engine::Component, currencyType)

  void InitComponents();
  void SetCurrencyData();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection update_;
};

}  // namespace Korvani
