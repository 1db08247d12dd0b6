#pragma once
// Pictures to files and back: an RGBA image, rows top first, as PNG.

#include <filesystem>
#include <string>

#include "engine/graphics/ui_draw.h"

namespace engine::graphics {

// False, with the reason logged, when the image is empty or the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

// The PNG file's bytes; empty when the image is empty or its size does not match its pixels.
std::string EncodePng(const Image& image);

// The picture in a PNG file, as RGBA; an empty image when it cannot be read or decoded.
Image ReadPng(const std::filesystem::path& file);

}  // namespace engine::graphics
