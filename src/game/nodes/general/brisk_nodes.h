#pragma once
// Brisk nodes: spawning and despawning through the object pool, and switching UI toggles.
//
//   - BriskPoolSpawn: {m_GameObject: /Props/Lantern}     a pooled copy of a scene object
//   - BriskPoolDespawn: {m_GameObject: {Self: }}
//   - BriskToggleOn: {m_BriskToggle: ../Music Toggle}

#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

// A pooled copy of m_GameObject's object, at the pool's default placement: at the top level,
// at the origin, unturned. The copy is not kept. No object is a scene fault.
class BriskPoolSpawn : public scripting::Instruction {
  KORVANI_TYPE(BriskPoolSpawn, scripting::Instruction, m_GameObject)

 public:
  scripting::ObjectField m_GameObject;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<BriskPoolSpawn>& type);
};

// Hands m_GameObject's object back to the pool at once; one the pool did not make is
// destroyed. No object is a scene fault.
class BriskPoolDespawn : public scripting::Instruction {
  KORVANI_TYPE(BriskPoolDespawn, scripting::Instruction, m_GameObject)

 public:
  scripting::ObjectField m_GameObject;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<BriskPoolDespawn>& type);
};

// Switches the UI toggle on m_BriskToggle's object on, as a click would (its change event
// runs); without a toggle, nothing.
class BriskToggleOn : public scripting::Instruction {
  KORVANI_TYPE(BriskToggleOn, scripting::Instruction, m_BriskToggle)

 public:
  scripting::ObjectField m_BriskToggle;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<BriskToggleOn>& type);
};

// The same, switched off.
class BriskToggleOff : public scripting::Instruction {
  KORVANI_TYPE(BriskToggleOff, scripting::Instruction, m_BriskToggle)

 public:
  scripting::ObjectField m_BriskToggle;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<BriskToggleOff>& type);
};
