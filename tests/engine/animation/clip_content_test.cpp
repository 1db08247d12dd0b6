// Clips as content: a clip file loads into tracks, and what the clip itself can see is wrong
// is a fault at its line.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/animation.h"
#include "engine/animation/register.h"
#include "engine/content/content_store.h"
#include "engine/scene/register.h"

namespace {

// Clips written as yaml into a temporary folder are read back through a content store, to check
// both the tracks that come out and the faults reported. The fixture makes the folder and
// registers the scene and animation types, which must happen before the first lookup. Load then
// writes one file and asks the store for it by its path below the folder, without the extension.
// Faults gather in the Diagnostics the test passes in.
class ClipFiles : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. The clips
  // folder has to be made here because an ofstream creates no directories.
  ClipFiles() : folder(std::filesystem::temp_directory_path() / ("korvani-anim-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder / "clips");
    engine::RegisterSceneTypes(types);
    engine::RegisterAnimationTypes(types);
  }
  // Runs after a failed ASSERT too, since that only returns from the test body.
  ~ClipFiles() override { std::filesystem::remove_all(folder); }

  // The clip at clips/<name>, and the faults its loading found.
  engine::AnimationClip* Load(const std::string& name, const std::string& text, engine::Diagnostics& faults) {
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before the store looks for it.
    std::ofstream(folder / "clips" / (name + ".yaml")) << text;
    return static_cast<engine::AnimationClip*>(
        store.Find(engine::AnimationClip::StaticType(), "clips/" + name, faults, {}));
  }

  // The store's initialiser uses folder and types, so both must stay declared above it.
  std::filesystem::path folder;
  engine::TypeRegistry types;
  content::ContentStore store{folder, types};
};

TEST_F(ClipFiles, AClipLoadsItsTracks) {
  engine::Diagnostics faults;
  auto* clip = Load("walk",
                    "asset: AnimationClip\n"
                    "length: 0.9\n"
                    "tracks:\n"
                    "  - part: Body/Left Arm\n"
                    "    keys:\n"
                    "      - {time: 0, rotation: [20, 0, 0]}\n"
                    "      - {time: 0.45, rotation: [-20, 0, 0], offset: [0, -0.02, 0]}\n",
                    faults);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(faults.Lines().empty()) << faults.Text();
  EXPECT_EQ(clip->name, "walk");
  EXPECT_FLOAT_EQ(clip->length, 0.9f);
  // The text gives no loop, so this checks the default.
  EXPECT_TRUE(clip->loop);
  ASSERT_EQ(clip->tracks.size(), 1u);
  EXPECT_EQ(clip->tracks[0].part, "Body/Left Arm");
  ASSERT_EQ(clip->tracks[0].keys.size(), 2u);
  EXPECT_FLOAT_EQ(clip->tracks[0].keys[1].offset.y, -0.02f);
}

TEST_F(ClipFiles, FaultsAreAtTheirLines) {
  struct Case {
    const char* name;
    const char* body;  // after "asset: AnimationClip\n", so its first line is line 2
    const char* line;
    const char* reason;
  };
  // Lines count from the asset line as 1: in late_key, length is 2, tracks 3, part 4, keys 5, and
  // the key at 1.5 is 7. A fault of a whole track is expected at the line where its list item
  // starts, as in no_keys.
  const Case cases[] = {
      {"no_length", "length: 0\n", ":2", "above 0"},
      {"late_key", "length: 1\ntracks:\n  - part: Arm\n    keys:\n      - {time: 0}\n      - {time: 1.5}\n", ":7",
       "outside"},
      {"early_key", "tracks:\n  - part: Arm\n    keys:\n      - {time: -0.1}\n", ":5", "outside"},
      {"out_of_order", "tracks:\n  - part: Arm\n    keys:\n      - {time: 0.5}\n      - {time: 0.2}\n", ":6",
       "by time"},
      {"no_keys", "tracks:\n  - part: Arm\n    keys: []\n", ":3", "no keys"},
      {"no_part", "tracks:\n  - keys: [{time: 0}]\n", ":3", "names its part"},
      {"twice", "tracks:\n  - {part: Arm, keys: [{time: 0}]}\n  - {part: Arm, keys: [{time: 0}]}\n", ":4",
       "has a track already"},
  };
  for (const Case& c : cases) {
    engine::Diagnostics faults;
    Load(c.name, std::string("asset: AnimationClip\n") + c.body, faults);
    // Exactly one fault: a mistake must not set off others, and the index below needs an entry.
    ASSERT_EQ(faults.Lines().size(), 1u) << c.name << "\n" << faults.Text();
    EXPECT_THAT(faults.Lines()[0], testing::AllOf(testing::HasSubstr(c.line), testing::HasSubstr(c.reason))) << c.name;
  }
}

}  // namespace
