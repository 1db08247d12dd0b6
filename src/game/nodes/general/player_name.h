#pragma once
// The player's name from the settings panel: a getter for the text of an input field, and the
// instruction that makes a text the player's name.
//
//   - PlayerDataSetName: {m_Name: {GetStringUIInputField: {m_InputField: ../Name Field}}}

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

// The text of the input field on the object m_InputField names: no text when it names none,
// the empty text when the object has no input field.
class GetStringUIInputField : public scripting::TextGetter {
  KORVANI_TYPE(GetStringUIInputField, scripting::TextGetter, m_InputField)

 public:
  scripting::ObjectField m_InputField;

  std::optional<std::string> Get(const scripting::Args& args) const override;
  std::string Caption() const override { return m_InputField.Describe(); }
  static void Describe(engine::TypeBuilder<GetStringUIInputField>& type);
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
