#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A soft wooden tap: a short mid tone, a brighter tick on top, a breath of noise.
Buffer ButtonClick() {
  Buffer b = Silence(0.09);
  Noise noise(11);
  BandPass body(2200, 3);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    const float tone = static_cast<float>(std::sin(kTau * 1350 * t) * Strike(t, 0.001, 0.012));
    const float tick = static_cast<float>(std::sin(kTau * 3100 * t) * Strike(t, 0.0005, 0.003));
    b[i] = 0.7f * tone + 0.35f * tick + 0.5f * body(noise.Next()) * Strike(t, 0.0005, 0.006);
  }
  Normalise(b, -4);
  FadeEnds(b, 0, 0.02);
  return b;
}

// A struck bell partial set: the fundamental and the inharmonic overtones of a small metal disc.
void Bell(Buffer& b, double at, double hz, float gain, double tau) {
  const double partials[][3] = {{1, 1, 1}, {2.76, 0.45, 0.5}, {5.40, 0.22, 0.3}, {8.93, 0.1, 0.2}};
  for (std::size_t i = static_cast<std::size_t>(at * kRate); i < b.size(); ++i) {
    const double t = TimeOf(i) - at;
    double v = 0;
    for (auto& p : partials) v += p[1] * std::sin(kTau * hz * p[0] * t) * Strike(t, 0.0015, tau * p[2]);
    b[i] += gain * static_cast<float>(v);
  }
}

// Two bright bell strikes a fifth up, the second louder: a coin landing on another.
Buffer Coin() {
  Buffer b = Silence(0.75);
  Bell(b, 0.0, 1318.5, 0.55f, 0.12);
  Bell(b, 0.075, 1975.5, 0.8f, 0.22);
  Room(b, 0.6, 0.15f);
  Normalise(b, -3);
  FadeEnds(b, 0, 0.08);
  return b;
}

// A soft mallet on wood: a warm fundamental with a quickly fading fourth harmonic.
void Mallet(Buffer& b, double at, double hz, float gain) {
  for (std::size_t i = static_cast<std::size_t>(at * kRate); i < b.size(); ++i) {
    const double t = TimeOf(i) - at;
    const double v = std::sin(kTau * hz * t) * Strike(t, 0.004, 0.35) +
                     0.35 * std::sin(kTau * hz * 4 * t) * Strike(t, 0.002, 0.04) +
                     0.15 * std::sin(kTau * hz * 10 * t) * Strike(t, 0.001, 0.01);
    b[i] += gain * static_cast<float>(v);
  }
}

// A rising pair, E5 then B5, in a small room.
Buffer NoticeChime() {
  Buffer b = Silence(1.2);
  Mallet(b, 0.0, 659.3, 0.8f);
  Mallet(b, 0.13, 987.8, 0.9f);
  Room(b, 1.0, 0.25f);
  Normalise(b, -3);
  FadeEnds(b, 0, 0.2);
  return b;
}

// An engine at idle: firing pulses at `firing` Hz, each ringing through the body's resonances,
// with a little jitter from one stroke to the next and exhaust hiss. Every part repeats a whole
// number of times in `seconds`, and the loop seam takes care of the rest.
Buffer Engine(double firing, double seconds, double resonance, double brightness, std::uint32_t seed) {
  const double fade = 0.25;
  Buffer b = Silence(seconds + fade);
  Noise noise(seed);
  BandPass body(resonance, 2.5), low(resonance * 0.35, 1.2);
  LowPass hiss(brightness), soften(brightness * 1.5), soften2(brightness * 1.5);  // two poles: no clicks
  double phase = 0;
  float strokeGain = 1;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    const double wobble = 1 + 0.01 * std::sin(kTau * 1.5 * t);  // an idle is never quite steady
    phase += firing * wobble / kRate;
    if (phase >= 1) {
      phase -= 1;
      strokeGain = noise.Uniform(0.8f, 1.0f);
    }
    const float pulse = strokeGain * static_cast<float>(std::exp(-phase * 9));  // each stroke's bang
    const float excitation = pulse * (0.6f + 0.4f * noise.Next());
    b[i] = soften2(soften(1.4f * body(excitation) + 0.9f * low(excitation) + 0.12f * hiss(noise.Next()) * pulse));
  }
  MakeLoop(b, fade);
  Normalise(b, -5);
  return b;
}
Buffer CarEngine() { return Engine(28, 2.0, 160, 2500, 21); }
Buffer ScooterEngine() { return Engine(42, 2.0, 420, 5000, 22); }

