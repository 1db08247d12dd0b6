/*
 * Moves text between input fields and the player's name. The getter and the setter share
 * ReadInputField, so both read a field alike, while the instruction takes its text from whatever
 * getter m_Name holds. The name is replaced only by text with something in it besides blanks.
 */
#include "game/nodes/general/player_name.h"

#include <memory>

#include "engine/ui/input_field.h"
#include "game/economy/player_data.h"
#include "kits/scripting/caption.h"
#include "kits/scripting/component_lookup.h"

namespace {

// Keeps two cases apart: no object gives no value at all, while an object without an input field
// gives an empty text.
std::optional<std::string> ReadInputField(const scripting::ObjectField& field, const scripting::Args& args) {
  engine::SceneObject* object = field.Get(args);
  if (!object) return std::nullopt;
  const auto* input = scripting::LookupComponent<engine::ui::InputField>(object);
  return input ? input->text : std::string();
}

// Shared by the getter and the setter, so both show the same icon and colour in the catalogue.
void InputFieldEntry(engine::CatalogueInfo& c, const char* title, const char* category, const char* description) {
  c.title = title;
  c.category = category;
  c.description = description;
  c.icon = "input field";
  c.iconColor = "light text";
}

}  // namespace

std::optional<std::string> GetStringUIInputField::Get(const scripting::Args& args) const {
  return ReadInputField(m_InputField, args);
}

scripting::TextField GetStringUIInputField::Create() {
  return scripting::TextField::FromGetter(std::make_unique<GetStringUIInputField>());
}

void GetStringUIInputField::Describe(engine::TypeBuilder<GetStringUIInputField>& type) {
  InputFieldEntry(type.Catalogue(), "Input Field Inkline", "UI/Input Field Inkline",
                  "Gets the Input Field text value and Inkline");
}

void SetStringInputField::Set(const std::string& value, const scripting::Args& args) {
  engine::SceneObject* object = m_InputField.Get(args);
  if (!object) return;
  // Every field hears the text, though one's change event may switch another off.
  for (engine::ui::InputField* input : object->GetComponents<engine::ui::InputField>()) input->SetText(value);
}

std::optional<std::string> SetStringInputField::Get(const scripting::Args& args) const {
  return ReadInputField(m_InputField, args);
}

// The output comes with this setter already in place; its m_InputField is still to be chosen.
scripting::TextOutput SetStringInputField::Create() {
  return scripting::TextOutput::FromSetter(std::make_unique<SetStringInputField>());
}

void SetStringInputField::Describe(engine::TypeBuilder<SetStringInputField>& type) {
  InputFieldEntry(type.Catalogue(), "New Input Field", "UI/New Input Field", "Sets the Input Field text value");
}

engine::Task<> PlayerDataSetName::Run(scripting::Args args) {
  const std::string text = m_Name.Get(args);
  // Only space, tab and newline count as blanks here.
  const auto first = text.find_first_not_of(" \t\n");
  // npos means an empty or all-blank text. The check must precede substr, which throws when its
  // start lies past the end; it also means PlayerData is not touched for such a text.
  if (first != std::string::npos) {
    const auto last = text.find_last_not_of(" \t\n");
    // Both positions are inclusive, hence the + 1: for two blanks, "Ann Lee" and one blank, first
    // is 2 and last is 8, so 7 characters are kept, the inner blank among them.
    Korvani::PlayerData::Instance().playerName = text.substr(first, last - first + 1);
  }
  return engine::Completed();
}

std::optional<std::string> PlayerDataSetName::Caption() const {
  return scripting::Compose("Set Player Name {0}", m_Name);
}

void PlayerDataSetName::Describe(engine::TypeBuilder<PlayerDataSetName>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Set Player Name";
  c.category = "Korvani/Player Data/Set Player Name";
  c.description = "Makes a text the player's name";
  c.keywords = {"String", "Name"};
  c.icon = "text";
  c.iconColor = "yellow";
}
