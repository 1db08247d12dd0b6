/*
 * Turns UTF-8 text into placed glyphs and lines, measured in pixels. LayoutText drives the steps
 * in a fixed order over one Paragraph: bytes are mapped, bidi levels found, the text split into
 * runs, the runs shaped, lines broken by the measured advances, and each line placed. Offsets
 * inside are UTF-16 units, which ICU and the shaping buffer share; byteOf turns them back into
 * bytes for the result. Shaping happens once, before breaking, so a line picks its glyphs out of
 * the shaped runs by cluster. CaretX and IconGlyph read their answers off a finished layout.
 */
#include "engine/text/layout.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/text/fonts_internal.h"

namespace engine::text {

namespace {

// One stretch of text with one face, one direction and one script, shaped as a whole.
struct Run {
  // Half open: end is one past the last unit.
  std::int32_t start = 0, end = 0;  // UTF-16 units
  FontFace face = FontFace::Sans;
  // Odd levels read right to left, even ones left to right.
  UBiDiLevel level = 0;
  UScriptCode script = USCRIPT_COMMON;
};

// One glyph from HarfBuzz, scaled to pixels. Several glyphs may share a cluster, and one glyph may
// stand for several characters.
struct Shaped {
  std::uint32_t glyph;
  std::int32_t cluster;  // UTF-16 unit
  float advance, dx, dy;
};

struct Paragraph {
  icu::UnicodeString text;
  std::vector<std::uint32_t> byteOf;  // UTF-16 unit to UTF-8 byte, one past the end too
  std::vector<UBiDiLevel> levels;
  std::vector<Run> runs;
  std::vector<std::vector<Shaped>> shaped;  // per run, in hb's (visual) order
  // Units after the first of a cluster stay 0, so a sum over a range counts a cluster where it
  // starts.
  std::vector<float> unitAdvance;           // per UTF-16 unit: the advances of clusters there
};

struct BidiDeleter {
  void operator()(UBiDi* b) const { ubidi_close(b); }
};
using BidiPtr = std::unique_ptr<UBiDi, BidiDeleter>;

// These need no face of their own: a mark has to be shaped together with its base letter, and a
// space or control would otherwise split a run.
bool KeepsPreviousFace(UChar32 c) {
  const auto type = u_charType(c);
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK ||
         u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_iscntrl(c);
}

// Walks the UTF-8 as ICU converted it (a malformed sequence became one U+FFFD), so that every
// UTF-16 unit knows the byte its character starts at.
void MapBytes(Paragraph& p, std::string_view utf8) {
  const std::int32_t n = p.text.length();
  const auto size = static_cast<std::int32_t>(utf8.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  // Filled with the text's size first, so that the extra entry at n maps to one past the last
  // byte.
  p.byteOf.assign(n + 1, static_cast<std::uint32_t>(size));
  std::int32_t byte = 0;
  for (std::int32_t i = 0; i < n && byte < size;) {
    const std::int32_t start = byte;
    UChar32 c;
    U8_NEXT(bytes, byte, size, c);
    // c is negative for a malformed sequence, which holds one unit. A character of four bytes
    // holds two units, and both get the byte it starts at.
    const std::int32_t units = c < 0 ? 1 : U16_LENGTH(c);
    for (std::int32_t k = 0; k < units && i + k < n; ++k) p.byteOf[i + k] = static_cast<std::uint32_t>(start);
    i += units;
  }
}

// Starts a new run where the face, level or script changes. It needs a level for each unit, and
// leaves runs that cover the text in order without gaps.
void Itemise(Paragraph& p, const TextStyle& style) {
  const Fonts& fonts = Fonts::Shared();
  const std::int32_t n = p.text.length();
  FontFace face = style.icons ? FontFace::Icons : FontFace::Sans;
  UScriptCode script = USCRIPT_COMMON;
  for (std::int32_t i = 0; i < n;) {
    const UChar32 c = p.text.char32At(i);
    const std::int32_t units = U16_LENGTH(c);
    FontFace f = face;
    // A mark, space or control keeps the face before it, except at index 0, where there is none
    // and the face is looked up. Icon text skips the lookup and stays in the icon face.
    if (!style.icons && !(KeepsPreviousFace(c) && i > 0) && !fonts.FaceFor(static_cast<char32_t>(c), face, f))
      f = FontFace::Sans;  // drawn as the missing-glyph box
    UErrorCode err = U_ZERO_ERROR;
    UScriptCode s = uscript_getScript(c, &err);
    // Digits, punctuation and marks belong to no one script, so they take the script before them
    // and do not split a run by themselves.
    if (s == USCRIPT_COMMON || s == USCRIPT_INHERITED) s = script;
    const UBiDiLevel level = p.levels[i];
    if (p.runs.empty() || f != p.runs.back().face || level != p.runs.back().level ||
        (s != p.runs.back().script && p.runs.back().script != USCRIPT_COMMON)) {
      p.runs.push_back({i, i, f, level, s});
    }
    // A run that began with common characters takes the first real script it meets: in "(abc" the
    // bracket is shaped as Latin with the letters.
    if (p.runs.back().script == USCRIPT_COMMON) p.runs.back().script = s;
    p.runs.back().end = i + units;
    face = f;
    script = s;
    i += units;
  }
}

// Goes through the runs in order, so that shaped[k] belongs to runs[k], and sums the advances that
// BreakLines measures with.
void Shape(Paragraph& p, const TextStyle& style) {
  const Fonts::Impl& fonts = Fonts::Shared().impl();
  hb_buffer_t* buffer = hb_buffer_create();
  const hb_language_t language =
      style.language.empty() ? hb_language_get_default() : hb_language_from_string(style.language.c_str(), -1);
  p.unitAdvance.assign(p.text.length() + 1, 0);
  for (const Run& run : p.runs) {
    const OpenFace& face = fonts.Face(run.face);
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with the run's range marked, so letters at the run's edge see their
    // neighbours when they join. Clusters come back as indices into the whole text, not into the
    // run.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(p.text.getBuffer()), p.text.length(),
                        static_cast<unsigned>(run.start), run.end - run.start);
    hb_buffer_set_direction(buffer, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (run.script != USCRIPT_COMMON)
      hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(run.script), -1));
    hb_buffer_set_language(buffer, language);
    // Fills in just what is still unset, here the script of a run that stayed common.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
    // At 32 pixels and 1000 units an em, an advance of 500 becomes 16 pixels.
    const float scale = style.pixelSize / face.unitsPerEm;
    auto& out = p.shaped.emplace_back();
    for (unsigned g = 0; g < count; ++g) {
      const auto cluster = static_cast<std::int32_t>(info[g].cluster);
      float advance = pos[g].x_advance * scale;
      if (u_iscntrl(p.text.char32At(cluster))) advance = 0;  // line feeds and tabs take no room
      out.push_back({info[g].codepoint, cluster, advance, pos[g].x_offset * scale, pos[g].y_offset * scale});
      // Added up, as a letter and its mark may be two glyphs in one cluster.
      p.unitAdvance[cluster] += advance;
    }
  }
  hb_buffer_destroy(buffer);
}

// The line takes the units from start to end but draws those up to visibleEnd; width covers the
// drawn part.
struct LineRange {
  std::int32_t start, end, visibleEnd;
  float width;
};

// Sums in text order, so the result holds whichever way the runs read.
float Width(const Paragraph& p, std::int32_t a, std::int32_t b) {
  float w = 0;
  for (std::int32_t i = a; i < b; ++i) w += p.unitAdvance[i];
  return w;
}

// Stops at a, so a stretch of nothing but spaces trims to an empty range.
std::int32_t TrimEnd(const Paragraph& p, std::int32_t a, std::int32_t b) {
  while (b > a && (u_isUWhiteSpace(p.text.charAt(b - 1)) || u_iscntrl(p.text.charAt(b - 1)))) --b;
  return b;
}

// Greedy breaking: a segment between two break opportunities goes on the line while it fits;
// one wider than the whole line is cut between characters.
std::vector<LineRange> BreakLines(const Paragraph& p, const TextStyle& style, float width) {
  const std::int32_t n = p.text.length();
  // Breaking needs a positive width too, while close trims by style.wrap alone.
  const bool wrap = style.wrap && width > 0;
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createLineInstance(icu::Locale(style.language.c_str()), err));
  std::vector<LineRange> lines;
  std::int32_t lineStart = 0;
  // Spaces that end a line of wrapping text take no room; text that never wraps keeps them
  // (a caret after a typed space stands after it).
  auto close = [&](std::int32_t end) {
    std::int32_t visible = end;
    if (style.wrap) visible = TrimEnd(p, lineStart, end);
    else
      while (visible > lineStart && u_iscntrl(p.text.charAt(visible - 1))) --visible;
    lines.push_back({lineStart, end, visible, Width(p, lineStart, visible)});
    // The next line starts after the trimmed spaces, so no unit is lost or taken twice.
    lineStart = end;
  };
  // Without break rules the whole text becomes one line.
  if (U_FAILURE(err)) {
    close(n);
    return lines;
  }
  breaks->setText(p.text);
  // The last break opportunity passed, where the line can still end if the next segment does not
  // fit.
  std::int32_t segStart = 0;
  for (std::int32_t b = breaks->next(); b != icu::BreakIterator::DONE; b = breaks->next()) {
    const bool hard = breaks->getRuleStatus() >= UBRK_LINE_HARD && breaks->getRuleStatus() < UBRK_LINE_HARD_LIMIT;
    if (wrap) {
      // Trailing spaces are left out of the test: at width 100, a word that ends at 98 fits even
      // with a space of 8 after it.
      const float withSegment = Width(p, lineStart, TrimEnd(p, lineStart, b));
      // The second condition keeps a first segment that is too wide from closing an empty line
      // before it.
      if (withSegment > width && segStart > lineStart) close(segStart);
      // A segment too wide on its own is cut where the width runs out.
      while (Width(p, lineStart, TrimEnd(p, lineStart, b)) > width) {
        std::int32_t cut = lineStart;
        float w = 0;
        while (cut < b) {
          // Steps by code point, so a surrogate pair is not split. The first one is taken whatever
          // its width, which keeps the loop moving in a box narrower than a character.
          const std::int32_t next = cut + U16_LENGTH(p.text.char32At(cut));
          if (cut > lineStart && w + Width(p, cut, next) > width) break;
          w += Width(p, cut, next);
          cut = next;
        }
        // Nothing visible is left past the cut, as with a single character wider than the box, so
        // the rest stays on this line.
        if (cut >= TrimEnd(p, lineStart, b)) break;
        close(cut);
      }
    }
    // A hard break at the very end is left to the last close, so "a\n" has one line, while
    // "a\n\nb" has three.
    if (hard && b < n) close(b);
    segStart = b;
  }
  // Empty text still gets one line, which gives it a height and a place for the caret.
  if (lineStart < n || lines.empty()) close(n);
  return lines;
}

