#include "game/nodes/gameplay/player_data_nodes.h"

#include "game/economy/player_data.h"
#include "kits/scripting/caption.h"

engine::Task<> PlayerDataIncreaseValue::Run(scripting::Args args) {
  Korvani::PlayerData::Instance().IncreaseValue(static_cast<int>(m_ID.Get(args)),
                                                static_cast<float>(m_Value.Get(args)));
  return engine::Completed();
}

std::optional<std::string> PlayerDataIncreaseValue::Caption() const {
  return scripting::Compose("Increase Value {0} {1}", m_ID, m_Value);
}

void PlayerDataIncreaseValue::Describe(engine::TypeBuilder<PlayerDataIncreaseValue>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Increase Value";
  c.category = "Korvani/Player Data/Increase Value";
  c.description = "Increase Value";
  c.icon = "number";
  c.iconColor = "blue";
}
