#pragma once
// The few building blocks the sound recipes are made of: a buffer of mono float samples,
// seeded noise, envelopes, filters, a small room and the finishing steps (seamless loops,
// normalising). Samples are -1 to 1 at kRate frames a second.

#include <cstdint>
#include <vector>

namespace sounds {

constexpr int kRate = 44100;

using Buffer = std::vector<float>;

Buffer Silence(double seconds);
inline double TimeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// Repeatable white noise, -1 to 1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();
  float Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

 private:
  std::uint32_t state_;
};

// One-pole filters: cutoff in Hz.
class LowPass {
 public:
  explicit LowPass(double cutoff);
  float operator()(float x);
  void SetCutoff(double cutoff);

 private:
  float a_ = 0, y_ = 0;
};
class HighPass {
 public:
  explicit HighPass(double cutoff) : low_(cutoff) {}
  float operator()(float x) { return x - low_(x); }

 private:
  LowPass low_;
};

// A resonant band-pass (two-pole, constant peak gain): centre in Hz, q the sharpness.
class BandPass {
 public:
  BandPass(double centre, double q);
  float operator()(float x);
  void Set(double centre, double q);

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// exp(-t / tau) after a linear attack of `attack` seconds; 0 before t = 0.
float Strike(double t, double attack, double tau);

// Adds source into out from frame `at`, scaled by gain; what falls past the end is dropped.
void Mix(Buffer& out, const Buffer& source, std::size_t at, float gain = 1);

// A few feedback combs and an all-pass: a small, soft room. wet 0 to 1.
void Room(Buffer& b, double size, float wet);

// Makes the end run into the start: the last `seconds` are faded out while a copy of the
// start fades in under them, then the head is cut.
void MakeLoop(Buffer& b, double seconds);

// Fades of `seconds` at the ends, so nothing clicks.
void FadeEnds(Buffer& b, double in, double out);

// Removes any constant offset, then scales to a peak of `peakDb` dBFS. Fade one-shots after
// it, so that they still end on zero.
void Normalise(Buffer& b, double peakDb);

}  // namespace sounds
