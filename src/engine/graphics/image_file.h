#pragma once
// Pictures to files: an RGBA image, rows top first, written as PNG.

#include <filesystem>

#include "engine/graphics/ui_draw.h"

namespace engine::graphics {

// False, with the reason logged, when the image is empty or the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine::graphics
