#pragma once
// Changes scene: at the end of this frame the world closes the scene it holds, as on quitting
// (every manager saves), and loads the named one. The name is the scene's as the world's loader
// knows it ("town" for scenes/town.yaml). Nothing after this step runs, since its list goes with
// the scene.
//
//   - InstructionLoadScene: {m_Scene: fresh_start}

#include <string>

#include "kits/scripting/instruction.h"

class InstructionLoadScene : public scripting::Instruction {
  KORVANI_TYPE(InstructionLoadScene, scripting::Instruction, m_Scene)

 public:
  std::string m_Scene;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Load Scene " + m_Scene; }

  static void Describe(engine::TypeBuilder<InstructionLoadScene>& type);
};
