/*
 * Feeds one fuzz input to the save system under both names in kFiles and returns the warnings and
 * errors it logged. ReadSave empties the scratch folder, writes the input twice, then builds a
 * world and reads through its save store. The keys to ask for come from decoding the same bytes
 * directly; ReadKey and ReadRecord then try each key and each record member as every kind that
 * ReadEveryKind lists. The scratch folder and the content store last for the whole process, the
 * world and its save store for one input.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/types/all_types.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_inputs.h"
#include "kits/save/data_folder.h"
#include "kits/save/file_format.h"
#include "kits/save/save_store.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The files the input is read as: the game's save file and its settings file.
constexpr const char* kFiles[] = {"save.json", "Settings.vault"};

// A data folder of the process's own, emptied before each input, and the real content for the
// asset links to resolve in.
class Scratch {
 public:
  Scratch()
      : folder_(fs::temp_directory_path() / ("korvani-fuzz-saves-" + std::to_string(getpid()))),
        content_(KORVANI_CONTENT_DIR, apps::Types()) {
    save::SetDataFolder(folder_);
  }
  ~Scratch() {
    // Without the error_code, a failed removal would throw out of a destructor and end the
    // process.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  void Empty() const {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  content::ContentStore& content() { return content_; }

 private:
  fs::path folder_;
  content::ContentStore content_;
};

// Reads the value as every kind a manager may ask for, the quiet way and the throwing way.
template <class Read>
void ReadEveryKind(Read&& read) {
  // The values passed are only type tags: each call instantiates the caller's lambda for one type,
  // with a fresh default value to load into.
  read(bool{});
  read(int{});
  read(float{});
  read(double{});
  read(std::string{});
  read(save::Record{});
  read(engine::AssetRef<engine::Asset>{});
  read(engine::Ref<engine::Component>{});
}

// Goes down into nested records: for {"a": {"b": 1}} it reads a as all eight kinds, then b inside
// it the same way.
void ReadRecord(const save::Record& record, engine::World& world) {
  for (const save::Record::Member& member : record.members()) {
    ReadEveryKind([&](auto out) {
      record.TryGet(member.name, out, &world);
      try {
        out = record.Get<decltype(out)>(member.name, &world);
      } catch (const save::LoadError&) {
      }
    });
    if (const save::Record* inner = member.value.As<save::Record>()) ReadRecord(*inner, world);
  }
}

void ReadKey(save::SaveStore& store, const std::string& key, const char* file, engine::World& world) {
  ReadEveryKind([&](auto out) {
    store.TryLoad(key, out, file);
    try {
      // A LoadError is an accepted answer to a value of the wrong kind. Any other exception leaves
      // ReadSave and so counts as a finding.
      out = store.Load<decltype(out)>(key, file);
    } catch (const save::LoadError&) {
    }
  });
  if (const save::Value* value = store.Find(key, file))
    if (const save::Record* record = value->As<save::Record>()) ReadRecord(*record, world);
}

}  // namespace

std::vector<std::string> ReadSave(std::string_view input) {
  static Scratch scratch;
  scratch.Empty();
  for (const char* file : kFiles) {
    std::ofstream out(save::DataPath(file), std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  // Opened before the world and read after the inner block has destroyed it, so messages from
  // setup, Flush and teardown are all included.
  engine::LogCapture log;
  {
    engine::WorldOptions options;
    options.types = &apps::Types();
    options.assets = &scratch.content();
    engine::World world(options);
    save::SaveStore& store = save::SaveStore::Of(world);
    const save::detail::Decoded decoded = save::detail::DecodeFile(input);
    for (const char* file : kFiles) {
      for (const auto& [key, value] : decoded.values) ReadKey(store, key, file, world);
      store.Save("fuzzWritten", true, file);
    }
    store.Flush();
  }
  std::vector<std::string> messages;
  for (const engine::LogCapture::Line& line : log.Lines())
    if (line.level >= engine::LogLevel::Warning) messages.push_back(line.text);
  return messages;
}

}  // namespace fuzz
