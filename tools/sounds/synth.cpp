/*
 * Generates mono sample buffers and shapes them. Noise and the filters carry state from call to
 * call, so samples go through them in time order and a filter reused for another sound starts with
 * the last one's history. The functions that edit a buffer work in place, and only MakeLoop
 * changes its length, so an echo or decay needs room already there.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0f); }

float Noise::Next() {
  // These shifts never turn a nonzero state into zero, where the sequence would stick; the
  // constructor replaces seed 0 for that reason.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

LowPass::LowPass(double cutoff) { SetCutoff(cutoff); }
void LowPass::SetCutoff(double cutoff) {
  // A cutoff of 3500 gives about 0.39, so each sample moves the output 39% of the way to the
  // input.
  a_ = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoff / kRate));
}
float LowPass::operator()(float x) { return y_ += a_ * (x - y_); }

BandPass::BandPass(double centre, double q) { Set(centre, q); }
void BandPass::Set(double centre, double q) {
  const double w = 2 * std::numbers::pi * centre / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  b0_ = static_cast<float>(alpha / a0);
  // The middle input coefficient is zero, hence no x1_ term in the filter. The history is kept, so
  // retuning mid-sound is possible.
  b2_ = -b0_;
  a1_ = static_cast<float>(-2 * std::cos(w) / a0);
  a2_ = static_cast<float>((1 - alpha) / a0);
}
float BandPass::operator()(float x) {
  const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

float Strike(double t, double attack, double tau) {
  if (t < 0) return 0;
  const double rise = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
  return static_cast<float>(rise * std::exp(-std::max(t - attack, 0.0) / tau));
}

void Mix(Buffer& out, const Buffer& source, std::size_t at, float gain) {
  for (std::size_t i = 0; i < source.size() && at + i < out.size(); ++i) out[at + i] += gain * source[i];
}

void Room(Buffer& b, double size, float wet) {
  // Comb delays in milliseconds, mutually prime-ish so the echoes do not line up.
  const double delaysMs[] = {29.7, 37.1, 41.1, 43.7};
  Buffer out(b.size(), 0.0f);
  for (double ms : delaysMs) {
    const auto d = static_cast<std::size_t>(ms * size * kRate / 1000);
    Buffer line(b.size(), 0.0f);
    LowPass damp(3500);
    for (std::size_t i = 0; i < b.size(); ++i) {
      const float back = i >= d ? line[i - d] : 0.0f;
      // The feedback of 0.72 stays below 1, so echoes die away, and damping inside the loop dulls
      // each repeat further.
      line[i] = b[i] + 0.72f * damp(back);
      out[i] += back * 0.25f;
    }
  }
  // One all-pass smears the combs' ringing.
  const auto d = static_cast<std::size_t>(5.0 * kRate / 1000);
  Buffer diffused(b.size(), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float delayed = i >= d ? diffused[i - d] : 0.0f;
    const float in = out[i] + 0.5f * delayed;
    diffused[i] = in;
    out[i] = delayed - 0.5f * in;
  }
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = (1 - wet) * b[i] + wet * out[i];
}

void MakeLoop(Buffer& b, double seconds) {
  const auto n = std::min(static_cast<std::size_t>(seconds * kRate), b.size() / 2);
  const std::size_t tail = b.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // Equal-power crossfade: noise keeps its level through the seam.
    const double x = (i + 0.5) / n * std::numbers::pi / 2;
    b[tail + i] = static_cast<float>(b[tail + i] * std::cos(x) + b[i] * std::sin(x));
  }
  // The last sample now nearly equals old b[n - 1] and the first is old b[n], so the wrap is
  // continuous. Ten seconds with a one-second fade leaves nine.
  b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
}

void FadeEnds(Buffer& b, double in, double out) {
  const auto nIn = std::min(static_cast<std::size_t>(in * kRate), b.size());
  const auto nOut = std::min(static_cast<std::size_t>(out * kRate), b.size());
  for (std::size_t i = 0; i < nIn; ++i) b[i] *= static_cast<float>(i) / nIn;
  for (std::size_t i = 0; i < nOut; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / nOut;
}

void Normalise(Buffer& b, double peakDb) {
  if (b.empty()) return;
  double mean = 0;
  for (float v : b) mean += v;
  mean /= b.size();
  float peak = 0;
  for (float& v : b) peak = std::max(peak, std::abs(v -= static_cast<float>(mean)));
  // Silence, or a constant buffer reduced to zeros, has no peak to divide by.
  if (peak <= 0) return;
  const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
  for (float& v : b) v *= gain;
}

}  // namespace sounds
