#pragma once
// Writing the recipe's WAV files. Each carries a mark saying the recipe made it; a file at
// the same place without the mark (a recording put there by hand) is never overwritten.

#include <filesystem>
#include <string>

#include "synth.h"

namespace sounds {

inline constexpr char kMark[] = "Korvani sound recipe";

// Whether the file exists and was not made by the recipe.
bool IsForeign(const std::filesystem::path& file);

// 16-bit mono at kRate, through a temporary file renamed into place; a file that already
// holds the same bytes is left as it is. False, with a reason, when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const Buffer& samples, std::string& error);

}  // namespace sounds
