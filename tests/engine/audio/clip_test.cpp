// Sound files: what WAV layouts decode to, what is refused, and clips loading from content.

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/audio/audio_clip.h"
#include "engine/audio/register.h"
#include "engine/content/content_store.h"
#include "engine/scene/register.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies exactly four characters and leaves out the string's closing null, so a tag must have at
// least four; this is why "fmt " carries a trailing space.
void Put(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
// Writes the low byte first, as RIFF files want it, whatever the byte order of the host: 16
// becomes 10 00 00 00 in hex.
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A WAV file of the given layout around raw sample bytes, with an extra chunk before the data.
Bytes Wav(int format, int channels, int rate, int bits, const Bytes& data) {
  Bytes b;
  Put(b, "RIFF");
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk (8 of header, 16 of
  // fields), 10 for LIST (8, one byte, one of padding), 8 for the data header, then the samples.
  // With no samples that is 46, in a file of 54 bytes. A change to the chunks below has to change
  // this sum too.
  Put32(b, static_cast<std::uint32_t>(4 + 24 + 10 + 8 + data.size()));
  Put(b, "WAVE");
  Put(b, "fmt ");
  Put32(b, 16);
  Put16(b, static_cast<std::uint16_t>(format));
  Put16(b, static_cast<std::uint16_t>(channels));
  Put32(b, static_cast<std::uint32_t>(rate));
  // Bytes per second, multiplied out before the division by 8: stereo 24-bit at 48000 gives
  // 288000. The next field is the size of one frame, 6 bytes for the same layout.
  Put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(b, static_cast<std::uint16_t>(bits));
  Put(b, "LIST");  // odd length: the padding byte must be skipped
  // The chunk states a length of 1 and leaves the padding byte out, though the RIFF size above
  // includes it. A reader that moves on by the stated length alone lands on the padding instead of
  // on "data".
  Put32(b, 1);
  b.push_back('x');
  b.push_back(0);
  Put(b, "data");
  Put32(b, static_cast<std::uint32_t>(data.size()));
  for (std::uint8_t x : data) b.push_back(x);
  return b;
}

// Takes the bit pattern of each float through memcpy, which avoids an aliasing cast, and stores it
// low byte first: 0.5f is 0x3F000000 and becomes 00 00 00 3F.
Bytes FloatBytes(std::initializer_list<float> values) {
  Bytes b;
  for (float f : values) {
    std::uint32_t raw;
    std::memcpy(&raw, &f, 4);
    Put32(b, raw);
  }
  return b;
}

TEST(DecodeWav, LayoutsDecodeToSixteenBits) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    std::vector<std::int16_t> samples;
  };
  // The expected numbers follow from the scaling. 8-bit: (0 - 128) * 256 = -32768 and (255 - 128)
  // * 256 = 32512. 24-bit: 0x7FFFFF loses its low byte and leaves 0x7FFF, where rounding up would
  // overflow. Float: 0.5 * 32767 = 16383.5 is cut to 16383, and -2 is clamped to -1, hence -32767
  // and not -32768.
  const Case cases[] = {
      {"8-bit is unsigned", Wav(1, 1, 8000, 8, {0, 128, 255}), 1, {-32768, 0, 32512}},
      {"16-bit", Wav(1, 1, 44100, 16, {0x01, 0x80, 0xff, 0x7f}), 1, {-32767, 32767}},
      {"24-bit keeps the top bits", Wav(1, 2, 48000, 24, {0x00, 0x00, 0x80, 0xff, 0xff, 0x7f}), 2, {-32768, 32767}},
      {"32-bit float, clamped", Wav(3, 1, 22050, 32, FloatBytes({0.5f, -2.0f})), 1, {16383, -32767}},
  };
  for (const Case& c : cases) {
    audio::SoundData out;
    std::string error;
    ASSERT_TRUE(audio::DecodeWav(c.file, out, error)) << c.what << ": " << error;
    EXPECT_EQ(out.channels, c.channels) << c.what;
    EXPECT_EQ(out.samples, c.samples) << c.what;
  }
}

// The reason is matched as a fragment of the error, so messages can be reworded as long as they
// keep the word that tells one refusal from another.
TEST(DecodeWav, RefusesWhatItCannotPlay) {
  struct Case {
    const char* what;
    Bytes file;
    const char* reason;
  };
  Bytes noData = Wav(1, 1, 8000, 16, {});
  // With no samples the data header is the last 8 bytes, so cutting them leaves 46 bytes that end
  // after the LIST padding.
  noData.resize(noData.size() - 8);  // no data chunk at all
  const Case cases[] = {
      {"not RIFF", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "RIFF"},
      {"compressed", Wav(2, 1, 8000, 4, {1, 2}), "PCM"},
      {"three channels", Wav(1, 3, 8000, 16, {0, 0, 0, 0, 0, 0}), "mono or stereo"},
      {"no rate", Wav(1, 1, 0, 16, {0, 0}), "rate"},
      {"no data", noData, "data chunk"},
  };
  for (const Case& c : cases) {
    audio::SoundData out;
    std::string error;
    EXPECT_FALSE(audio::DecodeWav(c.file, out, error)) << c.what;
    EXPECT_THAT(error, testing::HasSubstr(c.reason)) << c.what;
  }
}

