#pragma once
// Getters of texts the player reads: an item's name and that of the item a world object
// stands for, both translated at every read; the player's name as stored; and a text of the
// author's own, translated. A missing link answers the empty text.
//
//   m_Text: {GetStringItemReflectionName: {m_Item: {Target: }}}
//   m_Text: {GetTranslateStringTextArea: {m_Text: "Terima kasih"}}

#include "game/inventory/inventory_item.h"
#include "kits/scripting/text_area.h"
#include "kits/scripting/value_fields.h"

class GetStringItemName : public scripting::TextGetter {
  KORVANI_TYPE(GetStringItemName, scripting::TextGetter, m_Item)

 public:
  engine::AssetRef<Korvani::InventoryItem> m_Item;

  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::string Caption() const override;
  static void Describe(engine::TypeBuilder<GetStringItemName>& type);
};

// The item of the InventoryItemReflection on m_Item's object.
class GetStringItemReflectionName : public scripting::TextGetter {
  KORVANI_TYPE(GetStringItemReflectionName, scripting::TextGetter, m_Item)

 public:
  scripting::ObjectField m_Item;

  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::string Caption() const override;
  static void Describe(engine::TypeBuilder<GetStringItemReflectionName>& type);
};

class GetStringPlayerName : public scripting::TextGetter {
  KORVANI_TYPE(GetStringPlayerName, scripting::TextGetter)

 public:
  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::string Caption() const override { return "Player's Name"; }
  static void Describe(engine::TypeBuilder<GetStringPlayerName>& type);
};

// The translation of m_Text, for a given object as for the record. Made with a text, it keeps
// that text's translation, which a read translates again: a row found by its text in any
// language gives the current language's.
class GetTranslateStringTextArea : public scripting::TextGetter {
  KORVANI_TYPE(GetTranslateStringTextArea, scripting::TextGetter, m_Text)

 public:
  scripting::TextArea m_Text;

  GetTranslateStringTextArea() = default;
  explicit GetTranslateStringTextArea(const std::string& text);

  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::optional<std::string> GetFor(engine::SceneObject* object) const override;
  // The text on one line: each line feed shows as a blank.
  std::string Caption() const override;
  static scripting::TextField Create(const std::string& text);
  static void Describe(engine::TypeBuilder<GetTranslateStringTextArea>& type);
};
