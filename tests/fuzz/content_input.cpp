#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "apps/types/all_types.h"
#include "engine/content/check.h"
#include "fuzz/fuzz_inputs.h"
#include "game/core/translation_check.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNamesFile = "#@ ";
constexpr std::string_view kOwnScene = "scenes/fuzz.yaml";

void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A copy of the real content, made once a process and removed at its end, with the text of
// every YAML file kept so that each input's file can be put back.
class ScratchContent {
 public:
  ScratchContent() : root_(fs::temp_directory_path() / ("korvani-fuzz-content-" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(KORVANI_CONTENT_DIR, folder(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
      if (entry.path().extension() != ".yaml" || !entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      originals_[entry.path().lexically_relative(folder()).generic_string()] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  ~ScratchContent() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  fs::path folder() const { return root_ / "content"; }
  // The original text of a file of the folder, or nothing for a name that is not one.
  const std::string* Original(const std::string& relative) const {
    auto it = originals_.find(relative);
    return it == originals_.end() ? nullptr : &it->second;
  }

 private:
  fs::path root_;
  std::map<std::string, std::string, std::less<>> originals_;
};

// The file the input stands for, from its first line.
std::string FileOf(std::string_view input, const ScratchContent& scratch) {
  if (!input.starts_with(kNamesFile)) return std::string(kOwnScene);
  std::string_view line = input.substr(kNamesFile.size());
  line = line.substr(0, line.find_first_of("\r\n"));
  std::string named(line);
  return scratch.Original(named) ? named : std::string(kOwnScene);
}

}  // namespace

std::vector<std::string> LoadContent(std::string_view input) {
  static const ScratchContent scratch;
  const std::string relative = FileOf(input, scratch);
  const fs::path file = scratch.folder() / relative;
  WriteFile(file, input);
  const auto translations = Korvani::MakeTranslationCheck(apps::Types());
  content::CheckRule* const rules[] = {translations.get()};
  const std::string files[] = {relative};
  engine::Diagnostics faults = content::CheckContentFiles(scratch.folder(), files, apps::Types(), rules);
  if (const std::string* original = scratch.Original(relative)) WriteFile(file, *original);
  else fs::remove(file);
  return faults.Lines();
}

}  // namespace fuzz
