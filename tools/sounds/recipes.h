#pragma once
// The game's sounds, each made from nothing but arithmetic and a fixed seed, so every build
// makes the same files.

#include <string>
#include <vector>

#include "synth.h"

namespace sounds {

struct Recipe {
  std::string file;  // "coin.wav"
  bool loop;         // made to repeat without a seam
  Buffer (*make)();
};

const std::vector<Recipe>& Recipes();

}  // namespace sounds