// The share of a line's spare width that goes to its left: a centred line of 120 in a box of 200
// starts at 40.
float AlignFactor(TextAlign align, bool rtl) {
  switch (align) {
    case TextAlign::Start: return rtl ? 1.f : 0.f;
    case TextAlign::End: return rtl ? 0.f : 1.f;
    case TextAlign::Left: return 0;
    case TextAlign::Center: return 0.5f;
    case TextAlign::Right: return 1;
  }
  return 0;
}

// Places the glyphs of one line from x0 rightwards. Reordering is done per line, because wrapping
// decides which words stand side by side.
void PlaceLine(const Paragraph& p, UBiDi* para, const LineRange& range, int index, float x0, float baseline,
               TextLayout& out) {
  // An empty line keeps its TextLine but adds no glyphs.
  if (range.visibleEnd <= range.start) return;
  UErrorCode err = U_ZERO_ERROR;
  BidiPtr line(ubidi_openSized(range.visibleEnd - range.start, 0, &err));
  ubidi_setLine(para, range.start, range.visibleEnd, line.get(), &err);
  if (U_FAILURE(err)) return;
  const std::int32_t runCount = ubidi_countRuns(line.get(), &err);
  float x = x0;
  for (std::int32_t r = 0; r < runCount; ++r) {
    std::int32_t start = 0, length = 0;
    const bool rtl = ubidi_getVisualRun(line.get(), r, &start, &length) == UBIDI_RTL;
    // ICU counts the visual run from the start of the line; this makes it an index into the text.
    start += range.start;
    const std::int32_t end = start + length;
    std::vector<std::size_t> inside;
    for (std::size_t k = 0; k < p.runs.size(); ++k)
      if (p.runs[k].start < end && p.runs[k].end > start) inside.push_back(k);
    // Runs read right to left stand on screen in reverse of text order. The glyphs within each run
    // are in visual order already and stay as they are.
    if (rtl) std::reverse(inside.begin(), inside.end());
    for (std::size_t k : inside)
      for (const Shaped& g : p.shaped[k]) {
        // A shaped run can span several lines, so glyphs that belong to another line are passed
        // over.
        if (g.cluster < start || g.cluster >= end) continue;
        // HarfBuzz offsets count y upwards and the layout counts it down, hence the minus on dy.
        out.glyphs.push_back({p.runs[k].face,
                              g.glyph,
                              {x + g.dx, baseline - g.dy},
                              g.advance,
                              p.byteOf[g.cluster],
                              index,
                              (p.runs[k].level & 1) != 0});
        x += g.advance;
      }
  }
}

