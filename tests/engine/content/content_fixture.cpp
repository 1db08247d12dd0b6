/*
 * Gives a test a temporary directory that is emptied and created on construction, filled through
 * Write and deleted on destruction. Relative cuts that directory out of fault lines, so expected
 * text does not depend on where the folder lies.
 */
#include "content_fixture.h"

#include <unistd.h>

#include <fstream>

namespace content_test {

ContentFolder::ContentFolder() {
  static int count = 0;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps apart test programs running at once; the counter keeps apart folders made
  // by one test, as in a loop over cases.
  std::string name = "korvani-content-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
  if (test) name += std::string("-") + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  root_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

ContentFolder::~ContentFolder() {
  // With an error code remove_all reports failure there instead of throwing a filesystem_error out
  // of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void ContentFolder::Write(const std::string& relative, const std::string& text) const {
  const auto file = root_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void ContentFolder::Remove(const std::string& relative) const { std::filesystem::remove(root_ / relative); }

std::vector<std::string> ContentFolder::Relative(const std::vector<std::string>& lines) const {
  const std::string prefix = root_.generic_string() + "/";
  std::vector<std::string> out;
  for (std::string line : lines) {
    // After the erase the rest of the line has moved to at, so the search resumes there.
    for (auto at = line.find(prefix); at != std::string::npos; at = line.find(prefix, at))
      line.erase(at, prefix.size());
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace content_test
