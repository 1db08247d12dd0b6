// Replays what the fuzzers found (found/content, found/save): each input once gave a crash, a
// hang, a leak or a sanitizer report. Now it must give a clear message instead, in the release
// build and under the sanitizers alike. Beside each input NAME lies NAME.says, a piece of the
// message it must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string TrimmedEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Every input of found/KIND, in name order; none where the fuzzer of that kind found nothing.
std::vector<fs::path> Inputs(const char* kind) {
  std::vector<fs::path> inputs;
  const fs::path folder = fs::path(KORVANI_FUZZ_FOUND_DIR) / kind;
  if (!fs::is_directory(folder)) return inputs;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() != ".says") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

TEST(FuzzFound, EveryFindingGivesItsMessage) {
  struct Kind {
    const char* folder;
    fuzz::Target target;
  };
  const Kind kinds[] = {{"content", fuzz::LoadContent}, {"save", fuzz::ReadSave}};
  int replayed = 0;
  for (const Kind& kind : kinds) {
    for (const fs::path& input : Inputs(kind.folder)) {
      SCOPED_TRACE(std::string(kind.folder) + "/" + input.filename().string());
      const fs::path saysFile = fs::path(input) += ".says";
      ASSERT_TRUE(fs::exists(saysFile)) << "every input needs a .says file";
      const std::string says = TrimmedEnd(ReadWhole(saysFile));
      ASSERT_FALSE(says.empty());
      const std::vector<std::string> messages = kind.target(ReadWhole(input));
      const bool said = std::any_of(messages.begin(), messages.end(),
                                    [&](const std::string& m) { return m.find(says) != std::string::npos; });
      std::string all;
      for (const std::string& m : messages) all += m + "\n";
      EXPECT_TRUE(said) << "wanted a message with \"" << says << "\"; the messages were:\n" << all;
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no inputs in " << KORVANI_FUZZ_FOUND_DIR;
}

}  // namespace
