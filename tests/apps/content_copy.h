#pragma once
// A copy of the game's content in a folder of its own, for tests that add files to it as a
// scene author would and then run the content check over the whole.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/types/all_types.h"
#include "engine/content/check.h"
#include "game/core/translation_check.h"

namespace apps_test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ContentCopy {
 public:
  explicit ContentCopy(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() / ("korvani-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(std::filesystem::path(KORVANI_SOURCE_DIR) / "content", folder_,
                          std::filesystem::copy_options::recursive);
  }
  ~ContentCopy() { std::filesystem::remove_all(folder_); }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // Every fault the check finds, a line each; empty when there is none.
  std::string Faults() const {
    const auto translations = Korvani::MakeTranslationCheck(apps::Types());
    content::CheckRule* const rules[] = {translations.get()};
    const engine::Diagnostics faults = content::CheckContent(folder_, apps::Types(), rules);
    std::string lines;
    for (const std::string& line : faults.Lines()) lines += line + "\n";
    return faults.HasErrors() ? lines : std::string();
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace apps_test
