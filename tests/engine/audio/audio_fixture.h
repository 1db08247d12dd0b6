#pragma once
// A world that mixes into memory, and the measures the audio tests read off the mix.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace audiotest {

constexpr int kRate = 48000;

// A mono sine at hz, full scale x amplitude.
inline std::unique_ptr<audio::AudioClip> Sine(double hz, double seconds, double amplitude = 0.5) {
  audio::SoundData sound;
  sound.sampleRate = kRate;
  const auto n = static_cast<std::size_t>(seconds * kRate);
  sound.samples.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    sound.samples[i] = static_cast<std::int16_t>(32767 * amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate));
  return audio::AudioClip::FromSound(std::move(sound), "sine");
}

// The left channel of interleaved stereo.
inline std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
  return out;
}

inline double Rms(std::span<const float> s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

inline int ZeroCrossings(std::span<const float> s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

class AudioWorld : public ::testing::Test {
 protected:
  AudioWorld() : service(&world.AddService(audio::AudioService::OpenLoopback(kRate))) { world.MakeCurrent(); }

  void SetUp() override { ASSERT_TRUE(service->hasDevice()) << "the loopback device did not open"; }

  audio::AudioSource& MakeSource(const audio::AudioClip& clip, engine::Vec3 at = engine::Vec3(0)) {
    auto& object = world.CreateObject("Source");
    object.transform().SetPosition(at);
    auto& source = object.AddComponent<audio::AudioSource>();
    source.clip = const_cast<audio::AudioClip*>(&clip);
    source.spatial = false;
    return source;
  }

  // Steps a frame, so sources and the mix push their settings, then the left channel of the
  // next 0.1 s of the mix, leaving out its first 10 ms while gains settle.
  std::vector<float> Listen(int frames = kRate / 10) {
    world.Step(0.016f);
    std::vector<float> left = Left(service->Render(frames));
    return std::vector<float>(left.begin() + kRate / 100, left.end());
  }
  double Level() { return Rms(Listen()); }

  engine::World world;
  audio::AudioService* service;
};

}  // namespace audiotest
