#pragma once
// What the text folder's sources share about an open face; FreeType and HarfBuzz stay here.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>

#include "engine/text/fonts.h"

namespace engine::text {

struct OpenFace {
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;  // scaled to font units: positions / unitsPerEm * pixel size
  float unitsPerEm = 1000;
  bool scalable = true;  // false for bitmap colour faces, drawn from their one strike
};

struct Fonts::Impl {
  FT_Library library = nullptr;
  std::array<OpenFace, kFaceCount> faces;
  const OpenFace& Face(FontFace f) const { return faces[static_cast<int>(f)]; }
};

}  // namespace engine::text
