#pragma once
// The one folder that save files live in, for the whole process. The game sets it to the
// platform's preference path, tools to their --data folder, tests to a temporary folder. Until
// something sets it, it is a folder of this process's own under the system's temporary folder,
// so that tests running side by side never share files and never touch a player's saves.
// The folder is made when the first file is written into it.

#include <filesystem>
#include <string_view>

namespace save {

const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

// A file name or relative path inside the data folder, or an absolute path as it is.
std::filesystem::path DataPath(std::string_view file);

}  // namespace save
