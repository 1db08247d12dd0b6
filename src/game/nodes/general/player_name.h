#pragma once
// The player's name from the settings panel: a getter for the text of an input field, and the
// instruction that makes a text the player's name.
//
//   - PlayerDataSetName: {m_Name: {GetStringUIInputField: {m_InputField: ../Name Field}}}

#include "kits/scripting/instruction.h"
#include "kits/scripting/setter_fields.h"
#include "kits/scripting/value_fields.h"

// The game has one input-field widget, engine::ui::InputField, and it stands for both kinds
// that scenes name: a read answers the object's first input field, and a write sets every input
// field on the object, so an object that carries two holds the same text in both.

// The text of the input field on the object m_InputField names: no text when it names none,
// the empty text when the object has no input field.
class GetStringUIInputField : public scripting::TextGetter {
  KORVANI_TYPE(GetStringUIInputField, scripting::TextGetter, m_InputField)

 public:
  scripting::ObjectField m_InputField;

  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::string Caption() const override { return m_InputField.Describe(); }
  static scripting::TextField Create();
  static void Describe(engine::TypeBuilder<GetStringUIInputField>& type);
};

// Writes a text into the input fields on the object m_InputField names; an object without any,
// or no object, changes nothing. Reads as GetStringUIInputField.
//
//   - VaultLoadCustomString: {m_Set: {SetStringInputField: {m_InputField: ../Name Field}}, m_Text: name}
class SetStringInputField : public scripting::TextSetter {
  KORVANI_TYPE(SetStringInputField, scripting::TextSetter, m_InputField)

 public:
  scripting::ObjectField m_InputField;

  void Set(const std::string& value, const scripting::Args& args) override;
  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::string Caption() const override { return m_InputField.Describe(); }
  static scripting::TextOutput Create();
  static void Describe(engine::TypeBuilder<SetStringInputField>& type);
};

// PlayerData.playerName := m_Name, trimmed of blanks at both ends; an empty name changes nothing,
// so a field left empty keeps the name the player has.
class PlayerDataSetName : public scripting::Instruction {
  KORVANI_TYPE(PlayerDataSetName, scripting::Instruction, m_Name)

 public:
  scripting::TextField m_Name;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<PlayerDataSetName>& type);
};
