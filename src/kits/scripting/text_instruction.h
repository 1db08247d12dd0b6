#pragma once
// The instruction base for steps that hand a text to a destination the author chose: the
// destination is the base's, so every such step lists it first and shows it alike.
//
//   - VaultLoadCustomString: {m_Set: {Global: playerName}, m_Text: PlayerName}

#include "kits/scripting/instruction.h"
#include "kits/scripting/setter_fields.h"

namespace scripting {

class TextInstruction : public Instruction {
  KORVANI_TYPE(TextInstruction, Instruction, m_Set)

 public:
  TextOutput m_Set;  // no destination by default: writing to it then is a scene-data fault
};

}  // namespace scripting
