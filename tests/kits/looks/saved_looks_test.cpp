// Looks on disk: the file form read back as written, files listed in the order they were saved
// (not by name), a save that never writes over an older file, and files that do not read
// passed over and left alone.

#include "kits/looks/saved_looks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/base/safe_file.h"
#include "engine/scene/world.h"
#include "kits/looks/character_look.h"
#include "kits/save/data_folder.h"

namespace {

namespace fs = std::filesystem;
using looks::BodyShape;
using looks::ColorPart;
using looks::ElementKind;
using looks::Look;

// Gives each test an empty looks folder. That folder is the data folder itself, so everything else
// kept there goes too.
class SavedLooks : public testing::Test {
 protected:
  // Also done before the test, because a run that was broken off never reached `TearDown`.
  // Removing a folder that does not exist is no error.
  void SetUp() override { fs::remove_all(looks::DefaultLooksFolder()); }
  void TearDown() override { fs::remove_all(looks::DefaultLooksFolder()); }
  // Makes looks that differ for every n used here. The red of the skin repeats after ten (1 and 11
  // share 0.1) to stay below 1, but hair and shape still tell them apart; for 11 the shape is
  // 0.33, well inside 0 to 1.
  static Look Numbered(int n) {
    Look look;
    look.elements[ElementKind::Hair] = n;
    look.colors[ColorPart::Skin] = {0.1f * static_cast<float>(n % 10), 0.5f, 0.25f, 1};
    look.shapes[BodyShape::Tall] = 0.03f * static_cast<float>(n);
    return look;
  }
  // Creates the folder first, since `SetUp` removed it. The stream is a temporary that closes at
  // the end of its statement, so the text is on disk when this returns.
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(SavedLooks, ALookReadsBackAsItWasWrittenAndNamesItDoesNotKnowArePassedOver) {
  Look look;
  // Beard 0 is a choice like any other and must be written, not dropped as if it were unset.
  look.elements = {{ElementKind::Hair, 3}, {ElementKind::Beard, 0}, {ElementKind::Shoes, 12}};
  look.colors = {{ColorPart::Skin, {0.55294f, 0.35294f, 0.23137f, 1}}, {ColorPart::Hair, {0, 0, 0, 0.5f}}};
  look.shapes = {{BodyShape::Heavy, 0.125f}, {BodyShape::Tall, 1}};
  const auto read = looks::LookFromJson(looks::LookToJson(look, 7));
  ASSERT_TRUE(read);
  // Compares whole looks with ==, so floats such as 0.55294 have to be written with enough digits
  // to come back as the same value.
  EXPECT_EQ(read->look, look);
  EXPECT_EQ(read->saved, 7);

  // "Hat", "Nose" and "extra" are unknown and skipped while "Hair" beside them is kept. The
  // missing "colors" section reads as no colours, not as a fault.
  const auto newer = looks::LookFromJson(
      R"({"version": 1, "saved": 2, "elements": {"Hat": 4, "Hair": 1}, "shapes": {"Nose": 0.5}, "extra": true})");
  ASSERT_TRUE(newer);
  EXPECT_EQ(newer->look.elements, (std::map<ElementKind, int>{{ElementKind::Hair, 1}}));
  EXPECT_TRUE(newer->look.shapes.empty());
  EXPECT_TRUE(newer->look.colors.empty());
}

// Unknown names are tolerated, but a wrong form is not: an unclosed object, a missing or different
// version, a missing order number, a known name with the wrong kind of value, or a colour of three
// numbers instead of four each refuse the whole text.
TEST_F(SavedLooks, ATextThatIsNotALookIsRefusedWithAReason) {
  for (const char* text :
       {"", "[1, 2]", "{\"version\": 1, \"saved\": 1, \"elements\": {\"Hair\": 1}", R"({"saved": 1})",
        R"({"version": 2, "saved": 1})", R"({"version": 1})", R"({"version": 1, "saved": "1"})",
        R"({"version": 1, "saved": 1, "elements": {"Hair": "long"}})",
        R"({"version": 1, "saved": 1, "colors": {"Skin": [1, 0.5, 0]}})",
        R"({"version": 1, "saved": 1, "shapes": [0.5]})"}) {
    // New for each text, so a reason left from the one before cannot pass for this one.
    std::string why;
    EXPECT_FALSE(looks::LookFromJson(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST_F(SavedLooks, LooksAreListedInTheOrderTheyWereSavedUnderNamesThatNeverRepeat) {
  EXPECT_EQ(looks::DefaultLooksFolder(), save::DataFolder()) << "beside the save, where clearing the data reaches";
  EXPECT_TRUE(looks::ListSavedLooks().empty()) << "no folder yet: no looks";
  // Eleven, so that "look_10.json" sorts before "look_2.json" by name.
  for (int n = 1; n <= 11; ++n) {
    // The folder starts empty, so n is at once the look, the number in the file name and the place
    // in the list.
    const auto file = looks::SaveLook(Numbered(n));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "look_" + std::to_string(n) + ".json");
  }
  const auto listed = looks::ListSavedLooks();
  ASSERT_EQ(listed.size(), 11u);
  // By name the order would be 1, 10, 11, 2, so place 2 would already hold the wrong look.
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(listed[n - 1].look, Numbered(n)) << "place " << n;
    EXPECT_EQ(listed[n - 1].saved, n);
  }
  EXPECT_EQ(listed.back().file.filename(), "look_11.json");
}

TEST_F(SavedLooks, AFileThatDoesNotReadIsPassedOverAndNeverWrittenOver) {
  const fs::path folder = looks::DefaultLooksFolder();
  // Takes the first name, so the two saves below move on by one: look 1 goes to "look_2.json" and
  // look 2 to "look_3.json".
  Write(folder / "look_1.json", "{ not a look");
  Write(folder / "notes.txt", "not a look file at all");
  ASSERT_TRUE(looks::SaveLook(Numbered(1)));
  ASSERT_TRUE(looks::SaveLook(Numbered(2)));

  // Starts after the saves, so the one warning counted below comes from listing.
  engine::LogCapture log;
  const auto listed = looks::ListSavedLooks();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].file.filename(), "look_2.json");
  EXPECT_EQ(listed[1].file.filename(), "look_3.json");
  EXPECT_EQ(listed[1].look, Numbered(2)) << "the last listed is the last saved";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "look_1.json"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "only look files are read";
  EXPECT_EQ(engine::ReadWholeFile(folder / "look_1.json"), "{ not a look");
}

TEST_F(SavedLooks, ASaveThatCannotMakeItsFolderIsAnErrorAndWritesNothing) {
  // A plain file cannot contain a folder, so creating "looks" below it has to fail.
  const fs::path inTheWay = looks::DefaultLooksFolder() / "in the way";
  Write(inTheWay, "a file where the folder would be");
  engine::LogCapture log;
  EXPECT_FALSE(looks::SaveLook(Numbered(1), inTheWay / "looks"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  fs::remove(inTheWay);
}

TEST_F(SavedLooks, TheLastSavedLookIsWornAgainByTheFigureOfANewGame) {
  // Options without pieces and colours and shapes without parts are enough here, as only the
  // chosen values are checked. The content is filled in before `Awaken`, and the returned
  // reference is good for as long as the world lives.
  const auto figure = [](engine::World& world) -> looks::CharacterLook& {
    auto& root = world.CreateDormantObject("Figure");
    auto& look = root.AddComponent<looks::CharacterLook>();
    look.elements = {{ElementKind::Hair, {{"a", {}}, {"b", {}}, {"c", {}}}, 0}};
    look.colors = {{ColorPart::Skin, {0.8f, 0.6f, 0.4f, 1}, {}}};
    look.shapes = {{BodyShape::Tall, {}, 0}};
    world.Awaken(root);
    return look;
  };
  looks::Look last;
  {
    engine::World game;
    looks::CharacterLook& look = figure(game);
    // Saves hair 2 with Tall 0.8, then hair 1 with Tall 0.4. The later save has the lower values,
    // so picking the highest instead of the last would show.
    for (int hair : {2, 1}) {
      look.SetElement(ElementKind::Hair, hair);
      look.SetShape(BodyShape::Tall, 0.4f * static_cast<float>(hair));
      ASSERT_TRUE(looks::SaveLook(look.Current()));
    }
    look.SetColor(ColorPart::Skin, {0.3f, 0.2f, 0.1f, 1});  // not saved
    // A look is a plain value, so `last` outlives the world it came from.
    last = looks::ListSavedLooks().back().look;
  }
  // This figure starts from its content with hair 0 and Tall 0, so the 1 and 0.4 below can only
  // come from the file.
  engine::World next;
  looks::CharacterLook& look = figure(next);
  look.Apply(last);
  EXPECT_EQ(look.element(ElementKind::Hair), 1);
  EXPECT_FLOAT_EQ(look.shape(BodyShape::Tall), 0.4f);
  // The saved 0.8 and not the 0.3 that was set after the last save.
  EXPECT_FLOAT_EQ(look.color(ColorPart::Skin).r, 0.8f);
}

}  // namespace
