#pragma once
// The key-value save store: typed values under text keys, in the default file "save.json" or a
// named file ("Settings.vault") of the data folder (data_folder.h).
//
// A file is read on first use and kept in memory. Saving marks it changed; changed files are
// written at the end of the frame and when a scene has unloaded (after every OnDestroy, so
// managers that save there are written), at most once a frame, each through a safe write that
// keeps the previous good copy beside it.
//
// A damaged file (empty, cut short, not JSON, not a save file, or from a newer version) is set
// aside, never written over; the previous copy is used if it reads well, else the file starts
// empty; one warning says which. A failed write leaves the old file whole, is logged as an
// error and shows in Status() until a write succeeds.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "kits/save/links.h"
#include "kits/save/value.h"

namespace save {

// A save file that cannot be deleted, or a name that is not a file's.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveStore : public engine::WorldService {
 public:
  static constexpr std::string_view kDefaultFile = "save.json";

  // The world's store, added on first use.
  static SaveStore& Of(engine::World& world);

  explicit SaveStore(engine::World& world);
  ~SaveStore() override;

  // Saves value under key. Asset and component references are saved as links (links.h).
  template <class T>
  void Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
    Put(key, ToValue(value), file);
  }
  void Put(std::string_view key, Value value, std::string_view file = kDefaultFile);

  // The value as T, for script nodes: throws LoadError, whose message names the key, the kind
  // stored and the kind asked, when the key is missing or holds another kind.
  template <class T>
  T Load(std::string_view key, std::string_view file = kDefaultFile) {
    const ReadContext ctx{&world_, key, file};
    return FromValue<T>(Stored(key, file, ctx), ctx);
  }
  // The same for managers loading their own keys: a missing key returns false quietly; another
  // kind, or a reference that is gone, is logged, leaves out as it was and returns false.
  template <class T>
  bool TryLoad(std::string_view key, T& out, std::string_view file = kDefaultFile) {
    const Value* value = Find(key, file);
    if (!value) return false;
    try {
      out = FromValue<T>(*value, ReadContext{&world_, key, file});
      return true;
    } catch (const LoadError& e) {
      return detail::ReportFailedRead(e);
    }
  }

  // The stored value, or nullptr.
  const Value* Find(std::string_view key, std::string_view file = kDefaultFile);
  bool Has(std::string_view key, std::string_view file = kDefaultFile) { return Find(key, file) != nullptr; }
  // True when the key was there.
  bool DeleteKey(std::string_view key, std::string_view file = kDefaultFile);

  // Paths relative to the data folder, or absolute. A file with unwritten changes exists; a
  // folder is no file.
  bool FileExists(std::string_view path);
  // Removes the file with its previous copy and its unfinished write, and forgets what it held
  // in memory. True when one was there. Only files go: an empty name or the name of a folder
  // (or of a link to one) throws FileError and removes nothing; a link is removed itself, never
  // what it points to. A file that cannot be removed throws FileError.
  bool DeleteFile(std::string_view path);
  // Deletes every file directly in the data folder, through DeleteFile, in name order; folders
  // and what lies in them stay, and links are not followed. The store then holds nothing of
  // any file of the folder's top level, written or not. The first file that cannot be removed
  // throws FileError, and those removed before it stay removed.
  void DeleteAllFiles();

  // Writes every changed file now; false when any write failed.
  bool Flush();

  struct FileStatus {
    bool unsaved = false;    // changes not yet on disk
    std::string writeError;  // why the last write failed; empty when it did not
  };
  FileStatus Status(std::string_view file = kDefaultFile) const;
  // True while any file's last write failed.
  bool HasWriteErrors() const;

  void FrameEnd(engine::World&) override;
  void Unloaded(engine::World&) override;

 private:
  struct File;
  File& Open(std::string_view file);
  const Value& Stored(std::string_view key, std::string_view file, const ReadContext& ctx);
  void Changed(File& f);
  // retryFailed: also files whose last write failed and that have not changed since.
  bool WriteChanged(bool retryFailed);
  bool Write(File& f);

  engine::World& world_;
  std::map<std::filesystem::path, std::unique_ptr<File>> files_;
};

}  // namespace save
