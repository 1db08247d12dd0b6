/*
 * Looks texts up in a table by their own wording and pushes a language change out to the scene.
 * SetLanguange stores the language and starts two delayed passes: one re-reads each
 * TranslationText's label and writes the translation back, the other sets the direction of screen
 * labels. Both passes read the language when they wake, not when they were started. Lookups go
 * through a lower-cased copy of the table that shares its row order.
 */
#include "game/core/translation.h"

#include <fmt/format.h>

#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/text/lower_case.h"
#include "engine/ui/canvas.h"
#include "kits/save/save_store.h"

namespace {
constexpr double kPassDelay = 0.1;  // seconds of real time before a language change shows
}

LocaleData::LocaleData(std::string id, std::string english, std::string indonesia, std::string melayu,
                       std::string rusia, std::string arab, std::string chinese, std::string portuguese)
    : Id(std::move(id)),
      English(std::move(english)),
      Indonesia(std::move(indonesia)),
      Melayu(std::move(melayu)),
      Rusia(std::move(rusia)),
      Arab(std::move(arab)),
      Chinese(std::move(chinese)),
      Portuguese(std::move(portuguese)) {}

// The table ------------------------------------------------------------------------------------

const std::vector<TranslationData::LoweredRow>& TranslationData::Lowered() const {
  // Rebuilt when the row count changes, so a row appended by AddNewTranslation is found by the
  // next lookup. The starting value of loweredFrom_ matches no real count, which forces the first
  // build.
  if (loweredFrom_ == localeData.size() && lowered_.size() == localeData.size()) return lowered_;
  lowered_.clear();
  for (const LocaleData& row : localeData) {
    LoweredRow& l = lowered_.emplace_back();
    // Id comes first, then the languages; FindRow compares all eight.
    const std::string* columns[8] = {&row.Id,    &row.English, &row.Indonesia, &row.Melayu,
                                     &row.Rusia, &row.Arab,    &row.Chinese,   &row.Portuguese};
    for (int i = 0; i < 8; ++i) l.columns[i] = engine::text::ToLower(*columns[i]);
  }
  loweredFrom_ = localeData.size();
  return lowered_;
}

// The index into the lowered copy is used on localeData directly, so both must keep the same
// order. Rows are searched from the top and the first hit wins, even if a later row holds the same
// text.
const LocaleData* TranslationData::FindRow(const std::string& str) const {
  if (str.empty()) return nullptr;
  const std::string key = engine::text::ToLower(str);
  const auto& lowered = Lowered();
  for (std::size_t i = 0; i < lowered.size(); ++i)
    for (const std::string& cell : lowered[i].columns)
      if (cell == key) return &localeData[i];
  return nullptr;
}

std::string TranslationData::GetTranslationText(const std::string& str, Translation::Language language) const {
  const int column = static_cast<int>(language);
  // Checked before the lookup because the number indexes the array of seven below.
  if (column < 0 || column > 6) return str;
  const LocaleData* row = FindRow(str);
  if (!row) return str;
  // The order must follow the Language enum: Melayu is 2 and so takes the third entry. A language
  // added to the enum needs a place here, in Lowered and in the two range checks.
  const std::string* texts[7] = {&row->English, &row->Indonesia, &row->Melayu,    &row->Rusia,
                                 &row->Arab,    &row->Chinese,   &row->Portuguese};
  return *texts[column];
}

void TranslationData::AddNewTranslation() {
  localeData.emplace_back("New translation", "-", "-", "-", "-", "-", "-", "-");
}

void TranslationData::CheckContent(const engine::DataNode& fields, engine::Diagnostics& diagnostics) const {
  const engine::DataNode* rows = fields.Find("localeData");
  for (std::size_t i = 0; i < localeData.size(); ++i) {
    // The fault points at the row itself; where the written list has no item for this index it
    // points at the list, and without a list at the asset's fields.
    const engine::DataNode* rowNode = rows && i < rows->items().size() ? &rows->items()[i] : rows;
    const engine::SourcePos at = rowNode ? rowNode->pos() : fields.pos();
    const LocaleData& row = localeData[i];
    const std::pair<const char*, const std::string*> columns[] = {
        {"Id", &row.Id},           {"English", &row.English},      {"Indonesia", &row.Indonesia},
        {"Melayu", &row.Melayu},   {"Rusia", &row.Rusia},          {"Arab", &row.Arab},
        {"Chinese", &row.Chinese}, {"Portuguese", &row.Portuguese}};
    for (const auto& [column, text] : columns) {
      if (text->empty()) {
        diagnostics.Error(at, "translation row \"" + row.Id + "\" has no " + column + " text");
        continue;
      }
      for (char32_t c : engine::text::MissingCharacters(*text))
        diagnostics.Error(at, fmt::format("translation row \"{}\": no font has U+{:04X} of its {} text", row.Id,
                                          static_cast<std::uint32_t>(c), column));
    }
  }
}

