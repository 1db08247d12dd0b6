// The sound recipe: every sound is there, decodes, is heard without clipping, repeats without
// a seam when it loops, dies away when it does not, and a recording in its place is kept.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

#include "engine/audio/sound_data.h"
#include "recipes.h"
#include "wav_file.h"

namespace {

using sounds::Buffer;
using sounds::kRate;

// The floor keeps silence finite, at -180 dB, so comparisons still work on it.
double Db(double v) { return 20 * std::log10(std::max(v, 1e-9)); }
// Covers from up to but not including to, which must not pass the end of the buffer. An empty
// range gives 0 instead of dividing by zero.
double Rms(const Buffer& b, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(b[i]) * b[i];
  return to > from ? std::sqrt(sum / (to - from)) : 0;
}

class SoundRecipe : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder; within one process each test starts with it empty, because the destructor removes it.
  SoundRecipe() : folder(std::filesystem::temp_directory_path() / ("korvani-sounds-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
  }
  ~SoundRecipe() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(SoundRecipe, EverySoundIsThereAndSoundsRight) {
  struct Expect {
    double minSeconds, maxSeconds;
    bool loop;
  };
  const std::map<std::string, Expect> expected{
      {"button_click.wav", {0.03, 0.2, false}},  {"coin.wav", {0.3, 1.5, false}},
      {"notice_chime.wav", {0.5, 2, false}},     {"engine_car_loop.wav", {1, 4, true}},
      {"engine_scooter_loop.wav", {1, 4, true}}, {"tyre_squeal_loop.wav", {0.5, 3, true}},
      {"rain_loop.wav", {2, 8, true}},           {"street_ambience_loop.wav", {4, 16, true}},
      {"call_to_prayer.wav", {8, 30, false}},    {"engine_start.wav", {0.5, 2, false}},
      {"engine_stop.wav", {0.4, 2, false}},
  };
  // Equal counts, together with the lookup of each file below, catch a sound missing on either
  // side, as long as no recipe name repeats.
  ASSERT_EQ(sounds::Recipes().size(), expected.size());
  for (const sounds::Recipe& recipe : sounds::Recipes()) {
    SCOPED_TRACE(recipe.file);
    ASSERT_TRUE(expected.contains(recipe.file));
    const Expect& e = expected.at(recipe.file);
    EXPECT_EQ(recipe.loop, e.loop);

    const Buffer b = recipe.make();
    const double seconds = double(b.size()) / kRate;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    // The lowest sample is negated so that a deep negative swing counts as much as a positive one.
    const float peak = std::max(*std::max_element(b.begin(), b.end()), -*std::min_element(b.begin(), b.end()));
    EXPECT_LT(Db(peak), -1) << "too close to clipping";
    EXPECT_GT(Db(Rms(b, 0, b.size())), -30) << "too quiet";
    double mean = 0;
    for (float v : b) mean += v;
    EXPECT_LT(std::abs(mean / b.size()), 1e-3) << "a constant offset";

    // The average change between neighbouring samples is the yardstick for the seam: a bright,
    // busy sound may jump further there than a smooth one.
    double meanStep = 0;
    for (std::size_t i = 1; i < b.size(); ++i) meanStep += std::abs(b[i] - b[i - 1]);
    meanStep /= b.size() - 1;
    if (recipe.loop) {
      // The jump from the last sample back to the first is no bigger than an ordinary step,
      // and the level holds across the seam.
      EXPECT_LT(std::abs(b.front() - b.back()), 6 * meanStep + 1e-4) << "a click at the seam";
      // Compares the last 100 ms with the first 100 ms; 6 dB is about a factor of two in level.
      const std::size_t w = kRate / 10;
      EXPECT_NEAR(Db(Rms(b, b.size() - w, b.size())), Db(Rms(b, 0, w)), 6) << "a level jump at the seam";
    } else {
      EXPECT_LT(std::abs(b.back()), 1e-3) << "does not end in silence";
      // The last 50 ms are far below the loudest 50 ms.
      const std::size_t w = kRate / 20;
      double loudest = 0;
      // Windows advance by half their length, so a burst lying across one window's border is still
      // caught by the next. The 20 dB below asks for a tail under a tenth of the loudest level.
      for (std::size_t i = 0; i + w <= b.size(); i += w / 2) loudest = std::max(loudest, Rms(b, i, i + w));
      EXPECT_LT(Db(Rms(b, b.size() - w, b.size())), Db(loudest) - 20) << "does not die away";
    }
  }
}

TEST(SoundSynth, MakeLoopJoinsTheEndToTheStart) {
  // A slow sine of a fractional number of cycles: cut as it is, it jumps at the seam.
  Buffer b(kRate);
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 5.3 * i / kRate));
  // The steepest slope of the sine, and so the largest step between neighbours. The assertion
  // after it proves that the input really has a jump at the seam; without one the final check
  // would show nothing.
  const float maxStep = static_cast<float>(2 * std::numbers::pi * 5.3 / kRate);
  ASSERT_GT(std::abs(b.back() - b.front()), 100 * maxStep);
  sounds::MakeLoop(b, 0.2);
  // The 0.2 s fade is used up by the join, leaving 0.8 s of the 1 s given. The looping recipes
  // therefore render their fade length on top of the length they keep.
  EXPECT_EQ(b.size(), static_cast<std::size_t>(0.8 * kRate));
  EXPECT_LT(std::abs(b.back() - b.front()), 2 * maxStep);
}

