/*
 * Converts pictures between memory and PNG through the stb libraries, four bytes a pixel with rows
 * packed tightly. Both writers check the buffer's length first, since stb reads it on trust.
 */
#include "engine/graphics/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine::graphics {
namespace {
bool Whole(const Image& image) {
  // Widened before multiplying: 32768 by 32768 pixels need 4294967296 bytes, more than a 32-bit
  // int holds.
  const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  return image.width > 0 && image.height > 0 && image.rgba.size() == expected;
}
}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& file) {
  if (!Whole(image)) {
    log::Error("cannot write {}: the picture is empty or its size is wrong", file.string());
    return false;
  }
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log::Error("cannot write {}", file.string());
    return false;
  }
  return true;
}

std::string EncodePng(const Image& image) {
  std::string bytes;
  if (!Whole(image)) return bytes;
  auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    bytes.clear();
  return bytes;
}

Image ReadPng(const std::filesystem::path& file) {
  Image image;
  int channels = 0;
  // The final 4 makes stb return RGBA whatever the file holds, so the copy below is width * height
  // * 4 bytes.
  stbi_uc* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
  // A fresh Image, as stbi_load may already have written a width or height into the other.
  if (!pixels) return Image{};
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  image.version = 1;
  return image;
}

}  // namespace engine::graphics