// The starter cranking, then the engine catching: strokes that come faster and louder until
// they settle at idle (`firing` Hz); or, reversed in feel, an idle that dies away.
Buffer EngineTurn(double firing, double resonance, bool starting, std::uint32_t seed) {
  const double seconds = starting ? 1.3 : 0.9;
  Buffer b = Silence(seconds);
  Noise noise(seed);
  BandPass body(resonance, 2.5), crank(resonance * 2.2, 6);
  LowPass soften(2500), soften2(2500);
  double phase = 0;
  float strokeGain = 1;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    const double u = t / seconds;  // 0 to 1 through the sound
    // Starting: 0.45 s of the starter's whine at a few strokes a second, then the catch.
    const double rate =
        starting ? (t < 0.45 ? 7 + 6 * t : firing * std::min(1.0, 0.6 + (t - 0.45) * 1.5)) : firing * (1 - 0.85 * u);
    phase += rate / kRate;
    if (phase >= 1) {
      phase -= 1;
      strokeGain = noise.Uniform(0.75f, 1.0f);
    }
    const float pulse = strokeGain * static_cast<float>(std::exp(-phase * 9));
    // Starting ends by handing over to the loop, so it dies away over its last 0.45 s.
    const float level = starting ? static_cast<float>(t < 0.45 ? 0.45 : std::min(1.0, (seconds - t) / 0.45))
                                 : static_cast<float>(1 - u);
    const float whine = starting && t < 0.5 ? 0.25f * crank(noise.Next()) : 0.0f;
    b[i] = soften2(soften(level * 1.4f * body(pulse * (0.6f + 0.4f * noise.Next())) + whine));
  }
  Normalise(b, -6);
  FadeEnds(b, 0.01, starting ? 0.15 : 0.3);
  return b;
}
Buffer EngineStart() { return EngineTurn(28, 160, true, 23); }
Buffer EngineStop() { return EngineTurn(28, 160, false, 24); }

// Rubber on tarmac: noise through a narrow, wavering band, with its second harmonic.
Buffer TyreSqueal() {
  const double fade = 0.3;
  Buffer b = Silence(1.5 + fade);
  Noise noise(31);
  BandPass tone(1000, 30), over(2000, 25);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    const double hz = 1050 + 60 * std::sin(kTau * 2.3 * t) + 25 * std::sin(kTau * 7.1 * t);
    tone.Set(hz, 30);
    over.Set(hz * 2.02, 25);
    const float n = noise.Next();
    b[i] = 4.0f * tone(n) + 1.5f * over(n);
  }
  MakeLoop(b, fade);
  Normalise(b, -6);
  return b;
}

// Steady rain: a soft wash of filtered noise with many small drops on leaves and roofs.
Buffer RainLoop() {
  const double fade = 0.5;
  Buffer b = Silence(4.0 + fade);
  Noise noise(41);
  LowPass wash(3200);
  HighPass cut(250);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = 0.5f * cut(wash(noise.Next()));
  for (int drop = 0; drop < 1400; ++drop) {  // some 300 drops a second
    const double at = noise.Uniform(0, static_cast<float>(TimeOf(b.size()) - 0.03));
    const double hz = noise.Uniform(1500, 5000);
    const float gain = std::pow(noise.Uniform(0, 1), 3.0f) * 0.5f;
    const auto start = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.02 * kRate) && start + i < b.size(); ++i) {
      const double t = TimeOf(i);
      b[start + i] += gain * static_cast<float>(std::sin(kTau * hz * t) * Strike(t, 0.0003, 0.003));
    }
  }
  LowPass air(8000), air2(8000);  // rain is bright, but not a hiss
  for (float& v : b) v = air2(air(v));
  MakeLoop(b, fade);
  Normalise(b, -6);
  return b;
}

