#include "game/nodes/general/screenshot.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/base/errors.h"
#include "engine/base/safe_file.h"
#include "engine/graphics/camera_shot.h"
#include "engine/graphics/display_settings.h"
#include "engine/graphics/image_file.h"
#include "engine/scene/world.h"
#include "kits/save/data_folder.h"

namespace {

constexpr std::array<int, 6> kPixels = {64, 256, 512, 720, 1024, 1920};

// The pixels of a choice; the size kept from before when the stored value is none of the six.
template <class E>
int PixelsOf(E choice, int kept) {
  const auto i = static_cast<std::size_t>(choice);
  return i < kPixels.size() ? kPixels[i] : kept;
}

// Eleven lowercase letters and digits: an eight-dot-three name without its point.
std::string RandomName(engine::Random& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name(11, ' ');
  for (char& c : name) c = kLetters[random.Range(0, 36)];
  return name;
}

}  // namespace

engine::Task<> StandardScreenshot::Run(scripting::Args args) {
  engine::World& world = scripting::WorldOf(args);
  resolutionWidth = PixelsOf(m_resolutionWidth, resolutionWidth);
  resolutionHeight = PixelsOf(m_resolutionHeight, resolutionHeight);
  if (resolutionWidth == 0 || resolutionHeight == 0) {
    const engine::Vec2 screen = engine::graphics::DisplaySettings::Of(world).screenSize;
    resolutionWidth = static_cast<int>(screen.x);
    resolutionHeight = static_cast<int>(screen.y);
  }
  TakeShot(world);
  return engine::Completed();
}

void StandardScreenshot::TakeShot(engine::World& world) {
  namespace fs = std::filesystem;
  if (!camera) throw engine::MissingReferenceError("Take a Standard Screenshot: no camera is set");
  engine::graphics::Image picture =
      engine::graphics::CameraShots::Of(world).Take(world, *camera, resolutionWidth, resolutionHeight);

  const fs::path folder = save::DataFolder().string() + "/" + saveFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder))
    throw std::runtime_error(fmt::format("Take a Standard Screenshot: the folder {} cannot be made: {}",
                                         folder.string(), error ? error.message() : "a file is in the way"));
  const std::string png = engine::graphics::EncodePng(picture);
  picture = {};  // the read-back pixels are let go before the file is written
  if (png.empty()) throw std::runtime_error("Take a Standard Screenshot: the picture could not be encoded");

  // A picked name is this shot's only: fileName is empty again once it is written, or not.
  // The world's generator repeats itself from one start of the game to the next, so a picked
  // name that an earlier photo has already taken is picked again rather than replaced.
  const bool picked = fileName.empty();
  if (picked) {
    fileName = RandomName(world.random());
    for (int tries = 0; tries < 8 && fs::exists(folder.string() + "/" + fileName + ".png", error); ++tries)
      fileName = RandomName(world.random());
  }
  const fs::path file = folder.string() + "/" + fileName + ".png";
  const engine::FileResult written = engine::WriteFileSafely(file, png, false);
  if (picked) fileName.clear();
  if (!written)
    throw std::runtime_error(
        fmt::format("Take a Standard Screenshot: {} cannot be written: {}", file.string(), written.error));
}

void StandardScreenshot::Describe(engine::TypeBuilder<StandardScreenshot>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Take a Standard Screenshot";
  c.category = "Cameras/Take a Standard Screenshot";
  c.description = "Takes a screenshot of what the set Camera sees.";
  c.keywords = {"Camera", "Screenshot", "Picture", "Take"};
  c.icon = "solid cube";
  c.iconColor = "yellow";
  c.iconOverlay = "arrow-right";
  c.headings = {{"camera", "Required"}, {"saveFolder", "Optional"}};
}
