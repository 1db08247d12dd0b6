// The photo node, drawn off screen by the real renderer into a data folder of each test's own:
// the sizes it takes, the names it writes under, and the faults that end its run.

#include "game/nodes/general/screenshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "apps/types/all_types.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/camera_shot.h"
#include "engine/graphics/display_settings.h"
#include "engine/graphics/image_file.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "kits/save/save_fixture.h"
#include "kits/scripting/catalogue.h"
#include "kits/scripting/trigger.h"

namespace {

namespace fs = std::filesystem;
using Width = StandardScreenshot::resolutionsWidth;
using Height = StandardScreenshot::resolutionsHeight;

// Every setting, as a scene author writes it; the list goes on to mark that the photo was taken.
constexpr const char* kScene = R"(objects:
  - name: Camera
    position: [0, 1.5, -6]
    components:
      - Camera: {clearColor: "#336699"}
  - name: Sun
    rotation: [40, 30, 0]
    components: [Light: {}]
  - name: Bench
    components: [MeshRenderer: {model: models/bench}]
  - name: Taken
    active: false
  - name: Photo
    components:
      - Trigger:
          event: OnCall
          instructions:
            - StandardScreenshot:
                camera: /Camera
                saveFolder: holiday/beach
                m_resolutionWidth: _1024
                m_resolutionHeight: _720
                fileName: ""
            - InstructionSetActive: {m_GameObject: /Taken, m_Active: true}
)";

// Gives each test a world loaded from the scene above, a renderer that draws its shots and a data
// folder to write them into. Tests take photos in two ways: Fire runs the scene's own list through
// its trigger, while Fixed and Run drive a node built by hand, so that a fault reaches the test as
// an exception.
class Photo : public savetest::DataFolderTest {
 protected:
  // The window is opened once for the whole suite. Its ownership passes to the raw static pointer,
  // so TearDownTestSuite has to delete it.
  static void SetUpTestSuite() {
    std::string error;
    window_ = engine::host::Window::Open({.width = 64, .height = 64, .offscreen = true}, error).release();
    ASSERT_NE(window_, nullptr) << error;
  }
  static void TearDownTestSuite() { delete window_; }

  // The loader reads a scene from a path, so the text is first written into the test's own folder.
  // The world steps once before any test looks at it.
  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    const fs::path scene = folder_ / "photo.yaml";
    std::ofstream(scene) << kScene;
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, scene, faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    // Connects the renderer to the world as the one that draws its shots. A test that takes the
    // shooter away has to call this again before the next photo.
    renderer.ServeShots(world);
    world.Step(0.02f);
    camera = world.Find("/Camera")->GetComponent<engine::graphics::Camera>();
  }
  // The cast holds only while the photo node stands first in the trigger's list in kScene; an
  // instruction put before it would be read as the wrong type.
  StandardScreenshot& Node() {
    auto* trigger = world.Find("/Photo")->GetComponent<scripting::Trigger>();
    return static_cast<StandardScreenshot&>(*trigger->instructions.instructions.at(0));
  }
  // Taken is switched off first, so finding it active afterwards proves that this run, and not an
  // earlier one, got past the photo.
  void Fire() {
    world.Find("/Taken")->SetActive(false);
    world.Find("/Photo")->GetComponent<scripting::Trigger>()->Fire();
    world.Step(0.02f);
  }
  // The files in a folder of the data folder, by name.
  std::set<std::string> Files(const std::string& folder) const {
    // The error code keeps a missing folder from throwing: the loop then sees no entries and the
    // set is empty. Subfolders are listed too, not just plain files.
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_ / folder, ec)) out.insert(entry.path().filename().string());
    return out;
  }
  // Leaves saveFolder at its default, so these photos land in "screenshots" unless the test sets
  // another folder.
  StandardScreenshot Fixed(std::string name, Width w, Height h) {
    StandardScreenshot node;
    node.camera = camera;
    node.fileName = std::move(name);
    node.m_resolutionWidth = w;
    node.m_resolutionHeight = h;
    return node;
  }
  // The returned task is dropped and tests read the file straight after, so the photo has to be
  // written within the call itself.
  void Run(StandardScreenshot& node) { (void)node.Run(scripting::Args(world.Find("/Photo"))); }

  inline static engine::host::Window* window_ = nullptr;
  engine::LogCapture log;
  // Declared before the world, which keeps a pointer to it: members are destroyed in reverse
  // order, so the store outlives the world.
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  engine::render::Renderer renderer;
  engine::graphics::Camera* camera = nullptr;
};

