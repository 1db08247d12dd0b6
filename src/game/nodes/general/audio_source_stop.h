#pragma once
// "Stop Audio Source": stops the source's clip and one-shots when it is playing. No source, or
// one that has gone, is no fault: nothing happens.
//
//   - InstructionCommonAudioSourceStop: {m_AudioSource: /Town/Radio}

#include "engine/audio/audio_source.h"
#include "kits/scripting/instruction.h"

class InstructionCommonAudioSourceStop : public scripting::Instruction {
  KORVANI_TYPE(InstructionCommonAudioSourceStop, scripting::Instruction, m_AudioSource)

 public:
  engine::Ref<audio::AudioSource> m_AudioSource;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<InstructionCommonAudioSourceStop>& type);
};
