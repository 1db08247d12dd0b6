#pragma once
// The game's fonts, one fallback chain for all seven languages, plus the icon font. The faces
// open once per process and never change after, so any number of worlds may share them.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::text {

// Fallback order: a character is drawn by the first face of the chain that has it.
enum class FontFace : std::uint8_t { Sans, Arabic, Cjk, Emoji, Icons };
inline constexpr int kFaceCount = 5;

// Vertical metrics as fractions of the pixel size (ascender up and descender down positive).
struct FaceMetrics {
  float ascender = 0.8f;
  float descender = 0.2f;
  float lineGap = 0;
};

class Fonts {
 public:
  // Opened on first use; throws when a font file cannot be read.
  static Fonts& Shared();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool Has(FontFace face, char32_t c) const;
  std::uint32_t GlyphIndex(FontFace face, char32_t c) const;  // 0: none
  // The face that draws c: `preferred` when it has c, else the first of the chain. False when
  // no text face has it. The icon face is never a fallback.
  bool FaceFor(char32_t c, FontFace preferred, FontFace& out) const;
  FaceMetrics Metrics(FontFace face) const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  Fonts();
  std::unique_ptr<Impl> impl_;
};

// The characters of a text that no font of the chain can draw, each once, in order of first
// appearance. Controls and invisible format characters (joiners, marks of direction,
// variation selectors) need no glyph and are never reported.
std::vector<char32_t> MissingCharacters(std::string_view utf8);
inline bool FontsCover(std::string_view utf8) { return MissingCharacters(utf8).empty(); }

// Decodes UTF-8; a malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine::text