TEST_F(Photo, EachShotIs1024By720UnderANewRandomNameInTheFolder) {
  Fire();
  Fire();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(world.Find("/Taken")->activeSelf()) << "the list went on after the shot";
  const std::set<std::string> files = Files("holiday/beach");
  ASSERT_EQ(files.size(), 2u) << "a second shot is a second file";
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    // The whole name must match: eleven lower-case letters or digits, then the extension.
    EXPECT_TRUE(std::regex_match(name, std::regex("[a-z0-9]{11}\\.png")));
    const engine::graphics::Image picture = engine::graphics::ReadPng(folder_ / "holiday/beach" / name);
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 720);
    // The camera's view: the clear colour in the corner, the bench below the middle.
    auto at = [&](int x, int y) {
      // Pixels lie row by row with four bytes each. In a picture 1024 wide, (4, 4) starts at byte
      // (4 * 1024 + 4) * 4 = 16400.
      const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
      return std::array<int, 3>{picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
    };
    EXPECT_EQ(at(4, 4), (std::array<int, 3>{0x33, 0x66, 0x99}));
    int bench = 0;
    // Samples every fourth row of the middle column's lower half, 90 pixels in all, and counts
    // those that are not the clear colour.
    for (int y = 360; y < 720; y += 4) bench += at(512, y) != at(4, 4);
    EXPECT_GT(bench, 5);
  }
  EXPECT_EQ(Node().fileName, "") << "the picked name was for that shot only";
  EXPECT_EQ(Node().resolutionWidth, 1024);
  EXPECT_EQ(Node().resolutionHeight, 720);
}

// A new start of the game draws the same names again: a name taken by an earlier photo is not
// reused, so that photo stays.
TEST_F(Photo, ARandomNameThatIsTakenIsPickedAgain) {
  StandardScreenshot node = Fixed("", Width::_64, Height::_64);
  for (int start = 0; start < 2; ++start) {
    // The same seed before each run makes the first name drawn the same, so a second file can only
    // come from drawing again.
    world.random().Seed(7);
    Run(node);
  }
  EXPECT_EQ(Files("screenshots").size(), 2u);
}

TEST_F(Photo, AFixedNameIsReplacedByEveryShot) {
  StandardScreenshot node = Fixed("town", Width::_256, Height::_64);
  node.saveFolder = "album";
  Run(node);
  EXPECT_EQ(engine::graphics::ReadPng(folder_ / "album/town.png").width, 256);
  node.m_resolutionWidth = Width::_64;
  node.m_resolutionHeight = Height::_512;
  Run(node);
  // One file after two runs shows the second replaced the first, and the new size read below shows
  // that its content is the later shot's.
  EXPECT_EQ(Files("album"), std::set<std::string>{"town.png"});
  const engine::graphics::Image again = engine::graphics::ReadPng(folder_ / "album/town.png");
  EXPECT_EQ(again.width, 64);
  EXPECT_EQ(again.height, 512);
  EXPECT_EQ(node.fileName, "town");
}

// Each shot's size, from the two choices, the screen and the size kept from the last shot.
TEST_F(Photo, TheSizeComesFromTheChoicesElseTheLastShotElseTheScreen) {
  // Neither 200 nor 120 is among the sizes on offer, so a picture that has one of them can only
  // have got it from the screen.
  engine::graphics::DisplaySettings::Of(world).screenSize = {200, 120};
  // Values outside the named choices stand for no choice made.
  const auto none = static_cast<Width>(9);
  const auto noneHigh = static_cast<Height>(-1);
  struct Case {
    Width w;
    Height h;
    int width, height;
  } cases[] = {
      {none, Height::_64, 200, 120},          // no width yet: the screen's size, both ways
      {Width::_1920, noneHigh, 1920, 120},    // the height kept from the last shot
      {none, Height::_1024, 1920, 1024},      // the width kept
      {Width::_720, Height::_256, 720, 256},  // both chosen
  };
  // One node serves all the cases because each builds on the size the last one kept, so their
  // order matters: 120 comes from the first case's screen size, and the third case's 1920 from the
  // second.
  StandardScreenshot node = Fixed("sized", none, Height::_64);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    node.m_resolutionWidth = c.w, node.m_resolutionHeight = c.h;
    Run(node);
    const engine::graphics::Image picture = engine::graphics::ReadPng(folder_ / "screenshots/sized.png");
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
  }
}

