/*
 * Runs short texts through LayoutText and checks where glyphs, lines and the caret end up, then
 * asks the font lookups which face, glyph or icon a character gets. Lay fixes the size at 20
 * pixels; tests that need alignment or no wrapping build a TextStyle themselves. AtByte finds a
 * glyph by its byte offset, so an expectation names a place in the UTF-8 text and not an index
 * into the glyph list.
 */
#include "engine/text/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/fonts.h"

namespace engine::text {
namespace {

// Tests measure with the default width of 0: they take size.x as the text's natural width and
// derive the limit for a second layout from it.
TextLayout Lay(const std::string& s, float width = 0, bool rtl = false, std::string language = {}) {
  TextStyle style;
  style.pixelSize = 20;
  style.rightToLeft = rtl;
  style.language = std::move(language);
  return LayoutText(s, style, {width, 0});
}

// The range is half-open, and substr throws if firstByte lies beyond s, so s must be the text that
// was laid out.
std::string LineText(const std::string& s, const TextLine& l) { return s.substr(l.firstByte, l.endByte - l.firstByte); }

// Returns the first glyph with that offset, or null if none has it. The pointer leads into
// l.glyphs, so the layout must outlive it.
const PlacedGlyph* AtByte(const TextLayout& l, std::uint32_t byte) {
  for (auto& g : l.glyphs)
    if (g.byteOffset == byte) return &g;
  return nullptr;
}

TEST(TextShaping, ArabicLettersJoinIntoOtherFormsThanAlone) {
  const std::string beh = "\u0628";
  const TextLayout alone = Lay(beh);
  const TextLayout joined = Lay(beh + beh + beh);
  ASSERT_EQ(alone.glyphs.size(), 1u);
  ASSERT_EQ(joined.glyphs.size(), 3u);
  EXPECT_EQ(alone.glyphs[0].face, FontFace::Arabic);
  // In a row of three the letters take their initial, medial and final forms, so none may share
  // the isolated letter's glyph.
  for (auto& g : joined.glyphs) EXPECT_NE(g.glyph, alone.glyphs[0].glyph) << "byte " << g.byteOffset;
  // Written right to left even in a left-to-right paragraph: the first letter is rightmost.
  EXPECT_GT(AtByte(joined, 0)->pen.x, AtByte(joined, 4)->pen.x);
}

TEST(TextShaping, RightToLeftParagraphKeepsDigitsAndLatinInReadingOrder) {
  const std::string s = "\u0631\u0642\u0645 123 abc";  // "number 123 abc"
  const TextLayout l = Lay(s, 0, true);
  // Three Arabic letters of two bytes each and a space come first, so '1' is at byte 7 and 'a' at
  // byte 11.
  const std::size_t one = s.find('1'), a = s.find('a');
  ASSERT_NE(AtByte(l, one), nullptr);
  EXPECT_LT(AtByte(l, one)->pen.x, AtByte(l, one + 1)->pen.x);
  EXPECT_LT(AtByte(l, one + 1)->pen.x, AtByte(l, one + 2)->pen.x);
  EXPECT_LT(AtByte(l, a)->pen.x, AtByte(l, a + 2)->pen.x);
  // The paragraph runs right to left: the Arabic word that starts it is rightmost, the Latin
  // word that ends it leftmost, the digits between.
  EXPECT_GT(AtByte(l, 0)->pen.x, AtByte(l, one)->pen.x);
  EXPECT_GT(AtByte(l, one)->pen.x, AtByte(l, a)->pen.x);
  // The same text left to right ends with the Latin word on the right.
  const TextLayout ltr = Lay(s, 0, false);
  EXPECT_GT(AtByte(ltr, a)->pen.x, AtByte(ltr, 0)->pen.x);
  EXPECT_LT(AtByte(ltr, one)->pen.x, AtByte(ltr, one + 1)->pen.x);
}

// A money text in a right-to-left label has no letter written right to left: it reads as
// written, "80 K" and not "K 80", and still stands at the label's right.
TEST(TextShaping, RightToLeftParagraphWithoutRightToLeftLettersKeepsItsOrder) {
  for (const std::string s : {"80 K", "Level 2"}) {
    TextStyle style;
    style.pixelSize = 20;
    style.rightToLeft = true;
    const TextLayout l = LayoutText(s, style, {300, 0});
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_LT(AtByte(l, 0)->pen.x, AtByte(l, s.size() - 1)->pen.x) << s;
    EXPECT_NEAR(l.lines[0].left + l.lines[0].width, 300, 0.5f) << s;
    // The paragraph flag alone does not move the caret to the right end: the letters at byte 0 run
    // left to right, so it stands at their left.
    EXPECT_NEAR(CaretX(l, 0, true), l.lines[0].left, 0.5f) << "the caret starts where the text does";
  }
}

TEST(TextLayoutLines, ChineseWrapsBetweenCharacters) {
  const std::string s = "\u4f60\u597d\u4e16\u754c\u670b\u53cb";  // six ideographs, no spaces
  const float em = Lay("\u4f60").size.x;
  // Two and a half ems hold two ideographs but not three, so six of them at three bytes each make
  // three lines of 6 bytes.
  const TextLayout l = Lay(s, em * 2.5f, false, "zh");
  ASSERT_EQ(l.lines.size(), 3u);
  for (auto& line : l.lines) {
    EXPECT_EQ(line.endByte - line.firstByte, 6u) << "two characters a line";
    EXPECT_LE(line.width, em * 2.5f);
  }
}

TEST(TextLayoutLines, LatinWrapsAtSpacesAndCutsOnlyAWordTooLong) {
  struct Case {
    std::string text;
    // Its measured width sets the wrap limit. In the line feed case that is room for both letters
    // and a space, so only the line feed can break the line.
    std::string fitsOnFirstLine;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"hello world again", "hello world", {"hello world", "again"}},
      {"Selamat pagi, Bu Sari", "Selamat pagi,", {"Selamat pagi,", "Bu Sari"}},
      {"\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440",
       "\u041f\u0440\u0438\u0432\u0435\u0442",
       {"\u041f\u0440\u0438\u0432\u0435\u0442", "\u043c\u0438\u0440"}},
      {"a\nb", "a b", {"a", "b"}},  // a line feed always breaks
  };
  for (const Case& c : cases) {
    const float width = Lay(c.fitsOnFirstLine).size.x + 1;
    const TextLayout l = Lay(c.text, width);
    std::vector<std::string> got;
    // The space or line feed at a break is in neither range, so the expected lines have nothing
    // trailing.
    for (auto& line : l.lines) got.push_back(LineText(c.text, line));
    EXPECT_EQ(got, c.lines) << c.text;
  }
  const std::string word = "Pemberitahuan";
  const float third = Lay(word).size.x / 3;
  const TextLayout cut = Lay(word, third);
  EXPECT_GE(cut.lines.size(), 3u);
  for (auto& line : cut.lines) EXPECT_LE(line.width, third);
}

TEST(TextLayoutLines, AlignmentFollowsTheParagraphDirection) {
  struct Case {
    TextAlign align;
    bool rtl;
    float factor;  // of the free width left of the line
  };
  const Case cases[] = {{TextAlign::Start, false, 0}, {TextAlign::Start, true, 1},     {TextAlign::End, false, 1},
                        {TextAlign::End, true, 0},    {TextAlign::Center, true, 0.5f}, {TextAlign::Right, false, 1}};
  for (const Case& c : cases) {
    TextStyle style;
    style.pixelSize = 20;
    style.align = c.align;
    style.rightToLeft = c.rtl;
    const TextLayout l = LayoutText("abc", style, {300, 0});
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NEAR(l.lines[0].left, (300 - l.lines[0].width) * c.factor, 0.01f) << static_cast<int>(c.align);
    EXPECT_NEAR(l.glyphs[0].pen.x, l.lines[0].left, 0.01f);
  }
}

TEST(TextLayoutLines, TheCaretFollowsTheDirectionOfWhatItFollows) {
  const std::string arabic = "\u0633\u0644\u0627\u0645";  // four letters, right to left
  const TextLayout rtl = Lay(arabic, 0, true);
  const float right = rtl.lines[0].left + rtl.lines[0].width;
  EXPECT_NEAR(CaretX(rtl, 0, true), right, 0.01f) << "the start of a right-to-left line is its right end";
  EXPECT_NEAR(CaretX(rtl, arabic.size(), true), rtl.lines[0].left, 0.5f);
  EXPECT_LT(CaretX(rtl, 2, true), right);
  const std::string latin = "abc";
  const TextLayout ltr = Lay(latin);
  EXPECT_NEAR(CaretX(ltr, 0, false), 0, 0.01f);
  EXPECT_NEAR(CaretX(ltr, 3, false), ltr.lines[0].width, 0.01f);
  EXPECT_GT(CaretX(ltr, 2, false), CaretX(ltr, 1, false));
  TextStyle oneLine;
  oneLine.pixelSize = 20;
  oneLine.wrap = false;
  const TextLayout typed = LayoutText("abc ", oneLine, {});
  // Byte 3 is before the trailing space and byte 4 after it, so the space must keep its width at
  // the line's end.
  EXPECT_GT(CaretX(typed, 4, false), CaretX(typed, 3, false)) << "a typed space moves the caret";
}

TEST(TextFonts, EachScriptFallsBackToTheFaceThatHasIt) {
  struct Case {
    std::string text;
    FontFace face;
  };
  const Case cases[] = {{"A", FontFace::Sans},        {"\u0416", FontFace::Sans},  // Cyrillic
                        {"\u00e3", FontFace::Sans},                                // Portuguese
                        {"\u0639", FontFace::Arabic}, {"\u4e2d", FontFace::Cjk},  {"\U0001F600", FontFace::Emoji}};
  for (const Case& c : cases) {
    const TextLayout l = Lay(c.text);
    ASSERT_EQ(l.glyphs.size(), 1u) << c.text;
    EXPECT_EQ(l.glyphs[0].face, c.face) << c.text;
    // Glyph 0 is a font's missing-glyph entry, so a face picked without having the character fails
    // here.
    EXPECT_NE(l.glyphs[0].glyph, 0u) << c.text;
  }
}

TEST(TextFonts, ReportsCharactersThatNoFontHas) {
  EXPECT_TRUE(
      FontsCover("Harga: Rp 12.000 \u4e2d\u6587 \u0627\u0644\u0639\u0631\u0628\u064a\u0629 "
                 "\u0420\u0443\u0441\u0441\u043a\u0438\u0439 \u00e7\u00e3o\n"));
  EXPECT_TRUE(FontsCover("\u200d\u200f\ufe0f"));  // joiners and marks need no glyph
  const std::vector<char32_t> missing = MissingCharacters("a\u0378b\u0378\U000E0FFF");
  EXPECT_EQ(missing, (std::vector<char32_t>{0x378}));  // each once; the last is ignorable
}

TEST(TextLayoutLines, MalformedTextLaysOutWithOffsetsInsideIt) {
  // Bytes that UTF-8 never uses, sequences cut off after one, two or three bytes, and no text at
  // all. A \x escape takes in every hex digit that follows, so the space after \xfe keeps abc out
  // of it.
  const std::string cases[] = {"\xff\xfe abc", "ab\xe4", "\xc3", "\xe4\xbd", "ok \xf0\x9f\x98 ok", ""};
  for (const std::string& s : cases) {
    const TextLayout l = Lay(s, 30);
    for (auto& g : l.glyphs) EXPECT_LE(g.byteOffset, s.size());
    for (auto& line : l.lines) EXPECT_LE(line.endByte, s.size());
  }
}

TEST(TextFonts, IconsByNameAndByCodePoint) {
  const std::uint32_t home = IconGlyph("home");
  EXPECT_NE(home, 0u);
  EXPECT_EQ(home, IconGlyph("U+E88A"));
  EXPECT_NE(home, IconGlyph("search"));
  EXPECT_EQ(IconGlyph("no_such_icon_here"), 0u);
}

}  // namespace
}  // namespace engine::text
