/*
 * Turns game data into text for text fields. The item getters and the text area pass what they
 * find through one helper, which asks the Translation singleton during the read, so no getter
 * keeps a result that could go stale. Captions are built from the fields as they stand and
 * translate nothing themselves. The Describe functions only fill in catalogue entries.
 */
#include "game/nodes/general/text_getters.h"

#include <algorithm>
#include <memory>

#include "game/core/translation.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/component_lookup.h"

namespace {
std::string Translate(const std::string& text) { return Translation::Instance().GetTranslationText(text); }
}  // namespace

// An unset item gives an empty string, not an empty optional, so the caller still receives a
// value.
std::optional<std::string> GetStringItemName::Get(const scripting::Args&) const {
  return m_Item ? Translate(m_Item->m_Names) : std::string();
}
std::string GetStringItemName::Caption() const { return scripting::Compose("{0}'s Name", m_Item); }
void GetStringItemName::Describe(engine::TypeBuilder<GetStringItemName>& type) {
  scripting::NodeEntry(type.Catalogue(), "Item Name", "Korvani/Item Name", "solid circle", "yellow").keywords = {
      "String", "Value"};
}

std::optional<std::string> GetStringItemReflectionName::Get(const scripting::Args& args) const {
  const auto* reflection = m_Item.GetComponent<Korvani::InventoryItemReflection>(args);
  // The component can be absent, or present with no item set. Both cases must be caught before
  // m_Names is read, and both give the empty text.
  if (!reflection || !reflection->item) return std::string();
  return Translate(reflection->item->m_Names);
}
std::string GetStringItemReflectionName::Caption() const { return scripting::Compose("{0}'s Name", m_Item); }
void GetStringItemReflectionName::Describe(engine::TypeBuilder<GetStringItemReflectionName>& type) {
  scripting::NodeEntry(type.Catalogue(), "Item Reflection Name", "Korvani/Item Reflection Name", "solid circle",
                       "yellow")
      .keywords = {"String", "Value"};
}

// The name is returned as stored and skips Translate, so a name that happens to match a translated
// text is not changed.
std::optional<std::string> GetStringPlayerName::Get(const scripting::Args&) const {
  return Korvani::PlayerData::Instance().playerName;
}
void GetStringPlayerName::Describe(engine::TypeBuilder<GetStringPlayerName>& type) {
  scripting::NodeEntry(type.Catalogue(), "Player Name", "Korvani/Player Name", "text", "yellow").keywords = {"String",
                                                                                                             "Value"};
}

// Translates once while m_Text is being built, so the caption shows the translated text too.
GetTranslateStringTextArea::GetTranslateStringTextArea(const std::string& text) : m_Text{Translate(text)} {}

std::optional<std::string> GetTranslateStringTextArea::Get(const scripting::Args&) const {
  return Translate(m_Text.text);
}
// Ignores the object, since the text depends on m_Text alone.
std::optional<std::string> GetTranslateStringTextArea::GetFor(engine::SceneObject*) const {
  return Translate(m_Text.text);
}
std::string GetTranslateStringTextArea::Caption() const {
  // Works on a copy, so m_Text keeps its line feeds for Get. Each one is swapped for one blank:
  // two in a row leave two blanks.
  std::string line = m_Text.text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}
scripting::TextField GetTranslateStringTextArea::Create(const std::string& text) {
  return scripting::TextField::FromGetter(std::make_unique<GetTranslateStringTextArea>(text));
}
void GetTranslateStringTextArea::Describe(engine::TypeBuilder<GetTranslateStringTextArea>& type) {
  // Listed at the top of the picker: the category is the title alone.
  scripting::NodeEntry(type.Catalogue(), "Translated Text Area", "Translated Text Area", "text area", "yellow")
      .keywords = {"String", "Value"};
}
