/*
 * Opens a store on a damaged save file and checks what is recovered, what is logged and what stays
 * on disk. Each kind of damage is combined with each state of the previous copy, 11 * 3 = 33
 * cases. A case goes through up to three games: one writes good files, the next meets the damage
 * and saves something new, and the last must start without a word in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
namespace fs = std::filesystem;

struct Damage {
  const char* name;
  std::string text;     // what save.json holds
  const char* logSays;  // how the warning names the fault
};

// A well-formed file that stops half-way.
std::string CutShort() {
  // The text is 91 characters long, so the half kept is 45 and ends inside the gold entry, at
  // `{"do`.
  const std::string whole =
      R"({"version": 1, "values": {"m_GoldValue": {"double": 99}, "PlayerName": {"string": "Sari"}}})";
  return whole.substr(0, whole.size() / 2);
}

// The garbage is given with its length because it contains zero bytes, at which a string made from
// the bare literal would end. The integer 3000000000 is beyond the 2147483647 of a 32-bit int. The
// newer version is sound in form but still refused, with words of its own.
const Damage kDamages[] = {
    {"empty", "", "empty"},
    {"blank", " \n\t", "empty"},
    {"cut short", CutShort(), "cut short"},
    {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\x01garbage", 16), "not JSON"},
    {"a list", "[1, 2, 3]", "not a save file"},
    {"no version", R"({"values": {}})", "not a save file"},
    {"an untyped value", R"({"version": 1, "values": {"m_GoldValue": 99}})", "not a save file"},
    {"a value of two kinds", R"({"version": 1, "values": {"m_GoldValue": {"double": 1, "int": 1}}})",
     "not a save file"},
    {"a bad number", R"({"version": 1, "values": {"m_GoldValue": {"double": "lots"}}})", "not a save file"},
    {"an int too large", R"({"version": 1, "values": {"currentLevel0": {"int": 3000000000}}})", "not a save file"},
    {"a newer version", R"({"version": 2, "values": {"m_GoldValue": {"double": 99}}})", "newer version"},
};

// The state of "save.json.previous" at the moment the damaged file is met.
enum class Previous { Good, Missing, Damaged };

class DamagedFile : public DataFolderTest, public ::testing::WithParamInterface<std::tuple<Damage, Previous>> {};

TEST_P(DamagedFile, IsSetAsideAndThePreviousCopyOrAFreshStartIsUsed) {
  const auto& [damage, previous] = GetParam();
  // The second `Flush` turns the file with 250 into the previous copy and writes 300 to the main
  // one. For `Missing` no game runs here, so neither file exists.
  if (previous != Previous::Missing) {
    Game run;
    run.store.Save("m_GoldValue", 250.0);
    ASSERT_TRUE(run.store.Flush());
    run.store.Save("m_GoldValue", 300.0);
    ASSERT_TRUE(run.store.Flush());  // 250 is now the previous copy
  }
  if (previous == Previous::Damaged) Write("save.json.previous", "{\"version\": 1, \"val");
  const std::string previousText = Read("save.json.previous");
  // Replaces the file that held 300, so 250 is the best that can be recovered.
  Write("save.json", damage.text);

  engine::LogCapture log;
  {
    // The block ends this game before the files are looked at. Nothing here calls `Flush`, so
    // "PlayerName" has to be on disk by the time the game is gone.
    Game later;
    if (previous == Previous::Good) EXPECT_EQ(later.store.Load<double>("m_GoldValue"), 250);
    else EXPECT_FALSE(later.store.Has("m_GoldValue"));
    later.store.Save("PlayerName", "Sari");
  }
  // One warning and no error: the game goes on, and the file is the player's, not a fault of ours.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  const std::string& line = log.Lines()[0].text;
  for (const char* words : {"save.json", damage.logSays, "save.json.damaged-1"})
    EXPECT_NE(line.find(words), std::string::npos) << line << " lacks " << words;
  // A damaged previous copy ends like a missing one, with an empty start, and adds no second
  // warning.
  EXPECT_NE(line.find(previous == Previous::Good ? "using the previous copy" : "starts empty"), std::string::npos)
      << line;

  // Nothing damaged is ever written over.
  EXPECT_EQ(Read("save.json.damaged-1"), damage.text);
  // The previous copy is set aside under its own name, with its bytes unchanged.
  if (previous == Previous::Damaged) {
    EXPECT_EQ(Read("save.json.previous.damaged-1"), previousText);
  }

  // The damage was dealt with once: this game finds a readable file with the name saved after the
  // recovery, and the gold only if there was a good copy to take it from.
  engine::LogCapture again;
  Game next;
  EXPECT_EQ(next.store.Load<std::string>("PlayerName"), "Sari");
  EXPECT_EQ(next.store.Has("m_GoldValue"), previous == Previous::Good);
  // The message is built only when the check fails, and then there is a first line to show.
  EXPECT_TRUE(again.Lines().empty()) << again.Lines()[0].text;
}

// GoogleTest allows only letters, digits and underscores in these names, so "cut short no
// previous" becomes "cut_short_no_previous". The names in `kDamages` must still differ after that,
// since names in a suite have to be unique. The cast is needed because `isalnum` is undefined for
// negative characters.
std::string CaseName(const ::testing::TestParamInfo<DamagedFile::ParamType>& info) {
  const Previous previous = std::get<1>(info.param);
  std::string name = std::get<0>(info.param).name;
  name += previous == Previous::Good      ? " previous good"
          : previous == Previous::Missing ? " no previous"
                                          : " previous damaged";
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Save, DamagedFile,
                         ::testing::Combine(::testing::ValuesIn(kDamages),
                                            ::testing::Values(Previous::Good, Previous::Missing, Previous::Damaged)),
                         CaseName);

}  // namespace