TEST_F(SoundRecipe, SameSoundsEveryBuild) {
  // Holds because each recipe seeds its own Noise with a fixed number inside the call; a generator
  // shared between calls would break it.
  for (const sounds::Recipe& recipe : sounds::Recipes()) EXPECT_EQ(recipe.make(), recipe.make()) << recipe.file;
}

TEST_F(SoundRecipe, BedugStrokesQuickenThenSlow) {
  const auto& all = sounds::Recipes();
  auto it = std::find_if(all.begin(), all.end(), [](auto& r) { return r.file == "call_to_prayer.wav"; });
  ASSERT_NE(it, all.end());
  const Buffer b = it->make();
  // Onsets: a 5 ms window more than twice as loud as the 40 ms before it.
  const std::size_t w = kRate / 200;
  std::vector<double> onsets;
  // Starts eight windows in, so that the 40 ms compared against always exists.
  for (std::size_t i = 8 * w; i + w < b.size(); i += w) {
    const double now = Rms(b, i, i + w), before = Rms(b, i - 8 * w, i);
    // The 0.02 floor ignores faint flutter, and the 80 ms pause stops one stroke from counting
    // twice while staying below the roll's 130 ms spacing.
    if (now > 2 * before && now > 0.02 && (onsets.empty() || double(i) / kRate - onsets.back() > 0.08))
      onsets.push_back(double(i) / kRate);
  }
  // The recipe plays 24 strokes: 11 with shrinking gaps, 10 in the roll and 3 heavy ones. The
  // bound leaves room for some the detector misses.
  ASSERT_GE(onsets.size(), 15u);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < onsets.size(); ++i) gaps.push_back(onsets[i] - onsets[i - 1]);
  // The gaps start at 1.3 s, shrink to 0.13 s in the roll and end at 1.1 s between the heavy
  // strokes.
  EXPECT_GT(gaps.front(), 1.0);
  EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), 0.2);
  EXPECT_GT(gaps.back(), 0.8);  // the heavy strokes at the end
}

TEST_F(SoundRecipe, WrittenFilesDecodeAndCarryTheMark) {
  const Buffer b = sounds::Recipes().front().make();
  const auto file = folder / "click.wav";
  std::string error;
  ASSERT_TRUE(sounds::WriteWav(file, b, error)) << error;
  audio::SoundData decoded;
  ASSERT_TRUE(audio::DecodeSoundFile(file, decoded, error)) << error;
  EXPECT_EQ(decoded.sampleRate, kRate);
  EXPECT_EQ(decoded.channels, 1);
  ASSERT_EQ(decoded.samples.size(), b.size());
  // Allows one step of 16-bit rounding per sample.
  for (std::size_t i = 0; i < b.size(); ++i) ASSERT_NEAR(decoded.samples[i] / 32767.0, b[i], 1.0 / 32767) << i;
  EXPECT_FALSE(sounds::IsForeign(file));
  // A file that does not exist is not foreign, so the tool goes on to create it.
  EXPECT_FALSE(sounds::IsForeign(folder / "none.wav"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a temporary left behind";
  const auto written = std::filesystem::last_write_time(file);
  // Setting the time back an hour makes any rewrite visible, even where the file system's clock is
  // too coarse to tell two quick writes apart.
  std::filesystem::last_write_time(file, written - std::chrono::hours(1));
  ASSERT_TRUE(sounds::WriteWav(file, b, error)) << error;  // the same again: untouched
  EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
}

TEST_F(SoundRecipe, ARecordingInPlaceIsForeign) {
  const auto file = folder / "call_to_prayer.wav";
  // The stream is a temporary, so the file is flushed and closed before IsForeign reads it. The
  // bytes open like a WAV file, so that alone must not pass for the recipe's own work; the tool
  // relies on this answer to leave a recording alone.
  std::ofstream(file, std::ios::binary) << "RIFF....WAVEa recording from somewhere else";
  EXPECT_TRUE(sounds::IsForeign(file));
}

}  // namespace
