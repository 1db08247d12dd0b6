// Model files through the content store: shapes merge, and a shape that would draw nothing is a
// fault at its own line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_store.h"
#include "engine/graphics/model.h"
#include "engine/graphics/register.h"
#include "engine/scene/register.h"

namespace engine::graphics {
namespace {

// Each test writes YAML into its own models folder, then reads it back through a ContentStore
// built on the same folder and the types registered in SetUp. Asset names passed to Find are
// therefore "models/" plus the name given to Write, without the extension.
class ModelFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("korvani_model_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "models");
    RegisterSceneTypes(types_);
    RegisterGraphicsTypes(types_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // store looks for it.
    std::ofstream(folder_ / "models" / (name + ".yaml")) << text;
  }

  std::filesystem::path folder_;
  TypeRegistry types_;
};

TEST_F(ModelFile, ShapesLoadAndMerge) {
  Write("post",
        "asset: Model\nshapes:\n"
        "  - {kind: Box, size: [1, 2, 1], position: [0, 1, 0], color: \"#ff0000\"}\n"
        "  - {kind: Cylinder, radius: 0.5, height: 1, sides: 6, position: [0, 2, 0]}\n");
  content::ContentStore store(folder_, types_);
  Diagnostics faults;
  auto* model = static_cast<Model*>(store.Find(Model::StaticType(), "models/post", faults, {}));
  ASSERT_NE(model, nullptr) << faults.Text();
  EXPECT_FALSE(faults.HasErrors()) << faults.Text();
  // The box gives 12 triangles; each of the cylinder's 6 sides gives two in the wall and one in
  // each cap, so 12 + 24 = 36.
  EXPECT_EQ(model->mesh().TriangleCount(), 12u + 6 * 4);
  EXPECT_EQ(model->mesh().vertices[0].color, Vec3(1, 0, 0));
  // A cylinder stands on its position: base at 2 plus height 1 gives 3, where a centred one would
  // end at 2.5.
  EXPECT_NEAR(model->mesh().bounds.max.y, 3, 1e-5);
}

TEST_F(ModelFile, ShapesThatWouldDrawNothingAreFaultsAtTheirLines) {
  struct Case {
    const char* shape;
    const char* fault;
  };
  const Case cases[] = {
      {"{kind: Extrusion, outline: [[0, 0], [1, 0]]}", "Extrusion needs at least 3 outline points, has 2"},
      {"{kind: Lathe}", "Lathe needs at least 2 outline points, has 0"},
      {"{kind: Sphere, sides: 2}", "sides must be 3 to 64, is 2"},
      {"{kind: Box, size: [1, 0, 1]}", "size must be above 0 on every axis"},
      {"{kind: Cylinder, radius: 0}", "radius must be above 0"},
      {"{kind: Cone}", "Cone"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const std::string name = "bad" + std::to_string(n++);
    Write(name, std::string("asset: Model\nshapes:\n  - {kind: Box}\n  - ") + c.shape + "\n");
    content::ContentStore store(folder_, types_);
    // Fresh for each case, so an earlier fault cannot satisfy the checks below.
    Diagnostics faults;
    store.Find(Model::StaticType(), "models/" + name, faults, {});
    ASSERT_TRUE(faults.HasErrors());
    EXPECT_NE(faults.Text().find(":4:"), std::string::npos) << faults.Text();
    EXPECT_NE(faults.Text().find(c.fault), std::string::npos) << faults.Text();
  }
}

}  // namespace
}  // namespace engine::graphics
