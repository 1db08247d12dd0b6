#pragma once
// A sound that content names once and sources share. Its asset file names the sound file
// beside it, which decodes as the asset loads (a missing or damaged file is a fault there):
//
//   asset: AudioClip
//   file: coin.wav      # relative to this file's folder; .wav or .ogg

#include <memory>
#include <string>

#include "engine/audio/sound_data.h"
#include "engine/scene/asset.h"

namespace audio {

// The file field: where it was found, and the decoded sound (shared, never changed after load).
struct SoundFile {
  std::string path;
  std::shared_ptr<const SoundData> data;
};

class AudioClip : public engine::Asset {
 public:
  SoundFile file;

  KORVANI_TYPE(AudioClip, engine::Asset, file)

  // Empty clips play nothing.
  bool HasSound() const { return file.data && !file.data->samples.empty(); }
  double length() const { return file.data ? file.data->Length() : 0; }  // seconds
  int channels() const { return file.data ? file.data->channels : 0; }
  int frequency() const { return file.data ? file.data->sampleRate : 0; }

  // A clip made in code, for tests and tools.
  static std::unique_ptr<AudioClip> FromSound(SoundData sound, std::string name = "generated");
};

}  // namespace audio

template <>
struct engine::FieldCodec<audio::SoundFile> {
  static void Load(audio::SoundFile& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const audio::SoundFile& from, audio::SoundFile& to, CopyContext&) { to = from; }
  static std::string Text(const audio::SoundFile& value) { return value.path; }
  static std::string KindText() { return "a sound file beside the asset, .wav or .ogg"; }
};
