#pragma once
// "Set Emission": switches a material's glow on or off. The material is a shared asset, so every
// object drawn with it changes at once: all street lamps, all lit windows. The glow is the
// engine's EMISSION keyword, the one name content uses for it. A node without a material is a
// scene fault.
//
//   - MaterialSetEmission: {m_Material: materials/lamp_glow, m_Active: true}

#include "engine/graphics/material.h"
#include "kits/scripting/instruction.h"

class MaterialSetEmission : public scripting::Instruction {
  KORVANI_TYPE(MaterialSetEmission, scripting::Instruction, m_Material, m_Active)

 public:
  engine::AssetRef<engine::graphics::Material> m_Material;
  bool m_Active = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<MaterialSetEmission>& type);
};
