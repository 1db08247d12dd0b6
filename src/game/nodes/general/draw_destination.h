#pragma once
// Draws the route line to the object m_Destination names, or stops it when the field names
// none; nothing in a scene without a game manager.
//
//   - PathDrawerSetDestination: {m_Destination: /Town/Warung}

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class PathDrawerSetDestination : public scripting::Instruction {
  KORVANI_TYPE(PathDrawerSetDestination, scripting::Instruction, m_Destination)

 public:
  scripting::ObjectField m_Destination;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<PathDrawerSetDestination>& type);
};
