#include <gtest/gtest.h>

#include <functional>

#include "engine/base/log.h"
#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
namespace fs = std::filesystem;

// Each puts something where the safe write makes its temporary file, so that the write fails
// the way the named trouble does, even for root.
struct Trouble {
  const char* name;
  std::function<void(const fs::path& temporary)> cause;
};

const Trouble kTroubles[] = {
    {"an unwritable folder", [](const fs::path& t) { fs::create_directory(t); }},
    {"a full disk", [](const fs::path& t) { fs::create_symlink("/dev/full", t); }},
};

class WriteFailure : public DataFolderTest, public ::testing::WithParamInterface<Trouble> {};

TEST_P(WriteFailure, LeavesTheOldFileWholeAndIsReported) {
  const fs::path temporary = Path("save.json.writing");
  Game run;
  run.store.Save("m_GoldValue", 250.0);
  ASSERT_TRUE(run.store.Flush());
  const std::string old = Read("save.json");

  engine::LogCapture log;
  GetParam().cause(temporary);
  run.store.Save("m_GoldValue", 300.0);
  run.world.Step(0.02f);
  EXPECT_EQ(Read("save.json"), old);
  EXPECT_TRUE(run.store.HasWriteErrors());
  EXPECT_TRUE(run.store.Status().unsaved);
  EXPECT_FALSE(run.store.Status().writeError.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.json"));

  // While the trouble lasts, frames neither retry an unchanged file nor repeat the error.
  run.world.Step(0.02f);
  if (!fs::exists(fs::symlink_status(temporary))) GetParam().cause(temporary);
  run.store.Save("m_GoldValue", 350.0);
  run.world.Step(0.02f);
  EXPECT_EQ(Read("save.json"), old);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

  // Once it is over, the changes are written and the report clears.
  fs::remove(temporary);
  EXPECT_TRUE(run.store.Flush());
  EXPECT_FALSE(run.store.HasWriteErrors());
  EXPECT_EQ(run.store.Status().writeError, "");
  EXPECT_EQ(Game().store.Load<double>("m_GoldValue"), 350);
}

INSTANTIATE_TEST_SUITE_P(Save, WriteFailure, ::testing::ValuesIn(kTroubles), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

}  // namespace
