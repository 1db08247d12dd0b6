/*
 * Each node here reads its fields when it runs, finds the save store of the world it runs in, and
 * does its store work before Run returns an already completed task. The load nodes and the boolean
 * test ask the store whether the key exists before loading it as one fixed type. The save nodes
 * write straight through, with no such test. The whole-pass nodes go through the data manager and
 * the auto-save component instead, and the deleting nodes work on files rather than keys.
 */
#include "game/nodes/gameplay/vault_nodes.h"

#include "game/core/data_manager.h"
#include "kits/save/auto_save.h"
#include "kits/save/save_store.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

namespace {
// The store is found through the world in args on each call and returned by reference, so no node
// keeps a store between runs.
save::SaveStore& StoreOf(const scripting::Args& args) { return save::SaveStore::Of(scripting::WorldOf(args)); }
}  // namespace

// Conditions -------------------------------------------------------------------------------------

bool IsStringDataAvailable::Check(const scripting::Args& args) { return StoreOf(args).Has(m_Value.Get(args)); }

// The title is repeated as the last part of the catalogue path, here as in the entries below, so
// renaming a node means changing both strings.
void IsStringDataAvailable::Describe(engine::TypeBuilder<IsStringDataAvailable>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is String Available", "Korvani/Vault/Is String Available", "text", "green");
}

// A stored false and an absent key both answer false; IsStringDataAvailable with the same key
// tells the two apart.
bool IsDataTrue::Check(const scripting::Args& args) {
  save::SaveStore& store = StoreOf(args);
  const std::string key = m_Value.Get(args);
  // Has must stay on the left: && stops there for an absent key, so Load runs only for a key that
  // exists.
  return store.Has(key) && store.Load<bool>(key);
}

void IsDataTrue::Describe(engine::TypeBuilder<IsDataTrue>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is Data True", "Korvani/Vault/Is Data True", "logic and", "green");
}

// This asks for a file by name, not for a key, so it tells nothing about which values are stored.
bool IsFileExists::Check(const scripting::Args& args) { return StoreOf(args).FileExists(m_Value.Get(args)); }

void IsFileExists::Describe(engine::TypeBuilder<IsFileExists>& type) {
  scripting::NodeEntry(type.Catalogue(), "Is File Exists", "Korvani/Vault/Is File Exists", "logic and", "green");
}

// Loading custom values ----------------------------------------------------------------------------

engine::Task<> VaultLoadCustomBool::Run(scripting::Args args) {
  save::SaveStore& store = StoreOf(args);
  // The name is read once into a local, so the test and the load use the same key even if the
  // field would give another text on a second read.
  const std::string key = m_SavedName.Get(args);
  if (store.Has(key)) m_Set.Set(store.Load<bool>(key), args);
  return engine::Completed();
}

// A caption has no args and so cannot reach the store: the right-hand side comes from the field
// that names the key, not from the value saved under it.
std::optional<std::string> VaultLoadCustomBool::Caption() const {
  return scripting::Compose("Set {0} = {1}", m_Set, m_SavedName);
}

void VaultLoadCustomBool::Describe(engine::TypeBuilder<VaultLoadCustomBool>& type) {
  scripting::NodeEntry(type.Catalogue(), "Load Custom Boolean", "Korvani/Vault/Load Custom Boolean", "logic and",
                       "blue");
}

engine::Task<> VaultLoadCustomDecimal::Run(scripting::Args args) {
  save::SaveStore& store = StoreOf(args);
  const std::string key = m_SavedName.Get(args);
  // The value is loaded as a double, the counterpart of what VaultSaveCustomDecimal writes; the
  // destination is set only inside the test.
  if (store.Has(key)) m_Set.Set(store.Load<double>(key), args);
  return engine::Completed();
}

std::optional<std::string> VaultLoadCustomDecimal::Caption() const {
  return scripting::Compose("Set {0} = {1}", m_Set, m_SavedName);
}

void VaultLoadCustomDecimal::Describe(engine::TypeBuilder<VaultLoadCustomDecimal>& type) {
  scripting::NodeEntry(type.Catalogue(), "Load Custom Decimal", "Korvani/Vault/Load Custom Decimal", "number", "blue");
}

engine::Task<> VaultLoadCustomString::Run(scripting::Args args) {
  save::SaveStore& store = StoreOf(args);
  // In this node m_Text holds the key, while in VaultSaveCustomString m_Text is the value and
  // m_Value the key. Take care when copying field settings from one to the other.
  const std::string key = m_Text.Get(args);
  if (store.Has(key)) m_Set.Set(store.Load<std::string>(key), args);
  return engine::Completed();
}

std::optional<std::string> VaultLoadCustomString::Caption() const {
  return scripting::Compose("Set {0} = {1}", m_Set, m_Text);
}

