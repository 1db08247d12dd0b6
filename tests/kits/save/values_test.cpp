/*
 * Checks that values come back from disk unchanged and that the JSON has a fixed shape. A value is
 * stored as an object whose single key names its kind, so 250.0 becomes {"double": 250} and is
 * still read as a double. The tests save through one Game, which writes on Flush or on closing,
 * and read through another or straight from the file.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
using Values = DataFolderTest;

template <class F>
using Lim = std::numeric_limits<F>;

// Values that a trip through text can easily spoil: signed zeros, the smallest and largest
// magnitudes, infinities, and NaNs whose sign or lower bits differ.
const float kFloats[] = {
    0.1f, 0.0f, -0.0f, 1.0f, -250.5f, 16777216.0f, 3.0e9f, Lim<float>::denorm_min(), -Lim<float>::denorm_min(),
    Lim<float>::min(), Lim<float>::max(), Lim<float>::lowest(), Lim<float>::epsilon(),
    // The float whose shortest text, read as a double and then as a float, lands on its neighbour.
    7.038531e-26f, -7.038531e-26f, Lim<float>::infinity(), -Lim<float>::infinity(), Lim<float>::quiet_NaN(),
    -Lim<float>::quiet_NaN(), std::bit_cast<float>(0x7fc00123u), std::bit_cast<float>(0x7fa00000u)};

const double kDoubles[] = {0.1,
                           0.0,
                           -0.0,
                           250.0,
                           1.0 / 3.0,
                           -9007199254740991.0,
                           9007199254740992.0,
                           9007199254740994.0,
                           1e300,
                           Lim<double>::denorm_min(),
                           -Lim<double>::denorm_min(),
                           Lim<double>::min(),
                           Lim<double>::max(),
                           Lim<double>::lowest(),
                           Lim<double>::epsilon(),
                           Lim<double>::infinity(),
                           -Lim<double>::infinity(),
                           Lim<double>::quiet_NaN(),
                           -Lim<double>::quiet_NaN(),
                           std::bit_cast<double>(0x7ff8000000000abcull),
                           std::bit_cast<double>(0x7ff4000000000000ull)};

TEST_F(Values, EveryFloatAndDoubleReadsBackToTheSameBits) {
  {
    Game run;
    for (std::size_t i = 0; i < std::size(kFloats); ++i) run.store.Save("f" + std::to_string(i), kFloats[i]);
    for (std::size_t i = 0; i < std::size(kDoubles); ++i) run.store.Save("d" + std::to_string(i), kDoubles[i]);
    // Checked here so that a failed write is reported as such and not as a row of bad reads.
    ASSERT_TRUE(run.store.Flush());
  }
  Game later;
  for (std::size_t i = 0; i < std::size(kFloats); ++i) {
    const float back = later.store.Load<float>("f" + std::to_string(i));
    // Bits are compared because == would accept 0.0f for -0.0f and reject a NaN that came back
    // right.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(kFloats[i])) << "float " << kFloats[i];
  }
  for (std::size_t i = 0; i < std::size(kDoubles); ++i) {
    const double back = later.store.Load<double>("d" + std::to_string(i));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(kDoubles[i]))
        << "double " << kDoubles[i];
  }
}

TEST_F(Values, TheFileHasTheDocumentedLayout) {
  {
    Game run;
    run.store.Save("m_GoldValue", 250.0);
    run.store.Save("slot0empty", true);
    // Naming the file puts volumeMaster outside save.json, so the whole-object comparison below
    // holds just the two other keys.
    run.store.Save("volumeMaster", 0.8f, "Settings.vault");
  }
  const auto file = nlohmann::json::parse(Read("save.json"));
  EXPECT_EQ(file, nlohmann::json::parse(
                      R"({"version": 1, "values": {"m_GoldValue": {"double": 250}, "slot0empty": {"bool": true}}})"));
  // The json comparison above treats 250 and 250.0 as equal numbers, so the integer form needs a
  // check of its own.
  EXPECT_TRUE(file["values"]["m_GoldValue"]["double"].is_number_integer())
      << "a whole double is written as 250, not 250.0";
  // A float is written as the short text people would write.
  EXPECT_NE(Read("Settings.vault").find("\"float\": 0.8\n"), std::string::npos) << Read("Settings.vault");
}

TEST_F(Values, EveryKindAndNestedRecordsReadBackEqual) {
  save::Record position;
  position.Set("x", -12.5).Set("y", 0.0f);
  save::Record item;
  item.Set("m_Names", "Nasi Goreng").Set("name", "nasi_goreng");
  save::Record state;
  // Quotes, a line break and characters of two and three UTF-8 bytes have to survive the JSON
  // text; empty strings, empty records and null links must come back as themselves and not vanish.
  state.Set("name", std::string("Bu \"Sari\"\n\xc3\xbc \xe2\x82\xac"))
      .Set("empty", "")
      .Set("lowest", Lim<int>::min())
      .Set("highest", Lim<int>::max())
      .Set("on", false)
      .Set("fuelCurrent", 7.25f)
      .Set("position", position)
      .Set("nothing", save::Record())
      .Set("item", save::AssetLink{"InventoryItem", "items/nasi_goreng", item})
      .Set("noItem", save::AssetLink{})
      .Set("car", save::ComponentLink{"Car", "/Town/Car"})
      .Set("noCar", save::ComponentLink{});
  Game().store.Save("state", state);  // written as the run closes
  Game later;
  const save::Record back = later.store.Load<save::Record>("state");
  EXPECT_EQ(back, state);  // members compare in order, so the order they were set in is kept
}

}  // namespace
