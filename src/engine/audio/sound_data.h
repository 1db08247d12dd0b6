#pragma once
// Decoded sound: 16-bit samples, interleaved when there are two channels. WAV (8, 16, 24 or
// 32-bit integers, or 32-bit floats) and Ogg Vorbis files decode to it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace audio {

struct SoundData {
  int channels = 1;        // 1 or 2; a stereo clip is never placed in space
  int sampleRate = 44100;  // frames a second
  std::vector<std::int16_t> samples;

  std::size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
  double Length() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0; }
};

// Each returns false with a reason in error when the bytes are not a sound it reads.
bool DecodeWav(std::span<const std::uint8_t> bytes, SoundData& out, std::string& error);
bool DecodeOgg(std::span<const std::uint8_t> bytes, SoundData& out, std::string& error);
// By the file's extension, .wav or .ogg.
bool DecodeSoundFile(const std::filesystem::path& file, SoundData& out, std::string& error);

}  // namespace audio
