// The examples of docs/content.md, laid into a copy of the content as an author would: each
// yaml block names the file it makes or the file it adds to. The copy must pass the check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content_copy.h"

namespace {

namespace fs = std::filesystem;
using apps_test::ReadFile;

struct Example {
  bool adds = false;  // adds to an existing file, else makes a new one
  std::string path;   // below content/
  std::string text;
};
// Every ```yaml block whose first line is "# new file: content/..." or "# add to content/...".
std::vector<Example> Examples(const std::string& doc) {
  std::vector<Example> found;
  std::istringstream lines(doc);
  std::string line;
  Example* open = nullptr;
  bool inBlock = false, first = false;
  while (std::getline(lines, line)) {
    if (!inBlock) {
      if (line == "```yaml") inBlock = first = true;
      continue;
    }
    if (line == "```") {
      inBlock = false;
      open = nullptr;
      continue;
    }
    if (first) {
      first = false;
      for (const auto& [prefix, adds] : {std::pair{"# new file: content/", false}, {"# add to content/", true}}) {
        const std::string p = prefix;
        if (line.rfind(p, 0) == 0) open = &found.emplace_back(Example{adds, line.substr(p.size()), ""});
      }
      if (open && !open->adds) open->text += line + "\n";
      continue;
    }
    if (open) open->text += line + "\n";
  }
  return found;
}

TEST(ContentDoc, TheExamplesPassTheCheckInTheTown) {
  const std::string doc = ReadFile(fs::path(KORVANI_SOURCE_DIR) / "docs/content.md");
  const std::vector<Example> examples = Examples(doc);
  ASSERT_GE(examples.size(), 10u) << "the page lost its examples";

  const apps_test::ContentCopy copy("doc");
  for (const Example& example : examples) {
    const fs::path target = copy.folder() / example.path;
    if (example.adds) {
      ASSERT_TRUE(fs::exists(target)) << example.path << " is not a file to add to";
      std::string text = ReadFile(target);
      if (!text.empty() && text.back() != '\n') text += '\n';
      std::ofstream(target) << text << example.text;
    } else {
      ASSERT_FALSE(fs::exists(target)) << example.path << " is already there";
      fs::create_directories(target.parent_path());
      std::ofstream(target) << example.text;
    }
  }

  EXPECT_EQ(copy.Faults(), "");
}

}  // namespace
