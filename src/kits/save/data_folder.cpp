/*
 * Holds the process's data folder in one function-local static, which the getter reads, the setter
 * replaces and DataPath joins names onto.
 */
#include "kits/save/data_folder.h"

#include <unistd.h>

#include <string>

namespace save {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvani-data-" + std::to_string(::getpid()));
  return folder;
}

}  // namespace

const std::filesystem::path& DataFolder() { return Folder(); }

void SetDataFolder(const std::filesystem::path& folder) {
  // Made absolute at once, so a later change of working directory does not move the folder.
  Folder() = std::filesystem::absolute(folder).lexically_normal();
}

std::filesystem::path DataPath(std::string_view file) {
  // Joining an absolute path replaces the left side, which is how such a path comes through
  // without the folder.
  return (DataFolder() / std::filesystem::path(file)).lexically_normal();
}

}  // namespace save
