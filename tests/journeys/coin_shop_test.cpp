// The coin shop and the journal, played with a finger from a new game: too few diamonds for a
// big pack changes nothing, a small pack turns diamonds into gold, a video watched to the end
// pays once, one closed early pays nothing, and ads removed stay removed after a restart. The
// journal then shows the stats and the money that came in and went out.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/number_text.h"
#include "engine/ui/ui_system.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "journey.h"
#include "kits/ads/ad_cards.h"
#include "kits/ads/ads_kit.h"

namespace {

using Korvani::Currency;
using Type = Currency::CurrencyType;

const std::string kShop = "/Town/HUD/Coin Shop Panel", kCard = kShop + "/Card", kJournal = "/Town/HUD/Journal Panel";

class CoinShop : public journey::Journey {
 protected:
  engine::SceneObject& At(const std::string& path) {
    engine::SceneObject* o = world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  std::string Text(const std::string& path) { return At(path).GetComponent<engine::text::Label>()->text; }
  double Gold() { return Currency::Instance().GetData(Type::Gold); }
  double Diamonds() { return Currency::Instance().GetData(Type::Diamond); }
  ads::AdsKit& Kit() { return ads::AdsKit::Of(world); }
};

TEST_F(CoinShop, DiamondsIntoGoldVideosPaidOnlyWhenWatchedAndAdsRemovedForGood) {
  ASSERT_NO_FATAL_FAILURE(TapUi(At("/Town/HUD/Gameplay/Menu/Coin Shop")));
  ASSERT_TRUE(Shown(kShop));
  EXPECT_FALSE(Shown("/Town/HUD/Gameplay"));
  const double gold = Gold();
  ASSERT_EQ(Diamonds(), 5);  // a new game's
  EXPECT_EQ(Text(kCard + "/Diamonds/Amount"), "5");
  Picture("coin_shop");

  // Twenty diamonds are asked for and five are held: a word, and nothing changes.
  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Medium Pack/Exchange")));
  EXPECT_TRUE(Shown(kCard + "/Toasts/Not Enough"));
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(Gold(), gold);

  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Small Pack/Exchange")));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Gold(), gold + 25000);
  EXPECT_TRUE(Shown(kCard + "/Toasts/Exchanged"));
  EXPECT_FALSE(Shown(kCard + "/Toasts/Not Enough"));
  EXPECT_EQ(Text(kCard + "/Gold/Amount"), Currency::Instance().GetValue(gold + 25000));
  Seconds(2.5f);
  EXPECT_FALSE(Shown(kCard + "/Toasts/Exchanged"));

  // A video watched to the end: the card counts down over the panel, then pays once.
  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Video/Watch")));
  ads::AdCard* video = Kit().fullScreenCard();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->kind, ads::CardKind::Rewarded);
  Seconds(1.2f);
  EXPECT_EQ(video->countdown->text, "4");
  Picture("coin_shop_video");
  // The card takes the finger: the pack under it is not exchanged.
  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Small Pack/Exchange")));
  EXPECT_EQ(Gold(), gold + 25000);
  EXPECT_FALSE(Shown(kCard + "/Toasts/Not Enough"));
  ASSERT_TRUE(WaitFor(6, [&] { return Kit().fullScreenCard() == nullptr; }));
  Frames(2);
  EXPECT_EQ(Gold(), gold + 35000);
  EXPECT_TRUE(Shown(kCard + "/Toasts/Rewarded"));
  Seconds(6);
  EXPECT_EQ(Gold(), gold + 35000);

  // One closed early pays nothing, then or later.
  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Video/Watch")));
  video = Kit().fullScreenCard();
  ASSERT_NE(video, nullptr);
  Seconds(2);
  ASSERT_NO_FATAL_FAILURE(TapUi(*video->closeButton));
  EXPECT_EQ(Kit().fullScreenCard(), nullptr);
  Seconds(6);
  EXPECT_EQ(Gold(), gold + 35000);
  EXPECT_FALSE(Shown(kCard + "/Toasts/Rewarded"));

  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/No Ads/Remove")));
  EXPECT_TRUE(Kit().adsRemoved());
  EXPECT_TRUE(Shown(kCard + "/Toasts/Removed"));
  // Videos the player asks for still show after removal.
  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Video/Watch")));
  ASSERT_NE(Kit().fullScreenCard(), nullptr);
  ASSERT_NO_FATAL_FAILURE(TapUi(*Kit().fullScreenCard()->closeButton));

  ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Close")));
  EXPECT_FALSE(Shown(kShop));
  EXPECT_TRUE(Shown("/Town/HUD/Gameplay"));

