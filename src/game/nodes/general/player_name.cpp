#include "game/nodes/general/player_name.h"

#include "engine/ui/input_field.h"
#include "game/economy/player_data.h"
#include "kits/scripting/caption.h"

std::optional<std::string> GetStringUIInputField::Get(const scripting::Args& args) const {
  engine::SceneObject* object = m_InputField.Get(args);
  if (!object) return std::nullopt;
  const auto* field = object->GetComponent<engine::ui::InputField>();
  return field ? field->text : std::string();
}

void GetStringUIInputField::Describe(engine::TypeBuilder<GetStringUIInputField>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Input Field Inkline";
  c.category = "UI/Input Field Inkline";
  c.description = "Gets the Input Field text value and Inkline";
  c.icon = "input field";
  c.iconColor = "light text";
}

engine::Task<> PlayerDataSetName::Run(scripting::Args args) {
  const std::string text = m_Name.Get(args);
  const auto first = text.find_first_not_of(" \t\n");
  if (first != std::string::npos) {
    const auto last = text.find_last_not_of(" \t\n");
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
