/*
 * Opens each font twice, in FreeType for character lookup and glyph loading and in HarfBuzz for
 * scaled metrics, and finds which face can draw a character. The constructor fills the faces in
 * enum order, so a FontFace value is also the array index. FaceFor, Has and GlyphIndex form one
 * path down to FreeType's character map; MissingCharacters decodes its text and sends the code
 * points that need a glyph down it.
 */
#include "engine/text/fonts.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/text/font_files.h"
#include "engine/text/fonts_internal.h"

namespace engine::text {

namespace {

const char* FileOf(FontFace face) {
  switch (face) {
    case FontFace::Sans: return files::kSans;
    case FontFace::Arabic: return files::kArabic;
    case FontFace::Cjk: return files::kCjk;
    case FontFace::Emoji: return files::kEmoji;
    case FontFace::Icons: return files::kIcons;
  }
  return "";
}

constexpr FontFace kChain[] = {FontFace::Sans, FontFace::Arabic, FontFace::Cjk, FontFace::Emoji};

}  // namespace

// If opening a font throws, the static stays unconstructed and the next call tries again.
Fonts& Fonts::Shared() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library)) throw std::runtime_error("FreeType did not start");
  for (int i = 0; i < kFaceCount; ++i) {
    OpenFace& f = impl_->faces[i];
    const char* file = FileOf(static_cast<FontFace>(i));
    if (FT_New_Face(impl_->library, file, 0, &f.ft)) throw std::runtime_error(std::string("cannot open font ") + file);
    f.scalable = FT_IS_SCALABLE(f.ft);
    // The atlas scales from the strike selected here, while it sets a scalable face's size anew
    // for each glyph it rasterises.
    if (!f.scalable && f.ft->num_fixed_sizes > 0) FT_Select_Size(f.ft, 0);
    else FT_Set_Char_Size(f.ft, 0, static_cast<FT_F26Dot6>(f.ft->units_per_EM) * 64, 72, 72);
    f.unitsPerEm = f.ft->units_per_EM ? f.ft->units_per_EM : 1000;
    hb_blob_t* blob = hb_blob_create_from_file(file);
    hb_face_t* face = hb_face_create(blob, 0);
    f.hb = hb_font_create(face);
    hb_font_set_scale(f.hb, static_cast<int>(f.unitsPerEm), static_cast<int>(f.unitsPerEm));
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
}

Fonts::~Fonts() {
  for (auto& f : impl_->faces) {
    if (f.hb) hb_font_destroy(f.hb);
    if (f.ft) FT_Done_Face(f.ft);
  }
  FT_Done_FreeType(impl_->library);
}

std::uint32_t Fonts::GlyphIndex(FontFace face, char32_t c) const { return FT_Get_Char_Index(impl_->Face(face).ft, c); }

bool Fonts::Has(FontFace face, char32_t c) const { return GlyphIndex(face, c) != 0; }

// `out` is written only on success.
bool Fonts::FaceFor(char32_t c, FontFace preferred, FontFace& out) const {
  if (Has(preferred, c)) return out = preferred, true;
  for (FontFace f : kChain)
    if (Has(f, c)) return out = f, true;
  return false;
}

FaceMetrics Fonts::Metrics(FontFace face) const {
  const OpenFace& f = impl_->Face(face);
  hb_font_extents_t e{};
  if (!hb_font_get_h_extents(f.hb, &e)) return {};
  // HarfBuzz gives a descender below the baseline as negative, so -200 in a 1000-unit face becomes
  // 0.2.
  return {e.ascender / f.unitsPerEm, -e.descender / f.unitsPerEm, e.line_gap / f.unitsPerEm};
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    // U8_NEXT moves i past what it read, and gives a negative c for a malformed sequence.
    U8_NEXT(s, i, length, c);
    out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
  }
  return out;
}

std::vector<char32_t> MissingCharacters(std::string_view utf8) {
  const Fonts& fonts = Fonts::Shared();
  std::vector<char32_t> missing;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (u_iscntrl(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
    FontFace face;
    if (!fonts.FaceFor(c, FontFace::Sans, face) && std::find(missing.begin(), missing.end(), c) == missing.end())
      missing.push_back(c);
  }
  return missing;
}

}  // namespace engine::text
