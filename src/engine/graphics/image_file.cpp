#include "engine/graphics/image_file.h"

#include <stb_image_write.h>

#include "engine/base/log.h"

namespace engine::graphics {

bool WritePng(const Image& image, const std::filesystem::path& file) {
  const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
    log::Error("cannot write {}: the picture is empty or its size is wrong", file.string());
    return false;
  }
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log::Error("cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace engine::graphics