void VaultLoadCustomString::Describe(engine::TypeBuilder<VaultLoadCustomString>& type) {
  scripting::NodeEntry(type.Catalogue(), "Load Custom String", "Korvani/Vault/Load Custom String", "text", "yellow");
}

// Saving custom values -----------------------------------------------------------------------------

engine::Task<> VaultSaveCustomBool::Run(scripting::Args args) {
  // Both fields are read as arguments of one call, and C++ does not fix which of them is read
  // first. VaultSaveCustomString uses a local where that order matters.
  StoreOf(args).Save(m_SavedName.Get(args), m_Boolean.Get(args));
  return engine::Completed();
}

std::optional<std::string> VaultSaveCustomBool::Caption() const {
  return scripting::Compose("Save {0} = {1}", m_SavedName, m_Boolean);
}

void VaultSaveCustomBool::Describe(engine::TypeBuilder<VaultSaveCustomBool>& type) {
  scripting::NodeEntry(type.Catalogue(), "Save Custom Bool", "Korvani/Vault/Save Custom Bool", "logic and", "yellow");
}

engine::Task<> VaultSaveCustomDecimal::Run(scripting::Args args) {
  // The type stored follows from what m_Decimal gives, so changing the field's type also changes
  // what VaultLoadCustomDecimal has to read back.
  StoreOf(args).Save(m_SavedName.Get(args), m_Decimal.Get(args));
  return engine::Completed();
}

std::optional<std::string> VaultSaveCustomDecimal::Caption() const {
  return scripting::Compose("Save {0} = {1}", m_SavedName, m_Decimal);
}

void VaultSaveCustomDecimal::Describe(engine::TypeBuilder<VaultSaveCustomDecimal>& type) {
  scripting::NodeEntry(type.Catalogue(), "Save Custom Decimal", "Korvani/Vault/Save Custom Decimal", "number",
                       "yellow");
}

engine::Task<> VaultSaveCustomString::Run(scripting::Args args) {
  // The key first, then the value, each read anew.
  const std::string key = m_Value.Get(args);
  StoreOf(args).Save(key, m_Text.Get(args));
  return engine::Completed();
}

std::optional<std::string> VaultSaveCustomString::Caption() const {
  return scripting::Compose("Save {0} = {1}", m_Value, m_Text);
}

void VaultSaveCustomString::Describe(engine::TypeBuilder<VaultSaveCustomString>& type) {
  scripting::NodeEntry(type.Catalogue(), "Save Custom String", "Korvani/Vault/Save Custom String", "text", "yellow");
}

// The whole pass ---------------------------------------------------------------------------------

engine::Task<> VaultSaveData::Run(scripting::Args args) {
  // HasReference is asked first so that Instance is called only when there is a manager. The two
  // steps are tested separately: a scene with neither completes normally, having saved nothing.
  if (Korvani::DataManager::HasReference()) Korvani::DataManager::Instance().Save();
  if (auto* autoSave = scripting::WorldOf(args).FindComponent<save::AutoSave>()) autoSave->Save();
  return engine::Completed();
}

void VaultSaveData::Describe(engine::TypeBuilder<VaultSaveData>& type) {
  scripting::NodeEntry(type.Catalogue(), "Save Data", "Korvani/Vault/Save Data", "disk outline", "blue");
}

engine::Task<> VaultLoad::Run(scripting::Args args) {
  // Same order as in VaultSaveData: the data manager first, then the auto-save component, either
  // of which may be absent.
  if (Korvani::DataManager::HasReference()) Korvani::DataManager::Instance().Load();
  if (auto* autoSave = scripting::WorldOf(args).FindComponent<save::AutoSave>()) autoSave->Load();
  return engine::Completed();
}

void VaultLoad::Describe(engine::TypeBuilder<VaultLoad>& type) {
  scripting::NodeEntry(type.Catalogue(), "Load Data", "Korvani/Vault/Load Data", "disk outline", "green");
}

// Deleting -------------------------------------------------------------------------------------

engine::Task<> VaultDeleteData::Run(scripting::Args args) {
  // The file name is a plain string used as written, not a field worked out from args; args serves
  // only to find the store.
  StoreOf(args).DeleteFile(m_FileName);
  return engine::Completed();
}

void VaultDeleteData::Describe(engine::TypeBuilder<VaultDeleteData>& type) {
  scripting::NodeEntry(type.Catalogue(), "Delete Data", "Korvani/Vault/Delete Data", "disk outline", "red");
}

engine::Task<> ClearGameData::Run(scripting::Args args) {
  StoreOf(args).DeleteAllFiles();
  return engine::Completed();
}

// This entry sits directly under Korvani, not under Korvani/Vault like the others.
void ClearGameData::Describe(engine::TypeBuilder<ClearGameData>& type) {
  scripting::NodeEntry(type.Catalogue(), "Clear Data", "Korvani/Clear Data", "disk outline", "red");
}