// Icon text may name code points, "U+E88A"; they become the characters themselves.
std::string ExpandCodePoints(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Counts at the start or after a space only, so "menu+e" is copied as it is.
    if (i + 2 < text.size() && (text[i] == 'U' || text[i] == 'u') && text[i + 1] == '+' &&
        (i == 0 || text[i - 1] == ' ')) {
      std::size_t end = i + 2;
      while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
      const auto code =
          static_cast<UChar32>(std::strtoul(std::string(text.substr(i + 2, end - i - 2)).c_str(), nullptr, 16));
      icu::UnicodeString(code).toUTF8String(out);
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Whether the text holds a letter written right to left (Arabic, Hebrew) or a mark that opens
// such a run.
bool HasRightToLeft(const icu::UnicodeString& text) {
  // Steps by code point, since letters beyond U+FFFF take two units.
  for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    switch (u_charDirection(text.char32At(i))) {
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
      case U_RIGHT_TO_LEFT_EMBEDDING:
      case U_RIGHT_TO_LEFT_OVERRIDE:
      case U_RIGHT_TO_LEFT_ISOLATE: return true;
      default: break;
    }
  }
  return false;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8In, const TextStyle& style, Vec2 box) {
  // A named local, as the view on the next line points into it.
  const std::string expanded = style.icons ? ExpandCodePoints(utf8In) : std::string();
  const std::string_view utf8 = style.icons ? std::string_view(expanded) : utf8In;
  TextLayout out;
  out.pixelSize = style.pixelSize;
  // Sans sets the line height whatever faces the text falls back to, so the lines stay evenly
  // spaced.
  const FaceMetrics m = Fonts::Shared().Metrics(FontFace::Sans);
  // A sum of 1.2 at 20 pixels and a spacing of 1 gives lines of 24.
  out.lineHeight = (m.ascender + m.descender + m.lineGap) * style.pixelSize * style.lineSpacing;

  Paragraph p;
  p.text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  MapBytes(p, utf8);
  const std::int32_t n = p.text.length();
  UErrorCode err = U_ZERO_ERROR;
  // A right-to-left paragraph without a right-to-left letter ("80 K", "07:00") keeps its words
  // in reading order; only its alignment follows the direction.
  const UBiDiLevel level = style.rightToLeft && HasRightToLeft(p.text) ? 1 : 0;
  BidiPtr para(ubidi_openSized(n, 0, &err));
  // ICU keeps a pointer to the text, so p.text must not change while para is in use.
  ubidi_setPara(para.get(), p.text.getBuffer(), n, level, nullptr, &err);
  // Stands when ICU fails, so that Itemise finds a level for each unit.
  p.levels.assign(n, level);
  if (U_SUCCESS(err) && n > 0) {
    const UBiDiLevel* levels = ubidi_getLevels(para.get(), &err);
    if (U_SUCCESS(err)) p.levels.assign(levels, levels + n);
  }
  Itemise(p, style);
  Shape(p, style);

  const std::vector<LineRange> ranges = BreakLines(p, style, box.x);
  float widest = 0;
  for (auto& r : ranges) widest = std::max(widest, r.width);
  // Without a box width the widest line takes its place, and shorter lines align against that.
  const float boxWidth = box.x > 0 ? box.x : widest;
  const float textHeight = out.lineHeight * static_cast<float>(ranges.size());
  const float boxHeight = box.y > 0 ? box.y : textHeight;
  const float vertical = style.verticalAlign == VerticalAlign::Top      ? 0
                         : style.verticalAlign == VerticalAlign::Middle ? 0.5f
                                                                        : 1;
  // Negative when the text is taller than the box: 120 in a box of 100 starts at -10 in the middle
  // and at -20 at the bottom.
  const float top = (boxHeight - textHeight) * vertical;
  const float align = AlignFactor(style.align, style.rightToLeft);
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const LineRange& r = ranges[i];
    TextLine line{p.byteOf[r.start], p.byteOf[r.visibleEnd], (boxWidth - r.width) * align, r.width,
                  top + m.ascender * style.pixelSize + out.lineHeight * static_cast<float>(i)};
    out.lines.push_back(line);
    PlaceLine(p, para.get(), r, static_cast<int>(i), line.left, line.baseline, out);
  }
  out.size = {widest, textHeight};
  return out;
}