  // The journal: the stats, no job yet, and the totals of what came in and went out.
  Currency& wallet = Currency::Instance();
  Korvani::PlayerData& stats = Korvani::PlayerData::Instance();
  ASSERT_NO_FATAL_FAILURE(TapUi(At("/Town/HUD/Gameplay/Menu/Journal")));
  ASSERT_TRUE(Shown(kJournal));
  const std::string card = kJournal + "/Card";
  EXPECT_EQ(Text(card + "/Money/Income/Value"), wallet.GetValue(wallet.totalIncome));
  EXPECT_EQ(Text(card + "/Money/Income/Value"), "35 K");  // the pack and the one video watched
  EXPECT_EQ(Text(card + "/Money/Expense/Value"), "5");    // the five diamonds
  EXPECT_EQ(Text(card + "/Money/Gold/Value"), wallet.GetValue(gold + 35000));
  EXPECT_EQ(Text(card + "/Stats/Level/Badge/Level"), engine::FormatGeneral(stats.GetCurrentLevel(0)));
  // The pack's tenth, 2500, passes the first threshold of 1000 (the rest is not carried over);
  // the video's 1000 is on its way to the next, 1500.
  EXPECT_EQ(Text(card + "/Stats/Level/Badge/Level"), "2");
  EXPECT_EQ(Text(card + "/Stats/Service/Badge/Level"), "1");
  EXPECT_EQ(Text(card + "/Stats/Driving/Badge/Level"), "1");
  EXPECT_GT(At(card + "/Stats/Level/Bar/Fill").GetComponent<engine::ui::Image>()->fillAmount, 0.4f);
  EXPECT_EQ(Text(card + "/Job/Workplace/Value"), "");
  Picture("journal");
  ASSERT_NO_FATAL_FAILURE(TapUi(At(card + "/Close")));
  EXPECT_FALSE(Shown(kJournal));
  Seconds(0.5f);
  world.Close();  // the game ends, writing what it holds

