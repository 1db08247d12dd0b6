/*
 * Fills a clip's sound from samples in memory or, through the field codec, from a file that
 * content names. Either way the result is constant shared data, so copies share the samples.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>

namespace audio {

std::unique_ptr<AudioClip> AudioClip::FromSound(SoundData sound, std::string name) {
  auto clip = std::make_unique<AudioClip>();
  clip->name = name;
  clip->path = std::move(name);
  clip->file.data = std::make_shared<const SoundData>(std::move(sound));
  return clip;
}

}  // namespace audio

void engine::FieldCodec<audio::SoundFile>::Load(audio::SoundFile& value, const DataNode& node, LoadContext& ctx) {
  if (node.IsNull() || (node.IsScalar() && node.scalar().empty())) return void(value = {});
  if (!node.IsScalar()) return ctx.Error(node, "expected " + KindText() + ", found " + std::string(node.KindText()));
  std::filesystem::path file(node.scalar());
  // Resolved against the folder of the file holding the node, not the working directory.
  if (file.is_relative() && node.pos().file) file = std::filesystem::path(*node.pos().file).parent_path() / file;
  auto sound = std::make_shared<audio::SoundData>();
  std::string error;
  if (!audio::DecodeSoundFile(file, *sound, error)) return ctx.Error(node, error);
  // Reached only after a good decode, so a failed load leaves value unchanged.
  value.path = node.scalar();
  value.data = std::move(sound);
}
