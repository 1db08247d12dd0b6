#pragma once
// The one rounding rule of the game: to the nearest whole number, exact halves to the even one
// (2.5 gives 2, 3.5 gives 4). Fares, fuel charges and idle waits all go through it.

#include <cmath>

namespace engine {

inline double RoundHalfEven(double value) { return std::nearbyint(value); }  // FE_TONEAREST is the default mode
inline float RoundHalfEven(float value) { return std::nearbyintf(value); }

}  // namespace engine
