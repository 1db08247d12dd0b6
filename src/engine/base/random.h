#pragma once
// The world's seeded generator (xoshiro128**): the same seed gives the same run on every
// machine, since nothing here depends on the standard library's distributions.

#include <cstdint>

#include "engine/base/maths.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint32_t NextU32();
  // Uniform in [0, 1).
  float Value01();
  // Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform int in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // A uniformly random point inside the sphere of radius 1.
  Vec3 InsideUnitSphere();

 private:
  std::uint32_t s_[4];
};

}  // namespace engine