TEST(DecodeOgg, DecodesAVorbisSine) {
  audio::SoundData out;
  std::string error;
  ASSERT_TRUE(audio::DecodeSoundFile(std::filesystem::path(KORVANI_AUDIO_TEST_DATA) / "sine_440.ogg", out, error))
      << error;
  EXPECT_EQ(out.channels, 1);
  EXPECT_EQ(out.sampleRate, 22050);
  EXPECT_NEAR(out.Length(), 0.25, 0.01);
  int crossings = 0;
  double sum = 0;
  // Neighbouring samples are neighbours in time only because the clip is mono; interleaved stereo
  // would compare left with right. Starting at 1 leaves the first sample out of the sum, which is
  // too little to matter to the mean.
  for (std::size_t i = 1; i < out.samples.size(); ++i) {
    crossings += (out.samples[i - 1] < 0) != (out.samples[i] < 0);
    sum += double(out.samples[i]) * out.samples[i];
  }
  // A sine crosses zero twice a period, so 440 Hz over 0.25 s gives 220. The margin of 4 leaves
  // room for lossy coding and for the ends of the clip.
  EXPECT_NEAR(crossings, 2 * 440 * 0.25, 4);
  // The RMS of a sine is its amplitude over the square root of 2, here about 0.354 of full scale.
  EXPECT_NEAR(std::sqrt(sum / out.samples.size()) / 32767, 0.5 / std::sqrt(2), 0.03);
}

TEST(DecodeOgg, RefusesBytesThatAreNoVorbis) {
  audio::SoundData out;
  std::string error;
  // A well-formed WAV file, so the refusal has to come from the missing Ogg data and not from an
  // empty or cut-off input.
  const Bytes junk = Wav(1, 1, 8000, 16, {0, 0});
  EXPECT_FALSE(audio::DecodeOgg(junk, out, error));
  EXPECT_THAT(error, testing::HasSubstr("Ogg"));
}

// Gives a test its own content folder and a registry holding the scene and audio types. The
// process id in the folder's name keeps test processes running side by side apart; within one
// process the destructor clears the folder before the next test builds it again, also when an
// ASSERT ends the test early.
class ClipContent : public ::testing::Test {
 protected:
  ClipContent() : folder(std::filesystem::temp_directory_path() / ("korvani-clips-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder / "sounds");
    engine::RegisterSceneTypes(types);
    audio::RegisterAudioTypes(types);
  }
  ~ClipContent() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const Bytes& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before a store reads them.
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  std::filesystem::path folder;
  engine::TypeRegistry types;
};

TEST_F(ClipContent, LoadsTheSoundFileBesideIt) {
  // Two 16-bit frames, 0x4000 and 0xC000, which is where the length of 2 / 8000 s below comes
  // from. The YAML names the file without a folder, so it has to be found beside the YAML in
  // sounds/ and not at the content root.
  Write("sounds/coin.wav", Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0xc0}));
  Write("sounds/coin.yaml", "asset: AudioClip\nfile: coin.wav\n");
  content::ContentStore store(folder, types);
  engine::Diagnostics diagnostics;
  auto* clip =
      static_cast<audio::AudioClip*>(store.Find(audio::AudioClip::StaticType(), "sounds/coin", diagnostics, {}));
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(diagnostics.Lines().empty());
  EXPECT_TRUE(clip->HasSound());
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_DOUBLE_EQ(clip->length(), 2.0 / 8000);
}

TEST_F(ClipContent, MissingOrDamagedFileIsAFaultAtItsLine) {
  Write("sounds/gone.yaml", "asset: AudioClip\nfile: gone.wav\n");
  Write("sounds/bad.wav", std::string("not a sound"));
  Write("sounds/bad.yaml", "asset: AudioClip\n\nfile: bad.wav\n");
  content::ContentStore store(folder, types);
  for (auto [path, line, reason] : {std::tuple{"sounds/gone", ":2", "cannot be read"}, {"sounds/bad", ":3", "RIFF"}}) {
    // Made anew for each path, so the count of one below is that asset's own fault.
    engine::Diagnostics diagnostics;
    auto* clip = static_cast<audio::AudioClip*>(store.Find(audio::AudioClip::StaticType(), path, diagnostics, {}));
    ASSERT_EQ(diagnostics.Lines().size(), 1u) << path;
    EXPECT_THAT(diagnostics.Lines()[0], testing::AllOf(testing::HasSubstr(line), testing::HasSubstr(reason)));
    // A clip whose file fails still comes back as an object, only without sound, so whatever
    // refers to it has something to hold.
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->HasSound());
  }
}

}  // namespace
