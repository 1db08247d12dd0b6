#pragma once
// Each test gets a data folder of its own, removed afterwards; a Game is what one start of the
// game has: a world with its store, which reads the files afresh.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/safe_file.h"
#include "engine/scene/world.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"

namespace savetest {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() : previous_(save::DataFolder()) {
    std::string pattern = (fs::temp_directory_path() / "korvani-save-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    save::SetDataFolder(folder_);
  }
  ~DataFolderTest() override {
    save::SetDataFolder(previous_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  fs::path Path(std::string_view name) const { return folder_ / name; }
  std::string Read(std::string_view name) const { return engine::ReadWholeFile(Path(name)).value_or("<missing>"); }
  void Write(std::string_view name, std::string_view text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  fs::path folder_;

 private:
  fs::path previous_;
};

struct Game {
  explicit Game(engine::WorldOptions options = {}) : world(options) {}
  engine::World world;
  save::SaveStore& store = save::SaveStore::Of(world);
};

}  // namespace savetest