TEST_F(Photo, FaultsEndTheRunClearlyAndWriteNothing) {
  std::ofstream(folder_ / "blocked") << "a file where the folder would be";
  fs::create_directories(folder_ / "screenshots/taken.png");  // a folder where the file would be
  struct Case {
    const char* what;
    std::function<void(StandardScreenshot&)> set;
    const char* says;
  } cases[] = {
      {"no camera", [](StandardScreenshot& n) { n.camera.Reset(); }, "no camera"},
      {"no drawing", [this](StandardScreenshot&) { engine::graphics::CameraShots::Of(world).shooter.reset(); },
       "nothing draws"},
      {"folder blocked", [](StandardScreenshot& n) { n.saveFolder = "blocked/photos"; }, "cannot be made"},
      {"file blocked", [](StandardScreenshot& n) { n.fileName = "taken"; }, "cannot be written"},
  };
  // Each case starts from a sound node with an empty name, and its setter then breaks one thing,
  // in the node or in the world.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandardScreenshot node = Fixed("", Width::_64, Height::_64);
    c.set(node);
    try {
      Run(node);
      ADD_FAILURE() << "the run went on";
    } catch (const std::exception& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(c.says));
    }
    // Where the name was left empty it must still be empty after the fault, so a failed shot
    // leaves no picked name behind. The "taken" case set its name itself.
    if (node.fileName != "taken") {
      EXPECT_EQ(node.fileName, "");
    }
    // Puts back the shooter that the "no drawing" case removed; without it the later cases would
    // stop for that reason and not for their own.
    renderer.ServeShots(world);
  }
  // The folder made at the start is still the sole entry, so none of the cases left a photo here.
  EXPECT_EQ(Files("screenshots"), std::set<std::string>{"taken.png"});
  EXPECT_TRUE(fs::is_directory(folder_ / "screenshots/taken.png"));

  // Through the scene's list: the error is logged with the trigger's object, the list stops,
  // and the world goes on.
  Node().saveFolder = "blocked";
  Fire();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be made"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Photo"));
  // Fire switched this off, and the instruction after the photo would have switched it on, so the
  // list did stop at the fault.
  EXPECT_FALSE(world.Find("/Taken")->activeSelf());
  EXPECT_EQ(Node().fileName, "");
  world.Step(0.02f);
}

TEST(StandardScreenshotCatalogue, ListsItsSettingsUnderTheirHeadings) {
  EXPECT_THAT(
      scripting::CatalogueListing(apps::Types()),
      testing::HasSubstr("StandardScreenshot\tTake a Standard Screenshot\tCameras/Take a Standard Screenshot\n"));
  // A missing entry becomes an empty text, so the checks below fail one by one instead of reading
  // an absent value.
  const std::string entry = scripting::CatalogueEntry(apps::Types(), "StandardScreenshot").value_or("");
  for (const char* line :
       {"description: Takes a screenshot of what the set Camera sees.\n",
        "keywords: Camera, Screenshot, Picture, Take\n", "icon: solid cube, yellow, arrow-right overlay\n",
        "  [Required]\n  camera (", "  [Optional]\n  saveFolder (a text) = screenshots\n",
        "  m_resolutionWidth (one of _64 _256 _512 _720 _1024 _1920) = _64\n",
        "  m_resolutionHeight (one of _64 _256 _512 _720 _1024 _1920) = _64\n", "  fileName (a text) = \n",
        "caption: Take a Standard Screenshot\n"})
    EXPECT_THAT(entry, testing::HasSubstr(line));
  // The size kept between shots is a public field of the node but is not offered to scene authors
  // as a setting.
  EXPECT_THAT(entry, testing::Not(testing::HasSubstr("resolutionWidth (a whole number)")));
}

}  // namespace
