#include "kits/save/save_store.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/safe_file.h"
#include "kits/save/data_folder.h"
#include "kits/save/file_format.h"

namespace save {
namespace fs = std::filesystem;

struct SaveStore::File {
  fs::path path;
  detail::Values values;
  bool unsaved = false;  // values differ from the file on disk
  bool retry = true;     // write at the next frame end; cleared by a failure until the next change
  bool failing = false;  // the last write failed; logged once until one succeeds
  std::string writeError;
  // A file that could not be read, or damaged and not moved aside, is never written over.
  std::string blocked;
};

namespace {

std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// The previous copy's values when it reads well; otherwise says why in `note`.
std::optional<detail::Values> ReadPrevious(const fs::path& path, std::string& note) {
  const fs::path previous = engine::PreviousPath(path);
  std::error_code ec;
  if (!fs::exists(previous, ec)) {
    note = "there is no previous copy, so it starts empty";
    return std::nullopt;
  }
  std::string error;
  std::optional<std::string> text = engine::ReadWholeFile(previous, &error);
  detail::Decoded decoded = text ? detail::DecodeFile(*text) : detail::Decoded{false, {}, error};
  if (decoded.ok) {
    note = "using the previous copy";
    return std::move(decoded.values);
  }
  const fs::path aside = engine::SetAside(previous);
  note = "the previous copy is no good either (" + decoded.fault + ")" +
         (aside.empty() ? "" : " and is set aside as " + Quoted(aside.filename())) + ", so it starts empty";
  return std::nullopt;
}

}  // namespace

SaveStore& SaveStore::Of(engine::World& world) {
  if (auto* store = world.GetService<SaveStore>()) return *store;
  return world.AddService(std::make_unique<SaveStore>(world));
}

SaveStore::SaveStore(engine::World& world) : world_(world) {}

// A store that goes without its world unloading (a tool's, say) still writes its changes.
SaveStore::~SaveStore() { WriteChanged(false); }

SaveStore::File& SaveStore::Open(std::string_view file) {
  const fs::path path = DataPath(file);
  auto& slot = files_[path];
  if (slot) return *slot;
  slot = std::make_unique<File>();
  File& f = *slot;
  f.path = path;

  std::error_code ec;
  if (!fs::exists(path, ec)) return f;
  std::string error;
  std::optional<std::string> text = engine::ReadWholeFile(path, &error);
  if (!text) {
    f.blocked = "it could not be read (" + error + ")";
    engine::log::Error("save file {} could not be read ({}); it starts empty and is not written over", Quoted(path),
                       error);
    return f;
  }
  detail::Decoded decoded = detail::DecodeFile(*text);
  if (decoded.ok) {
    f.values = std::move(decoded.values);
    return f;
  }
  // A damaged save is the player's data, not a fault of the game: the game goes on, so this is
  // a warning. Only a damaged file that cannot be moved out of the way is an error.
  const fs::path aside = engine::SetAside(path);
  if (aside.empty()) {
    f.blocked = "it is damaged and could not be set aside";
    engine::log::Error("save file {} is damaged ({}) and could not be set aside; it starts empty and is kept as it is",
                       Quoted(path), decoded.fault);
    return f;
  }
  std::string note;
  if (std::optional<detail::Values> previous = ReadPrevious(path, note)) {
    f.values = std::move(*previous);
    Changed(f);  // puts the good copy back in place at the next write
  }
  engine::log::Warn("save file {} is damaged ({}); it is set aside as {}; {}", Quoted(path), decoded.fault,
                    Quoted(aside.filename()), note);
  return f;
}

const Value* SaveStore::Find(std::string_view key, std::string_view file) {
  File& f = Open(file);
  auto it = f.values.find(key);
  return it == f.values.end() ? nullptr : &it->second;
}

const Value& SaveStore::Stored(std::string_view key, std::string_view file, const ReadContext& ctx) {
  if (const Value* value = Find(key, file)) return *value;
  throw LoadError(LoadError::Reason::Missing, ctx.Describe() + " is not there");
}

void SaveStore::Put(std::string_view key, Value value, std::string_view file) {
  File& f = Open(file);
  auto it = f.values.find(key);
  if (it != f.values.end() && it->second == value) return;
  f.values.insert_or_assign(std::string(key), std::move(value));
  Changed(f);
}

bool SaveStore::DeleteKey(std::string_view key, std::string_view file) {
  File& f = Open(file);
  auto it = f.values.find(key);
  if (it == f.values.end()) return false;
  f.values.erase(it);
  Changed(f);
  return true;
}

namespace {

// A folder, or a link that leads to one: never removed by the file operations.
bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(fs::status(p, ec));
}

// Removes one file or link; false when there was none.
bool RemoveFile(const fs::path& p) {
  if (IsFolder(p)) throw FileError("save file " + Quoted(p) + " is a folder, and folders are not deleted");
  std::error_code ec;
  const bool removed = fs::remove(p, ec);
  if (ec) throw FileError("save file " + Quoted(p) + " could not be deleted: " + ec.message());
  return removed;
}

}  // namespace

