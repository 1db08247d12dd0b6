#pragma once
// The vehicle nodes: get into the car or onto the motorbike that m_Vehicle names (both, when
// its object carries both controllers), get out with or without the exit lists, and refuel
// from the hotbar. An object with neither controller passes none to the game manager: entering
// it gets the player out of what is driven. Only "Refill Fuel" needs a game manager; the others
// do nothing without one.
//
//   - VehicleEnter: {m_Vehicle: /Town/Home/Scooter}
//   - VehicleRefillFuel: {m_Vehicle: /Town/Home/Scooter, m_OnCompleteAction: ./Refuelled}

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class VehicleEnter : public scripting::Instruction {
  KORVANI_TYPE(VehicleEnter, scripting::Instruction, m_Vehicle)

 public:
  scripting::ObjectField m_Vehicle;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VehicleEnter>& type);
};

class VehicleExit : public scripting::Instruction {
  KORVANI_TYPE(VehicleExit, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VehicleExit>& type);
};

// Out of the vehicle as after a crash: no exit list runs.
class VehicleExitOnImpact : public scripting::Instruction {
  KORVANI_TYPE(VehicleExitOnImpact, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VehicleExitOnImpact>& type);
};

// m_OnCompleteAction names an object whose Actions start after a refuel.
class VehicleRefillFuel : public scripting::Instruction {
  KORVANI_TYPE(VehicleRefillFuel, scripting::Instruction, m_Vehicle, m_OnCompleteAction)

 public:
  scripting::ObjectField m_Vehicle;
  scripting::ObjectField m_OnCompleteAction;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<VehicleRefillFuel>& type);
};
