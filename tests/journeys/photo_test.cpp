// The HUD's Photo button, played: a finger taps it in the town, a PNG of the street camera's
// view lands in "screenshots" of the data folder with a notice that says so, and the game
// goes on drawing. Drawn off screen, as the window's frame loop would draw it.

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "engine/graphics/image_file.h"
#include "journey.h"

namespace journey {
namespace {

namespace fs = std::filesystem;
using engine::graphics::Image;

class PhotoJourney : public Journey {
 protected:
  engine::render::Renderer* Renderer() const {
    return pictures.renderer ? pictures.renderer.get() : drawing.renderer.get();
  }
  Image Draw() {
    const engine::host::LoopOptions loop = session.Options();
    Renderer()->DrawFrame(world, loop.interface(), 0, 0, loop.worldInterface());
    return Renderer()->ReadPicture();
  }
  // The photos in the data folder, by name.
  static std::set<std::string> Photos() {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(save::DataFolder() / "screenshots", ec))
      out.insert(entry.path().filename().string());
    return out;
  }
  // The mean brightness (0 to 255) of a band of rows, and the share of its pixels that differ
  // clearly from the band's first pixel.
  struct Band {
    double brightness = 0, varied = 0, blue = 0;  // blue: mean of b minus r
  };
  static Band Measure(const Image& image, int fromRow, int toRow) {
    Band band;
    const std::uint8_t* first = &image.rgba[static_cast<std::size_t>(fromRow) * image.width * 4];
    std::size_t count = 0;
    for (int y = fromRow; y < toRow; y += 2)
      for (int x = 0; x < image.width; x += 2, ++count) {
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        band.brightness += (p[0] + p[1] + p[2]) / 3.0;
        band.blue += p[2] - p[0];
        band.varied += std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 30;
      }
    band.brightness /= count, band.varied /= count, band.blue /= count;
    return band;
  }
  void TakePhoto() {
    TapUi(*world.Find("/Town/HUD/Gameplay/Menu/Screenshot"));
    Frames(3);
  }

  Drawing drawing{true};
};

TEST_F(PhotoJourney, TheHudsPhotoButtonSavesAPictureOfTheTownAndTheGameDrawsOn) {
  ASSERT_TRUE(Renderer()) << "no off-screen drawing";
  Renderer()->ServeShots(world);  // as the frame loop does when it starts
  const Image before = Draw();
  ASSERT_TRUE(Photos().empty());

  TakePhoto();
  const std::set<std::string> first = Photos();
  ASSERT_EQ(first.size(), 1u);
  const std::string name = *first.begin();
  EXPECT_TRUE(std::regex_match(name, std::regex("[a-z0-9]{11}\\.png"))) << name;
  EXPECT_TRUE(NoticeSays("photo_saved"));
  const Image photo = engine::graphics::ReadPng(save::DataFolder() / "screenshots" / name);
  ASSERT_EQ(photo.width, 1920) << "the photo decodes at the size the button asks for";
  ASSERT_EQ(photo.height, 1024);
  // The town: sky above, bright and blue; the street below, of many colours.
  const Band sky = Measure(photo, 0, 120), street = Measure(photo, 560, 1024), all = Measure(photo, 0, 1024);
  EXPECT_GT(all.brightness, 60) << "not black";
  EXPECT_GT(all.varied, 0.3) << "not one colour";
  EXPECT_GT(sky.blue, 10) << "sky at the top";
  EXPECT_GT(street.varied, 0.3) << "the street below";
  EXPECT_LT(street.blue, sky.blue);
  if (pictures.folder)
    fs::copy_file(save::DataFolder() / "screenshots" / name, *pictures.folder / "photo_taken.png",
                  fs::copy_options::overwrite_existing);

  // The game goes on drawing: the next frames are of the town, as before the shot.
  Frames(2);
  const Image after = Draw();
  ASSERT_EQ(after.width, before.width);
  ASSERT_EQ(after.height, before.height);
  const Band was = Measure(before, 0, before.height), now = Measure(after, 0, after.height);
  EXPECT_GT(now.varied, 0.3);
  EXPECT_NEAR(now.brightness, was.brightness, 12);
  Picture("photo_notice");

  // A second tap, a second photo under a new name.
  Seconds(1);
  TakePhoto();
  const std::set<std::string> both = Photos();
  EXPECT_EQ(both.size(), 2u);
  EXPECT_TRUE(both.contains(name));
}

}  // namespace
}  // namespace journey
