#pragma once
// Files that survive a crash: a write goes to a temporary file in the same folder, is flushed
// to the disk, and replaces the old file by rename, so that at every moment the path holds
// either the old or the new contents, whole. The folder is flushed last.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
  bool ok = true;
  std::string error;  // what went wrong, for the log; empty when ok
  explicit operator bool() const { return ok; }
};

// Replaces path with bytes. With keepPrevious, the file it replaces stays beside it as
// PreviousPath(path). On failure the old file is untouched.
FileResult WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, bool keepPrevious = true);

// The whole file, or nothing with the reason in error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

// Where the copy that a safe write replaced is kept: "save.json" beside "save.json.previous".
std::filesystem::path PreviousPath(const std::filesystem::path& path);

// Moves a damaged file out of the way, never overwriting: "save.json.damaged-1", "-2", ...
// Returns the new path, or an empty path when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace engine
