/*
 * Exercises saving against a real temporary folder: replacing a file while keeping the one before,
 * failing without harm to the old file, and moving damaged files out of the way.
 */
#include "engine/base/safe_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/korvani-file-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() {
    // Errors go into ec because a throw from a destructor would end the program. Access is
    // restored first, since a folder without write permission could not be emptied.
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};
}  // namespace

TEST(SafeFile, ReplacesWholeAndKeepsThePrevious) {
  TempDir dir;
  const fs::path file = dir.path / "save.json";
  ASSERT_TRUE(engine::WriteFileSafely(file, "one"));
  ASSERT_TRUE(engine::WriteFileSafely(file, "two"));
  EXPECT_EQ(engine::ReadWholeFile(file), "two");
  EXPECT_EQ(engine::ReadWholeFile(engine::PreviousPath(file)), "one");
  EXPECT_FALSE(fs::exists(dir.path / "save.json.writing"));
}

TEST(SafeFile, AFailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const fs::path file = dir.path / "save.json";
  ASSERT_TRUE(engine::WriteFileSafely(file, "old"));
  // Something in the way of the temporary file fails the write even for root, as a read-only
  // folder does for everybody else.
  fs::create_directory(dir.path / "save.json.writing");
  engine::FileResult r = engine::WriteFileSafely(file, "new");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("cannot create"), std::string::npos);
  EXPECT_EQ(engine::ReadWholeFile(file), "old");
  // A folder that does not exist fails the same way.
  EXPECT_FALSE(engine::WriteFileSafely(dir.path / "missing" / "save.json", "x"));
}

TEST(SafeFile, SetAsideNeverOverwrites) {
  TempDir dir;
  const fs::path file = dir.path / "save.json";
  for (const char* text : {"bad one", "bad two"}) {
    // The second pass writes the same name again after the first was moved away, so it must take
    // the next free number, damaged-2.
    ASSERT_TRUE(engine::WriteFileSafely(file, text, false));
    EXPECT_FALSE(engine::SetAside(file).empty());
  }
  EXPECT_EQ(engine::ReadWholeFile(dir.path / "save.json.damaged-1"), "bad one");
  EXPECT_EQ(engine::ReadWholeFile(dir.path / "save.json.damaged-2"), "bad two");
  EXPECT_FALSE(fs::exists(file));
}