// A town street heard from the pavement: a low rumble, traffic swelling and fading, a far
// scooter, a few birds.
Buffer StreetAmbience() {
  const double fade = 1.0;
  const double length = 8.0 + fade;
  Buffer b = Silence(length);
  Noise noise(51);
  LowPass rumble(120), rumble2(120), traffic(700), traffic2(700);  // two poles: traffic is far, its hiss soaked up
  HighPass trafficCut(150);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    const double swell = 0.55 + 0.3 * std::sin(kTau * t / 4.5) + 0.15 * std::sin(kTau * t / 1.7 + 1);
    b[i] = 3.0f * rumble2(rumble(noise.Next())) +
           0.6f * static_cast<float>(swell) * trafficCut(traffic2(traffic(noise.Next())));
  }
  // A scooter passing in the distance: a buzz rising and falling in pitch and level.
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i) - 2.0;
    if (t < 0 || t > 3.5) continue;
    const double level = std::sin(std::numbers::pi * t / 3.5);
    const double hz = 95 * (1 + 0.06 * std::tanh(1.7 - t));  // a little Doppler drop as it passes
    b[i] += static_cast<float>(0.05 * level * level * (std::sin(kTau * hz * t) + 0.4 * std::sin(kTau * 2 * hz * t)));
  }
  // Birds: quick chirps sweeping down.
  for (double at : {0.7, 0.85, 1.0, 4.9, 5.05, 6.6}) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.08 * kRate); ++i) {
      const double t = TimeOf(i);
      const double hz = 4200 - 9000 * t;
      const auto at_i = static_cast<std::size_t>(at * kRate) + i;
      if (at_i < b.size()) b[at_i] += static_cast<float>(0.1 * std::sin(kTau * hz * t) * Strike(t, 0.01, 0.02));
    }
  }
  LowPass air(5000), air2(5000);  // a street heard through its own haze: no hiss on top
  for (float& v : b) v = air2(air(v));
  MakeLoop(b, fade);
  Normalise(b, -8);
  return b;
}

// One stroke on a large barrel drum: the skin's low note dropping in pitch as it settles, a
// second mode above it, and the soft thud of the padded beater.
void DrumStroke(Buffer& b, double at, float gain, Noise& noise) {
  LowPass thud(900);
  for (std::size_t i = static_cast<std::size_t>(at * kRate); i < b.size(); ++i) {
    const double t = TimeOf(i) - at;
    if (t > 2.5) break;
    const double tail = std::clamp((2.5 - t) / 0.5, 0.0, 1.0);  // fades the cut at 2.5 s away
    // The skin's pitch, 62 + 28 exp(-t / 0.08) Hz, integrated: it falls as the stroke settles.
    const double phase = kTau * (62 * t + 28 * 0.08 * (1 - std::exp(-t / 0.08)));
    const double skin = std::sin(phase) * Strike(t, 0.003, 0.55) +
                        0.3 * std::sin(phase * 1.59) * Strike(t, 0.002, 0.2) +
                        0.12 * std::sin(phase * 2.14) * Strike(t, 0.001, 0.09);
    b[i] += gain * static_cast<float>(tail * skin + 0.5 * thud(noise.Next()) * Strike(t, 0.001, 0.015));
  }
}

// The bedug before the call to prayer: slow strokes that quicken into a roll, then three
// heavy ones, in the mosque's echo.
Buffer CallToPrayer() {
  Buffer b = Silence(13.0);
  Noise noise(61);
  double at = 0.1, gap = 1.3;
  while (gap > 0.13) {  // slow to fast
    DrumStroke(b, at, 0.7f, noise);
    at += gap;
    gap *= 0.8;
  }
  for (int i = 0; i < 10; ++i, at += 0.13) DrumStroke(b, at, 0.45f + 0.02f * i, noise);  // the roll
  at += 0.6;
  for (int i = 0; i < 3; ++i, at += 1.1) DrumStroke(b, at, 1.0f, noise);
  Room(b, 2.2, 0.3f);
  Normalise(b, -3);
  FadeEnds(b, 0, 1.0);
  return b;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes{
      {"button_click.wav", false, ButtonClick},
      {"coin.wav", false, Coin},
      {"notice_chime.wav", false, NoticeChime},
      {"engine_car_loop.wav", true, CarEngine},
      {"engine_scooter_loop.wav", true, ScooterEngine},
      {"tyre_squeal_loop.wav", true, TyreSqueal},
      {"engine_start.wav", false, EngineStart},
      {"engine_stop.wav", false, EngineStop},
      {"rain_loop.wav", true, RainLoop},
      {"street_ambience_loop.wav", true, StreetAmbience},
      {"call_to_prayer.wav", false, CallToPrayer},
  };
  return recipes;
}

}  // namespace sounds
