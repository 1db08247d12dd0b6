// The translation table and the language passes.

#include "game/core/translation.h"

#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "kits/save/save_store.h"

namespace {

// Each row is an id followed by one text for each of the seven languages, English first and
// Portuguese last. Two rows share the English text "Hello", so a search by that text has two
// candidates.
TranslationData Table() {
  TranslationData t;
  t.localeData = {
      {"money_low", "Not enough money", "Dana kurang !", "Wang tidak cukup", "Недостаточно денег", "لا يكفي المال",
       "钱不够", "Dinheiro insuficiente"},
      {"greeting", "Hello", "Halo", "Helo", "Привет", "مرحبا", "你好", "-"},
      {"greeting_again", "Hello", "Selamat datang", "Selamat datang", "Здравствуйте", "أهلا", "欢迎", "Olá"},
  };
  return t;
}

TEST(TranslationTable, FindsARowByAnyColumnWithoutCase) {
  const TranslationData t = Table();
  using L = Translation::Language;
  struct Case {
    const char* key;
    L language;
    const char* expected;
  };
  // The key may stand in one column and the answer in another. "Selamat datang" is found in the
  // third row and gives "Hello", but "Hello" to Indonesia stops at the second row and gives
  // "Halo", so going there and back need not end at the same text.
  const Case cases[] = {
      {"Dana kurang !", L::English, "Not enough money"},
      {"not ENOUGH money", L::Indonesia, "Dana kurang !"},  // case is ignored
      {"МРАК", L::English, "МРАК"},                         // no row: unchanged
      {"НЕДОСТАТОЧНО ДЕНЕГ", L::Chinese, "钱不够"},         // Cyrillic lower-cases too
      {"money_low", L::Arab, "لا يكفي المال"},              // by id
      {"Selamat datang", L::English, "Hello"},
      {"Hello", L::Indonesia, "Halo"},  // the first row wins
      {"Halo", L::Portuguese, "-"},     // a placeholder comes back as it is
      {"", L::English, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(t.GetTranslationText(c.key, c.language), c.expected) << c.key;
  // Nine lies outside the seven languages, so there is no column to read and the key comes back,
  // as it does for a key without a row.
  EXPECT_EQ(t.GetTranslationText("Halo", static_cast<L>(9)), "Halo");
}

// Two labels carry a TranslationText, one under a canvas of the default mode and one under a World
// canvas; the third label has none. Comparing them shows which effects of a pass depend on the
// component and which on the canvas.
class Passes : public ::testing::Test {
 protected:
  engine::World world;
  TranslationData table = Table();
  Translation* translation = nullptr;
  engine::text::Label* screenLabel = nullptr;
  engine::text::Label* worldLabel = nullptr;
  engine::text::Label* plainLabel = nullptr;

  void SetUp() override {
    auto& managers = world.CreateObject("Managers");
    translation = &managers.AddComponent<Translation>();
    translation->translationData = &table;
    auto& hud = world.CreateObject("Hud");
    hud.AddComponent<engine::ui::Canvas>();
    auto& a = world.CreateObject("Notice", &hud.transform());
    screenLabel = &a.AddComponent<engine::text::Label>();
    screenLabel->text = "Dana kurang !";
    a.AddComponent<TranslationText>();
    auto& sign = world.CreateObject("Sign");
    sign.AddComponent<engine::ui::Canvas>().mode = engine::ui::CanvasMode::World;
    auto& b = world.CreateObject("Text", &sign.transform());
    worldLabel = &b.AddComponent<engine::text::Label>();
    worldLabel->text = "Halo";
    b.AddComponent<TranslationText>();
    b.SetActive(false);  // inactive texts are translated too
    auto& c = world.CreateObject("Plain", &hud.transform());
    plainLabel = &c.AddComponent<engine::text::Label>();
    plainLabel->text = "untranslated";
  }
  // Five steps of 0.02 s make the 0.1 s that a pass waits, so Frames(4) ends at 0.08 s, just short
  // of it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.02f);
  }
};

TEST_F(Passes, AChangeShowsAfterATenthOfASecondOfRealTimeAndComesBack) {
  world.SetTimeScale(0);  // the passes wait in real time
  translation->SetLanguange(Translation::Language::English);
  Frames(4);
  EXPECT_EQ(screenLabel->text, "Dana kurang !");
  Frames(1);
  EXPECT_EQ(screenLabel->text, "Not enough money");
  EXPECT_EQ(worldLabel->text, "Hello");
  EXPECT_EQ(translation->translationTexts.size(), 2u);
  translation->SetLanguange(Translation::Language::Indonesia);
  Frames(5);
  EXPECT_EQ(screenLabel->text, "Dana kurang !");
  EXPECT_EQ(worldLabel->text, "Halo");
}

TEST_F(Passes, ArabicTurnsEveryScreenLabelRightToLeftAndOnlyThose) {
  translation->SetLanguange(Translation::Language::Arab);
  Frames(5);
  EXPECT_TRUE(screenLabel->rightToLeft);
  EXPECT_TRUE(plainLabel->rightToLeft);  // translated or not
  // This label has a TranslationText yet keeps its direction, because its canvas is in World mode.
  EXPECT_FALSE(worldLabel->rightToLeft);
  translation->SetLanguageByID(0);
  Frames(5);
  EXPECT_FALSE(screenLabel->rightToLeft);
}

TEST_F(Passes, IdsOutsideTheSevenChangeNothing) {
  for (int id : {7, -1}) translation->SetLanguageByID(id);
  EXPECT_EQ(translation->language, Translation::Language::English);
  // No frame has run, so a pass started by a refused id would still be waiting and would be
  // counted here.
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(Passes, OfSeveralChangesWithinATenthTheLastWins) {
  translation->SetLanguange(Translation::Language::Chinese);
  translation->SetLanguange(Translation::Language::Rusia);
  // Both calls come before the first frame, so 0.12 s is past the wait of either.
  Frames(6);
  EXPECT_EQ(screenLabel->text, "Недостаточно денег");
}

TEST(TranslationStart, TakesTheLanguageFromTheDefaultSaveFileWhenItIsThere) {
  for (const bool stored : {false, true}) {
    engine::World world;
    save::SaveStore& store = save::SaveStore::Of(world);
    // Saved keys can outlast a world. The key is deleted here so that an old value cannot decide
    // the unsaved case, and again below so that the 5 does not reach later tests.
    store.DeleteKey("valLanguage");
    if (stored) store.Save("valLanguage", 5);
    auto& t = world.CreateObject("Managers").AddComponent<Translation>();
    world.Step(0.02f);
    EXPECT_EQ(t.language, stored ? Translation::Language::Chinese : Translation::Language::English);
    store.DeleteKey("valLanguage");
  }
}

}  // namespace

namespace {
TEST(TranslationTable, CheckingFindsEmptyColumnsAndGlyphsNoFontHas) {
  TranslationData t;
  // The first row is complete and must raise no line. The second lacks one text, and the third
  // ends in U+F0000, a private-use code point to which Unicode gives no character.
  t.localeData = {{"ok", "Yes", "Ya", "Ya", "Да", "نعم", "是", "Sim"},
                  {"gap", "Gap", "", "Celah", "Щель", "فجوة", "缺口", "Lacuna"},
                  {"odd", "Odd", "Aneh", "Pelik", "Странный", "غريب", "怪", "Estranho \U000F0000"}};
  engine::DataNode fields = engine::DataNode::Map();
  engine::Diagnostics d;
  t.CheckContent(fields, d);
  ASSERT_EQ(d.Lines().size(), 2u) << d.Text();
  EXPECT_NE(d.Lines()[0].find("\"gap\" has no Indonesia text"), std::string::npos);
  EXPECT_NE(d.Lines()[1].find("no font has U+F0000 of its Portuguese text"), std::string::npos);
}
}  // namespace
