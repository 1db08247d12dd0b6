#include "engine/graphics/culling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/components.h"
#include "engine/graphics/image_file.h"
#include "engine/scene/world.h"

namespace engine::graphics {
namespace {

TEST(Culling, BoxesInsideOutsideAndAcrossTheFrustum) {
  World world;
  SceneObject& o = world.CreateObject("Camera");
  auto& camera = o.AddComponent<Camera>();
  camera.fieldOfView = 90, camera.nearClip = 1, camera.farClip = 100;
  o.transform().SetPosition({0, 0, -10});  // looking along +z at the origin
  const Frustum f(camera.ProjectionMatrix(1) * camera.ViewMatrix());
  struct Case {
    Vec3 centre;
    bool seen;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},      // ahead
      {{0, 0, -20}, false},   // behind
      {{0, 0, 89.5f}, true},  // reaches past the far plane from inside
      {{0, 0, 200}, false},   // beyond the far plane
      {{30, 0, 0}, false},    // right of a 90 degree view at 10 m
      {{10.5f, 0, 0}, true},  // straddles the right plane
      {{0, -30, 0}, false},   // below
      {{0, 0, -9.5f}, true},  // straddles the near plane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << "," << c.centre.z);
    EXPECT_EQ(f.MayContain({c.centre - Vec3(1), c.centre + Vec3(1)}), c.seen);
  }
  // Turning the camera round brings what was behind into view.
  o.transform().SetEulerAngles({0, 180, 0});
  EXPECT_TRUE(
      Frustum(camera.ProjectionMatrix(1) * camera.ViewMatrix()).MayContain({Vec3(-1, -1, -21), Vec3(1, 1, -19)}));
}

TEST(Png, WritesAFileThatStartsWithThePngSignatureAndRefusesEmptyImages) {
  Image image;
  image.width = 3, image.height = 2;
  image.rgba.assign(std::size_t{3} * 2 * 4, 200);
  const auto file = std::filesystem::temp_directory_path() / "korvani_png_test.png";
  ASSERT_TRUE(WritePng(image, file));
  std::ifstream in(file, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  EXPECT_EQ(std::string(head + 1, 3), "PNG");
  // Width and height in the header chunk, big-endian, after signature, length and type.
  unsigned char ihdr[8] = {};
  in.seekg(16);
  in.read(reinterpret_cast<char*>(ihdr), 8);
  EXPECT_EQ(ihdr[3], 3);
  EXPECT_EQ(ihdr[7], 2);
  std::filesystem::remove(file);
  EXPECT_FALSE(WritePng(Image{}, file));
  image.rgba.pop_back();
  EXPECT_FALSE(WritePng(image, file));
}

}  // namespace
}  // namespace engine::graphics
