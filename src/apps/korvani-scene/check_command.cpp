/*
 * Checks a content folder against the full type registry and the game's translation rule, printing
 * the fault lines on standard output and its own refusal of a non-folder on standard error.
 */
#include <cstdio>

#include "apps/korvani-scene/commands.h"
#include "apps/types/all_types.h"
#include "engine/content/check.h"
#include "game/core/translation_check.h"

namespace tool {

int Check(const std::filesystem::path& contentFolder) {
  if (!std::filesystem::is_directory(contentFolder)) {
    std::fprintf(stderr, "%s: not a content folder\n", contentFolder.c_str());
    return 1;
  }
  const auto translations = Korvani::MakeTranslationCheck(apps::Types());
  // Borrowed pointers: translations must outlive the CheckContent call.
  content::CheckRule* const rules[] = {translations.get()};
  engine::Diagnostics faults = content::CheckContent(contentFolder, apps::Types(), rules);
  for (const std::string& line : faults.Lines()) std::printf("%s\n", line.c_str());
  // Faults that are not errors are still printed but leave the exit code at 0.
  return faults.HasErrors() ? 1 : 0;
}

}  // namespace tool