// The manager ----------------------------------------------------------------------------------

void Translation::Describe(engine::TypeBuilder<Translation>& type) {
  type.Operation("SetLanguageByID", &Translation::SetLanguageByID);
}

// Without a table every text is shown as written.
std::string Translation::GetTranslationText(const std::string& str) const {
  return translationData ? translationData->GetTranslationText(str, language) : str;
}

void Translation::SetLanguageByID(int id) {
  if (id >= 0 && id <= 6) SetLanguange(static_cast<Language>(id));
}

// Two changes within the delay start two sets of passes, but each uses the language set last, so
// both write the same result.
void Translation::SetLanguange(Language lang) {
  language = lang;
  StartRoutine(TranslationPass());
  StartRoutine(RightToLeftPass());
}

void Translation::OnStart() { LoadData(); }

void Translation::LoadData() {
  int id = 0;
  // Only a stored language is applied here; the settings apply theirs half a second after start.
  if (save::SaveStore::Of(world()).TryLoad("valLanguage", id)) SetLanguageByID(id);
}

engine::Task<> Translation::TranslationPass() {
  co_await engine::wait::RealSeconds{kPassDelay};
  translationTexts.clear();
  // Inactive objects are included, so a panel opened later already shows the right language.
  for (TranslationText* t : world().FindComponents<TranslationText>(engine::Search::IncludeInactive)) {
    translationTexts.emplace_back(t);
    // Must run before SetTranslation: it finds the label to write to and refreshes the key used in
    // the lookup.
    t->InitComponents();
    t->SetTranslation(GetTranslationText(t->translation));
  }
}

engine::Task<> Translation::RightToLeftPass() {
  co_await engine::wait::RealSeconds{kPassDelay};
  const bool rightToLeft = language == Language::Arab;
  // World labels keep their own direction; the others are set both ways, so leaving Arab turns
  // them back.
  for (engine::text::Label* label : world().FindComponents<engine::text::Label>(engine::Search::IncludeInactive))
    if (!IsWorldLabel(*label)) label->rightToLeft = rightToLeft;
}

// The label's side -----------------------------------------------------------------------------

bool IsWorldLabel(const engine::text::Label& label) {
  // The nearest canvas decides, even when another lies further up. A label under no canvas counts
  // as a screen label.
  for (const engine::SceneObject* o = &label.object(); o; o = o->parent())
    if (const auto* canvas = o->GetComponent<engine::ui::Canvas>())
      return canvas->mode == engine::ui::CanvasMode::World;
  return false;
}

void TranslationText::Describe(engine::TypeBuilder<TranslationText>& type) {
  type.Operation("UpdateTranslation", &TranslationText::UpdateTranslation);
}

// At most one of the two references is set afterwards. The key becomes the text on show, which may
// already be a translation; the lookup still finds its row because it searches every language.
void TranslationText::InitComponents() {
  uiRichText.Reset();
  worldRichText.Reset();
  if (engine::text::Label* label = object().GetComponent<engine::text::Label>()) {
    if (IsWorldLabel(*label)) worldRichText = label;
    else uiRichText = label;
  }
  if (worldRichText) translation = worldRichText->text;
  if (uiRichText) translation = uiRichText->text;
}

void TranslationText::SetTranslation(const std::string& translate) {
  if (uiRichText) uiRichText->text = translate;
  if (worldRichText) worldRichText->text = translate;
}

// Writes only to a label that InitComponents has already found.
void TranslationText::UpdateTranslation() { SetTranslation(Translation::Instance().GetTranslationText(translation)); }
