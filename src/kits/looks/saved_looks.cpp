/*
 * Keeps looks as numbered JSON files in one folder. Listing reads and parses each file whose name
 * fits, then sorts the results; saving lists first, takes the number after the highest one found
 * and searches from there for a free file name. Nothing is cached between calls, so the folder is
 * the only state and each save reads all the looks in it again.
 */
#include "kits/looks/saved_looks.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/safe_file.h"
#include "kits/save/data_folder.h"

namespace looks {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "look_";
constexpr const char* kExtension = ".json";

// Searching backwards from position 0 can match only at the very start, so "look_3.json" passes
// and "my_look_3.json" does not. What stands between prefix and extension is not checked:
// "look_old.json" is read too.
bool IsLookFile(const fs::path& file) {
  return file.extension() == kExtension && file.filename().string().rfind(kPrefix, 0) == 0;
}

}  // namespace

fs::path DefaultLooksFolder() { return save::DataFolder(); }

std::vector<SavedLook> ListSavedLooks(const fs::path& folder) {
  std::vector<SavedLook> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || !IsLookFile(entry.path())) continue;
    std::string error;
    const std::optional<std::string> text = engine::ReadWholeFile(entry.path(), &error);
    std::optional<ReadLook> read;
    if (text) read = LookFromJson(*text, &error);
    if (!read) {
      engine::log::Warn("saved look \"{}\" is passed over: {}", entry.path().string(), error);
      continue;
    }
    out.push_back({entry.path(), std::move(read->look), read->saved});
  }
  if (ec) engine::log::Warn("the looks folder \"{}\" could not be read whole: {}", folder.string(), ec.message());
  std::sort(out.begin(), out.end(), [](const SavedLook& a, const SavedLook& b) {
    return a.saved != b.saved ? a.saved < b.saved : a.file.filename() < b.file.filename();
  });
  return out;
}

std::optional<fs::path> SaveLook(const Look& look, const fs::path& folder) {
  const std::vector<SavedLook> saved = ListSavedLooks(folder);
  // The list is sorted by `saved`, so its last entry holds the highest number: looks numbered 1, 2
  // and 5 make this one 6.
  const int next = saved.empty() ? 1 : saved.back().saved + 1;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::log::Error("the look could not be saved: the folder \"{}\" could not be made ({})", folder.string(),
                       ec.message());
    return std::nullopt;
  }
  // A damaged or foreign file may already hold the number's name: take the next free one.
  fs::path file;
  // Only the file name moves on, not the number inside. If an unreadable look_6.json is in the way
  // of number 6, the look goes to look_7.json and still carries `saved` 6.
  for (int n = next;; ++n) {
    file = folder / (kPrefix + std::to_string(n) + kExtension);
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    if (!fs::exists(fs::symlink_status(file, ec))) break;
  }
  if (const engine::FileResult written = engine::WriteFileSafely(file, LookToJson(look, next), false); !written) {
    engine::log::Error("the look could not be saved as \"{}\": {}", file.string(), written.error);
    return std::nullopt;
  }
  return file;
}

}  // namespace looks
