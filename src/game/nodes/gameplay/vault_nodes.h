#pragma once
// The save-store nodes: tests of keys and files, single values stored under keys the author
// chooses (in the default file, beside the game's own keys, which a custom key of the same
// name reads or overwrites), the game's whole save and load pass, and deleting files.
//
//   - VaultSaveCustomDecimal: {m_SavedName: bestFare, m_Decimal: {Global: fare}}
//   - VaultLoadCustomDecimal: {m_Set: {Global: bestFare}, m_SavedName: bestFare}
//
// A key holding another kind than a node reads ends the run (or the check) with the store's
// error; an absent key leaves a load node's destination as it was.

#include "kits/scripting/condition.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/setter_fields.h"
#include "kits/scripting/text_instruction.h"
#include "kits/scripting/value_fields.h"

// Conditions -------------------------------------------------------------------------------------

class IsStringDataAvailable : public scripting::Condition {
  KORVANI_TYPE(IsStringDataAvailable, scripting::Condition, m_Value)

 public:
  scripting::TextField m_Value;  // the key; yes whatever kind it holds

  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsStringDataAvailable>& type);
};

class IsDataTrue : public scripting::Condition {
  KORVANI_TYPE(IsDataTrue, scripting::Condition, m_Value)

 public:
  scripting::TextField m_Value;  // the key; no when it is absent

  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsDataTrue>& type);
};

class IsFileExists : public scripting::Condition {
  KORVANI_TYPE(IsFileExists, scripting::Condition, m_Value)

 public:
  scripting::TextField m_Value;  // relative to the data folder, or absolute

  bool Check(const scripting::Args& args) override;
  static void Describe(engine::TypeBuilder<IsFileExists>& type);
};

// Loading custom values ----------------------------------------------------------------------------

class VaultLoadCustomBool : public scripting::Instruction {
  KORVANI_TYPE(VaultLoadCustomBool, scripting::Instruction, m_Set, m_SavedName)

 public:
  scripting::BoolOutput m_Set;
  scripting::TextField m_SavedName;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VaultLoadCustomBool>& type);
};

class VaultLoadCustomDecimal : public scripting::Instruction {
  KORVANI_TYPE(VaultLoadCustomDecimal, scripting::Instruction, m_Set, m_SavedName)

 public:
  // A global number variable still to be named: the author names it.
  scripting::NumberOutput m_Set = scripting::NumberOutput::Global("");
  scripting::TextField m_SavedName;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VaultLoadCustomDecimal>& type);
};

// The destination, m_Set, is the text instruction base's.
class VaultLoadCustomString : public scripting::TextInstruction {
  KORVANI_TYPE(VaultLoadCustomString, scripting::TextInstruction, m_Text)

 public:
  scripting::TextField m_Text;  // the key

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VaultLoadCustomString>& type);
};

// Saving custom values -----------------------------------------------------------------------------

class VaultSaveCustomBool : public scripting::Instruction {
  KORVANI_TYPE(VaultSaveCustomBool, scripting::Instruction, m_SavedName, m_Boolean)

 public:
  scripting::TextField m_SavedName;
  scripting::BoolField m_Boolean = true;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VaultSaveCustomBool>& type);
};

class VaultSaveCustomDecimal : public scripting::Instruction {
  KORVANI_TYPE(VaultSaveCustomDecimal, scripting::Instruction, m_SavedName, m_Decimal)

 public:
  scripting::TextField m_SavedName;
  scripting::NumberField m_Decimal;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VaultSaveCustomDecimal>& type);
};

class VaultSaveCustomString : public scripting::Instruction {
  KORVANI_TYPE(VaultSaveCustomString, scripting::Instruction, m_Value, m_Text)

 public:
  scripting::TextField m_Value;  // the key
  scripting::TextField m_Text;   // the value

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VaultSaveCustomString>& type);
};

// The whole pass ---------------------------------------------------------------------------------

// The data manager's save, when the scene has one, then the auto-save component's, when it has
// one; with both, the auto-save component saves twice, the second time the same values.
class VaultSaveData : public scripting::Instruction {
  KORVANI_TYPE(VaultSaveData, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Save all Vault Data"; }
  static void Describe(engine::TypeBuilder<VaultSaveData>& type);
};

class VaultLoad : public scripting::Instruction {
  KORVANI_TYPE(VaultLoad, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Load all Vault Data"; }
  static void Describe(engine::TypeBuilder<VaultLoad>& type);
};

// Deleting -------------------------------------------------------------------------------------

// Deletes one file of the store with its kept previous copy. An empty name or a folder's name
// deletes nothing and ends the run with an error.
class VaultDeleteData : public scripting::Instruction {
  KORVANI_TYPE(VaultDeleteData, scripting::Instruction, m_FileName)

 public:
  std::string m_FileName;  // relative to the data folder, or absolute

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Delete Vault Data " + m_FileName; }
  static void Describe(engine::TypeBuilder<VaultDeleteData>& type);
};

// Deletes every file directly in the data folder: the save, the settings and all else there.
// Folders stay, with what is in them. Managers still running write their keys again when they
// next save, so a new game clears from a scene of its own (content/scenes/fresh_start.yaml).
class ClearGameData : public scripting::Instruction {
  KORVANI_TYPE(ClearGameData, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Clear all data"; }
  static void Describe(engine::TypeBuilder<ClearGameData>& type);
};
