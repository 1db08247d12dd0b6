// korvani-sounds FOLDER: makes the game's sounds into FOLDER, a line a file with its length
// and levels. A file there that the recipe did not make is kept.

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "recipes.h"
#include "wav_file.h"

namespace {
double Db(double v) { return v > 0 ? 20 * std::log10(v) : -120; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvani-sounds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  int failures = 0;
  for (const sounds::Recipe& recipe : sounds::Recipes()) {
    const std::filesystem::path file = folder / recipe.file;
    if (sounds::IsForeign(file)) {
      std::printf("%-26s kept: not made by the recipe\n", recipe.file.c_str());
      continue;
    }
    const sounds::Buffer samples = recipe.make();
    double peak = 0, sum = 0;
    for (float v : samples) peak = std::max(peak, double(std::abs(v))), sum += double(v) * v;
    std::string error;
    if (!sounds::WriteWav(file, samples, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    std::printf("%-26s %5.2f s  peak %6.1f dBFS  rms %6.1f dBFS%s\n", recipe.file.c_str(),
                double(samples.size()) / sounds::kRate, Db(peak), Db(std::sqrt(sum / samples.size())),
                recipe.loop ? "  loop" : "");
  }
  return failures ? 1 : 0;
}