bool SaveStore::FileExists(std::string_view path) {
  const fs::path p = DataPath(path);
  if (auto it = files_.find(p); it != files_.end() && it->second->unsaved) return true;
  std::error_code ec;
  return fs::exists(p, ec) && !IsFolder(p);  // a folder is no file
}

bool SaveStore::DeleteFile(std::string_view path) {
  if (path.empty()) throw FileError("no save file is named, so none is deleted");
  const fs::path p = DataPath(path);
  // "sub/", "." and ".." name folders whether or not they exist; a trailing separator leaves
  // an empty file name.
  if (!p.has_filename() || p.filename() == "." || p.filename() == ".." || IsFolder(p))
    throw FileError("save file " + Quoted(p) + " is a folder, and folders are not deleted");
  bool existed = false;
  if (auto it = files_.find(p); it != files_.end()) {
    existed = it->second->unsaved;
    files_.erase(it);
  }
  // The file first: once it is gone, nothing of it is read again, whatever stays beside it.
  existed |= RemoveFile(p);
  for (const fs::path& beside : {engine::PreviousPath(p), fs::path(p.string() + ".writing")}) {
    files_.erase(beside);
    if (!IsFolder(beside)) RemoveFile(beside);
  }
  return existed;
}

void SaveStore::DeleteAllFiles() {
  const fs::path folder = DataFolder().lexically_normal();
  std::vector<fs::path> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status own = it->symlink_status(ec);
    if (ec) break;
    // A link is a file of the folder, as long as it does not lead to a folder.
    if (fs::is_regular_file(own) || (fs::is_symlink(own) && !IsFolder(it->path())))
      names.push_back(it->path().filename());
  }
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw FileError("the data folder " + Quoted(folder) + " could not be listed: " + ec.message());
  std::sort(names.begin(), names.end());
  for (const fs::path& name : names) {
    const fs::path p = folder / name;
    // A previous copy may have gone with its file already.
    std::error_code gone;
    if (!fs::exists(fs::symlink_status(p, gone))) continue;
    DeleteFile(p.string());
  }
  // Files held in memory and never written are forgotten too, so nothing comes back.
  std::erase_if(files_, [&](const auto& entry) { return entry.first.parent_path() == folder; });
}

void SaveStore::Changed(File& f) {
  f.unsaved = true;
  f.retry = true;
}

bool SaveStore::Write(File& f) {
  std::string error = f.blocked.empty() ? "" : "it is not written over, since " + f.blocked;
  if (error.empty()) {
    std::error_code ec;
    fs::create_directories(f.path.parent_path(), ec);
    if (ec) error = "cannot make the folder " + Quoted(f.path.parent_path()) + ": " + ec.message();
  }
  if (error.empty()) {
    try {
      engine::FileResult result = engine::WriteFileSafely(f.path, detail::EncodeFile(f.values));
      if (!result) error = result.error;
    } catch (const std::exception& e) {  // the file system's own checks may throw; this runs in destructors too
      error = e.what();
    }
  }
  if (error.empty()) {
    if (f.failing) engine::log::Info("save file {} is written again", Quoted(f.path));
    f.unsaved = f.failing = false;
    f.writeError.clear();
    return true;
  }
  if (!f.failing)
    engine::log::Error("save file {} was not written, and the file on disk stays as it was: {}", Quoted(f.path), error);
  else engine::log::Debug("save file {} was again not written: {}", Quoted(f.path), error);
  f.failing = true;
  f.retry = false;
  f.writeError = std::move(error);
  return false;
}

bool SaveStore::WriteChanged(bool retryFailed) {
  bool ok = true;
  for (auto& [path, f] : files_)
    if (f->unsaved && (f->retry || retryFailed)) ok &= Write(*f);
  return ok;
}

bool SaveStore::Flush() { return WriteChanged(true); }

SaveStore::FileStatus SaveStore::Status(std::string_view file) const {
  auto it = files_.find(DataPath(file));
  if (it == files_.end()) return {};
  return {it->second->unsaved, it->second->writeError};
}

bool SaveStore::HasWriteErrors() const {
  for (auto& [path, f] : files_)
    if (f->failing) return true;
  return false;
}

void SaveStore::FrameEnd(engine::World&) { WriteChanged(false); }
void SaveStore::Unloaded(engine::World&) { WriteChanged(true); }

}  // namespace save
