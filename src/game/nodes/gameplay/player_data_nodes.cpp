#include "game/nodes/gameplay/player_data_nodes.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/economy/player_data.h"
#include "kits/scripting/caption.h"

engine::Task<> PlayerDataIncreaseValue::Run(scripting::Args args) {
  Korvani::PlayerData& data = Korvani::PlayerData::Instance();
  const double id = m_ID.Get(args);
  const double value = m_Value.Get(args);
  // Truncating a number beyond int, or not a number, is undefined; such an id names no stat.
  // A value that is not a finite float would spoil the stat and the save file that keeps it.
  if (!(std::abs(id) < 2147483648.0))
    throw std::out_of_range(fmt::format("Increase Value: there is no stat {}", engine::FormatGeneral(id)));
  if (!(std::abs(value) <= std::numeric_limits<float>::max()))
    throw std::invalid_argument(
        fmt::format("Increase Value: {} is no amount to raise a stat by", engine::FormatGeneral(value)));
  data.IncreaseValue(static_cast<int>(id), static_cast<float>(value));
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