  // A new start of the game: the removal was kept, and no banner shows.
  engine::World next{{.types = &apps::Types(), .assets = &store}};
  apps::PlaySession again{next, journey::kWidth, journey::kHeight};
  engine::Diagnostics faults;
  ASSERT_TRUE(content::LoadScene(next, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
  for (int i = 0; i < 60; ++i) next.Step(journey::kFrame);
  ads::AdsKit& kit = ads::AdsKit::Of(next);
  EXPECT_TRUE(kit.initialised());
  EXPECT_TRUE(kit.adsRemoved());
  EXPECT_EQ(kit.banner(), nullptr);
  EXPECT_EQ(Currency::Instance().GetData(Type::Gold), gold + 35000);
}

// A player who works at the warung, from a save: the journal names the workplace as the shop
// writes it and counts the days worked there.
class WorkersJournal : public CoinShop {
 protected:
  void PrepareSave() override {
    std::filesystem::create_directories(save::DataFolder());
    std::ofstream(save::DataFolder() / "save.json")
        << R"({"version": 1, "values": {)"
        << R"("currentActiveWork": {"record": {"shop": {"component": {"type": "Shop", "object": )"
        << R"("/Town/Warung/Warung Bu Sari"}}, "m_ShopName": {"string": "Warung Bu Sari"}}},)"
        << R"("isWorkHereWarung Bu Sari": {"bool": true}, "dayWorkWarung Bu Sari": {"int": 3}}})";
  }
};

TEST_F(WorkersJournal, NamesTheWorkplaceAndTheDaysWorked) {
  Seconds(1);  // the shops load their keys a second after they start
  ASSERT_NO_FATAL_FAILURE(TapUi(At("/Town/HUD/Gameplay/Menu/Journal")));
  ASSERT_TRUE(Shown(kJournal));
  EXPECT_EQ(Text(kJournal + "/Card/Job/Workplace/Value"), "Warung Bu Sari");
  EXPECT_EQ(Text(kJournal + "/Card/Job/Days/Value"), "3");
  Picture("journal_worker");
}

// Every text of both panels and of the video card fits its box, and every box its card, in all
// seven languages at 4:3 and 21:9. Icons are glyphs of a fixed size and are left out.
TEST_F(CoinShop, EveryTextFitsItsBoxInEveryLanguageAndShape) {
  using Language = Translation::Language;
  engine::ui::UiSystem& ui = *world.GetService<engine::ui::UiSystem>();
  const auto fits = [&](const std::string& cardPath, const std::string& where, int texts) {
    const engine::SceneObject& root = At(cardPath);
    const auto& bounds = root.GetComponent<engine::ui::Element>()->rect();
    const float scale = root.GetComponentInParent<engine::ui::Canvas>()->scale();
    const engine::Vec2 units = ui.screenSize() / scale;
    EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.x + bounds.width <= units.x &&
                bounds.y + bounds.height <= units.y)
        << cardPath << " leaves the screen, " << where;
    int seen = 0;
    for (engine::text::Label* label : world.FindComponents<engine::text::Label>()) {
      if (label->icons || label->text.empty() || !label->object().transform().IsChildOf(root.transform())) continue;
      const auto& r = label->object().GetComponent<engine::ui::Element>()->rect();
      const engine::text::TextLayout& laid = label->Layout({r.width, r.height}, scale);
      const std::string what = label->object().Path() + " \"" + label->text + "\", " + where;
      EXPECT_LE(laid.size.x, r.width * scale + 1) << what;
      EXPECT_LE(laid.size.y, r.height * scale + 1) << what;
      EXPECT_TRUE(r.x >= bounds.x - 0.5f && r.y >= bounds.y - 0.5f && r.x + r.width <= bounds.x + bounds.width + 0.5f &&
                  r.y + r.height <= bounds.y + bounds.height + 0.5f)
          << what << " lies outside its card";
      ++seen;
    }
    EXPECT_GE(seen, texts) << cardPath << ", " << where;
  };
  // Every toast at once, so that each is measured.
  for (const char* toast : {"Exchanged", "Not Enough", "Rewarded", "Removed"})
    At(kCard + "/Toasts/" + toast).SetActive(true);
  for (Language language : {Language::English, Language::Indonesia, Language::Melayu, Language::Rusia, Language::Arab,
                            Language::Chinese, Language::Portuguese}) {
    Translation::Instance().SetLanguange(language);
    const std::string tongue(engine::EnumName(language));
    for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{2520, 1080}}) {
      ASSERT_NO_FATAL_FAILURE(TapUi(At("/Town/HUD/Gameplay/Menu/Coin Shop")));
      ASSERT_NO_FATAL_FAILURE(TapUi(At(kCard + "/Video/Watch")));
      Seconds(0.3f);  // the language shows
      ui.SetScreenSize(screen);
      ui.Layout();
      const std::string where = tongue + " at " + std::to_string(int(screen.x));
      fits(kCard, where, 20);
      fits("/Ad Video/Card", where, 4);
      // The kit writes its card in the player's language, from the row of the scene's line.
      EXPECT_EQ(Text("/Ad Video/Card/Inside/Line"), Translation::Instance().GetTranslationText("ad_watch_to_end"));
      EXPECT_EQ(At("/Ad Video/Card/Inside/Line").GetComponent<engine::text::Label>()->rightToLeft,
                language == Language::Arab);
      Kit().fullScreenCard()->Close();
      Frames(2);
      At(kCard + "/Close").GetComponent<engine::ui::Button>()->Press();
      Frames(2);
      At("/Town/HUD/Gameplay/Menu/Journal").GetComponent<engine::ui::Button>()->Press();
      Frames(2);
      ui.SetScreenSize(screen);
      ui.Layout();
      fits(kJournal + "/Card", where, 15);
      At(kJournal + "/Card/Close").GetComponent<engine::ui::Button>()->Press();
      Frames(2);
      ui.SetScreenSize({journey::kWidth, journey::kHeight});
      ui.Layout();
    }
  }
}

}  // namespace
