#pragma once
// Looks kept on disk: one JSON file a look (look.h has the form), by default beside the game's
// save files at the top of the data folder, so that clearing the game's data (which deletes
// the files at that level) takes the looks with it. A save never writes over an older look: each goes under the next
// free default name, "look_<n>.json", and carries the next `saved` number, which is what
// orders the list (a file's time on disk is too coarse for two saves in one second).

#include <filesystem>
#include <optional>
#include <vector>

#include "kits/looks/look.h"

namespace looks {

// The data folder itself.
std::filesystem::path DefaultLooksFolder();

struct SavedLook {
  std::filesystem::path file;
  Look look;
  int saved = 0;
};

// Every readable look in the folder, oldest first (by `saved`, then by file name). A file that
// does not read is passed over with a warning and left where it is. No folder: none.
std::vector<SavedLook> ListSavedLooks(const std::filesystem::path& folder = DefaultLooksFolder());

// Saves the look under the folder's next free default name, through a safe write; the file
// written, or nothing, with the failure logged as an error.
std::optional<std::filesystem::path> SaveLook(const Look& look,
                                              const std::filesystem::path& folder = DefaultLooksFolder());

}  // namespace looks
