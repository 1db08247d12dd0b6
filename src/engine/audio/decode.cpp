/*
 * Turns the bytes of a WAV or Ogg Vorbis file into interleaved 16-bit samples. DecodeSoundFile
 * reads the whole file into memory and picks a decoder by extension; the WAV path walks the chunks
 * and narrows each sample itself, while the Ogg path leaves the decoding to stb_vorbis. Both
 * decoders write to out only after their checks have passed, so a refused file leaves it as it
 * was.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>

#include "engine/audio/sound_data.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace audio {

namespace {

// WAV numbers are little-endian; building them byte by byte works on a host of either byte order
// and at unaligned addresses.
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::int16_t FromFloat(float v) {
  if (!(v == v)) return 0;  // NaN
  // The clamp must come before the cast, since converting a float outside the 16-bit range is
  // undefined. 1 gives 32767, -1 gives -32767 and 0.5 gives 16383, its fraction dropped.
  v = v < -1 ? -1 : (v > 1 ? 1 : v);
  return static_cast<std::int16_t>(v * 32767.0f);
}

// One sample of the given width, as 16 bits: the top bits are kept, 8-bit data is unsigned.
std::int16_t ReadSample(const std::uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::uint32_t raw = Le32(p);
    std::memcpy(&f, &raw, 4);
    return FromFloat(f);
  }
  switch (bits) {
    // Silence is 128 in 8-bit data: 128 gives 0, 255 gives 32512 and 0 gives -32768.
    case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);
    case 16: return static_cast<std::int16_t>(Le16(p));
    case 24: return static_cast<std::int16_t>(p[1] | p[2] << 8);
    default: return static_cast<std::int16_t>(p[2] | p[3] << 8);
  }
}

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, SoundData& out, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return error = "not a WAV file (no RIFF WAVE header)", false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  // The walk only notes where the samples lie, so the format chunk may come before or after them;
  // unknown chunks are stepped over.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint8_t* chunk = bytes.data() + at;
    std::size_t size = Le32(chunk + 4);
    std::size_t body = at + 8;
    if (size > bytes.size() - body) size = bytes.size() - body;  // a cut file: read what is there
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = Le16(chunk + 8);
      channels = Le16(chunk + 10);
      rate = static_cast<int>(Le32(chunk + 12));
      bits = Le16(chunk + 22);
      if (format == 0xFFFE && size >= 40) format = Le16(chunk + 32);  // extensible: the sub-format's tag
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = size;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  const bool isFloat = format == 3 && bits == 32;
  if (format != 1 && !isFloat) return error = "WAV data must be integer PCM or 32-bit float", false;
  if (channels != 1 && channels != 2) return error = "a WAV file must be mono or stereo", false;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return error = "unsupported WAV sample width", false;
  // A stored rate of 2^31 or more has become negative in the cast to int, so the first test
  // refuses it.
  if (rate <= 0 || rate > 384000) return error = "implausible WAV sample rate", false;
  if (!data) return error = "WAV file without a data chunk", false;
  const std::size_t width = static_cast<std::size_t>(bits / 8);
  // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, which make 2 frames, so
  // 4 samples are read.
  const std::size_t count = dataSize / width / channels * channels;
  out.channels = channels;
  out.sampleRate = rate;
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) out.samples[i] = ReadSample(data + i * width, bits, isFloat);
  return true;
}

bool DecodeOgg(std::span<const std::uint8_t> bytes, SoundData& out, std::string& error) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  // stb_vorbis allocates the decoded buffer with malloc, so each path below that holds one has to
  // free it.
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) return error = "not a readable Ogg Vorbis file", false;
  if (channels != 1 && channels != 2) {
    std::free(decoded);
    return error = "an Ogg file must be mono or stereo", false;
  }
  out.channels = channels;
  out.sampleRate = rate;
  // frames counts samples per channel, hence the product.
  out.samples.assign(decoded, decoded + static_cast<std::size_t>(frames) * channels);
  std::free(decoded);
  return true;
}

bool DecodeSoundFile(const std::filesystem::path& file, SoundData& out, std::string& error) {
  // A folder opens as a stream on Linux, and its first read throws.
  std::error_code ec;
  // With ec a missing path gives false instead of throwing, and the failed open below reports it.
  if (std::filesystem::is_directory(file, ec))
    return error = file.generic_string() + " cannot be read: it is a folder, not a file", false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return error = file.generic_string() + " cannot be read", false;
  std::vector<std::uint8_t> bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure& e) {
    return error = file.generic_string() + " cannot be read: " + e.what(), false;
  }
  const std::string ext = file.extension().string();
  // The match is exact: .wav and .WAV pass, .Wav is refused.
  if (ext == ".wav" || ext == ".WAV") return DecodeWav(bytes, out, error);
  if (ext == ".ogg" || ext == ".OGG") return DecodeOgg(bytes, out, error);
  return error = "a sound file is .wav or .ogg", false;
}

}  // namespace audio