float CaretX(const TextLayout& layout, std::size_t byte, bool rightToLeft) {
  const PlacedGlyph* before = nullptr;
  // Glyphs are in visual order, so the search compares byte offsets across the whole line. On a
  // tie the later glyph wins, the one further right in its cluster.
  for (const PlacedGlyph& g : layout.glyphs)
    if (g.line == 0 && g.byteOffset < byte && (!before || g.byteOffset >= before->byteOffset)) before = &g;
  // A right-to-left character ends at its left edge, which is its pen.
  if (before) return before->rightToLeft ? before->pen.x : before->pen.x + before->advance;
  // At the start: before the first character, on its own side.
  const PlacedGlyph* first = nullptr;
  for (const PlacedGlyph& g : layout.glyphs)
    if (g.line == 0 && (!first || g.byteOffset < first->byteOffset)) first = &g;
  if (first) return first->rightToLeft ? first->pen.x + first->advance : first->pen.x;
  if (layout.lines.empty()) return 0;
  // No glyphs on the line, as in an empty field: the caret takes the edge where reading starts.
  return rightToLeft ? layout.lines[0].left + layout.lines[0].width : layout.lines[0].left;
}

// The name is shaped as ordinary text and counts as found when the whole of it comes out as a
// single glyph.
std::uint32_t IconGlyph(std::string_view name) {
  TextStyle style;
  style.icons = true;
  style.wrap = false;
  const TextLayout layout = LayoutText(name, style, {0, 0});
  return layout.glyphs.size() == 1 ? layout.glyphs[0].glyph : 0;
}

}  // namespace engine::text
