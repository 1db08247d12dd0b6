#pragma once
// The translation table and the language. Every text the player sees is looked up by the text
// itself, as its author wrote it, in whichever language: a row matches when its id or any of
// its seven texts equals the key without regard to case, so a text already shown in one
// language is found again after a change.

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "game/core/singleton.h"

class TranslationText;
class TranslationData;

// One row of the table: an id and the text in each language, never missing (maybe empty).
struct LocaleData {
  std::string Id, English, Indonesia, Melayu, Rusia, Arab, Chinese, Portuguese;
  LocaleData() = default;
  LocaleData(std::string id, std::string english, std::string indonesia, std::string melayu, std::string rusia,
             std::string arab, std::string chinese, std::string portuguese);
  KORVANI_RECORD(LocaleData, Id, English, Indonesia, Melayu, Rusia, Arab, Chinese, Portuguese)
};

class Translation : public Singleton<Translation> {
 public:
  KORVANI_NESTED_ENUM(Language, English, Indonesia, Melayu, Rusia, Arab, Chinese, Portuguese)

  Language language = Language::English;                       // the current language
  engine::AssetRef<TranslationData> translationData;           // the table
  std::vector<engine::Ref<TranslationText>> translationTexts;  // found by the last translation pass
  KORVANI_TYPE(Translation, SingletonBase, language, translationData)
  static void Describe(engine::TypeBuilder<Translation>& type);

  // The current language's text of the first row that holds str; str itself when none does.
  std::string GetTranslationText(const std::string& str) const;
  // 0 to 6 change the language; any other id is ignored.
  void SetLanguageByID(int id);
  // Sets the language and, 0.1 s of real time later, re-translates the scene's texts and sets
  // the direction of its screen labels.
  void SetLanguange(Language lang);
  // At start: applies "valLanguage" of the default save file, when the file holds it.
  void LoadData();

 protected:
  void OnStart() override;

 private:
  engine::Task<> TranslationPass();
  engine::Task<> RightToLeftPass();
};

// The table asset: rows in table order.
class TranslationData : public engine::Asset {
 public:
  std::vector<LocaleData> localeData;
  KORVANI_TYPE(TranslationData, engine::Asset, localeData)

  // Case is ignored on both sides; the first matching row wins; a language outside the seven
  // matches nothing; an empty key comes back as it is.
  std::string GetTranslationText(const std::string& str, Translation::Language language) const;
  // The first row that holds str in its id or any language, ignoring case; null when none does.
  const LocaleData* FindRow(const std::string& str) const;
  // The authoring step: a row "New translation" with "-" in every language.
  void AddNewTranslation();
  // Every column of every row holds a text that the fonts can show.
  void CheckContent(const engine::DataNode& fields, engine::Diagnostics& diagnostics) const override;

 private:
  struct LoweredRow {
    std::string columns[8];  // Id, then the seven languages
  };
  const std::vector<LoweredRow>& Lowered() const;
  mutable std::vector<LoweredRow> lowered_;  // the rows lower-cased, made on the first lookup
  mutable std::size_t loweredFrom_ = static_cast<std::size_t>(-1);
};

namespace engine::text {
class Label;
}

// Placed beside a label: remembers the label's authored text as its key and shows that key's
// translation after every language change.
class TranslationText : public engine::Component {
 public:
  std::string translation;                         // the key: the text last read from the label
  engine::Ref<engine::text::Label> uiRichText;     // a label under a screen canvas
  engine::Ref<engine::text::Label> worldRichText;  // a label under a world canvas
  KORVANI_TYPE(TranslationText, engine::Component)
  static void Describe(engine::TypeBuilder<TranslationText>& type);

  // Finds the labels of its own object and reads the key from what they show now.
  void InitComponents();
  void SetTranslation(const std::string& translate);
  // Shows the stored key's translation without reading the label again.
  void UpdateTranslation();
};

// Whether a label lies under a world canvas (and so is no screen label).
bool IsWorldLabel(const engine::text::Label& label);
