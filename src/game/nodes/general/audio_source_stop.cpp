/*
 * Stops an audio source on request and finishes at once; both the run and the caption test the
 * reference before using it.
 */
#include "game/nodes/general/audio_source_stop.h"

#include "kits/scripting/caption.h"

engine::Task<> InstructionCommonAudioSourceStop::Run(scripting::Args) {
  // The reference is tested first, so isPlaying is not called on an absent source.
  if (m_AudioSource && m_AudioSource->isPlaying()) m_AudioSource->Stop();
  return engine::Completed();
}

std::optional<std::string> InstructionCommonAudioSourceStop::Caption() const {
  // Without a source the caption ends in "(none)", as there is no object to name.
  return scripting::Compose("Stop Audio Source: {0}", m_AudioSource ? m_AudioSource->object().name() : "(none)");
}

void InstructionCommonAudioSourceStop::Describe(engine::TypeBuilder<InstructionCommonAudioSourceStop>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Stop Audio Source";
  c.category = "Audio/Stop Audio Source";
  c.description = "Stops Audio Source";
  c.keywords = {"Audio", "Music", "Source", "Background"};
  c.icon = "headset";
  c.iconColor = "blue";
  c.parameterHelp = {{"Audio Source", "The Audio Source to be stopped"}};
}
