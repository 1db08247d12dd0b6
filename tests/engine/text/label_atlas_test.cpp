/*
 * Checks text on its way from lower-casing through layout to glyph pixels. The atlas tests hand a
 * layout to a GlyphAtlas and read its quads, image version and glyph count to see what was drawn
 * and what was reused. The label tests call Label::Layout with a box and a scale, and look at how
 * the overflow mode shrinks, cuts or ends the text. A box height of 0 there sets no limit on the
 * lines.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/lower_case.h"

namespace engine::text {
namespace {

TEST(TextLowerCase, FollowsUnicodeWithoutTurkishRules) {
  // The last case mixes scripts that have no letter case with digits, and must come back
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"\u00c0\u00c9\u00ce", "\u00e0\u00e9\u00ee"},
      {"\u041f\u0420\u0418\u0412\u0415\u0422", "\u043f\u0440\u0438\u0432\u0435\u0442"},
      {"INDONESIA", "indonesia"},  // a plain I, never the dotless one
      {"\u00c7\u00c3O", "\u00e7\u00e3o"},
      {"\u4e2d\u0639 12", "\u4e2d\u0639 12"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(ToLower(in), out) << in;
}

TEST(TextAtlas, RasterisesAtTheDrawnSizeAndCachesByFaceGlyphAndSize) {
  GlyphAtlas atlas;
  TextStyle small, large;
  small.pixelSize = 16;
  large.pixelSize = 64;
  const TextLayout a = LayoutText("H", small, {});
  const TextLayout b = LayoutText("H", large, {});
  const auto qa = atlas.Quads(a);
  // Taken after the first drawing, so a second request for the same layout would show up as a new
  // version if it drew again.
  const std::uint64_t version = atlas.image().version;
  EXPECT_EQ(atlas.Quads(a).size(), 1u);
  EXPECT_EQ(atlas.image().version, version) << "a cached glyph is not drawn again";
  const auto qb = atlas.Quads(b);
  ASSERT_EQ(qa.size(), 1u);
  ASSERT_EQ(qb.size(), 1u);
  // Both layouts hold the same letter in the same face, so the second entry is there for its size
  // alone.
  EXPECT_EQ(atlas.glyphCount(), 2u);
  // 64 / 16 is 4; the tolerance leaves room for the edges of the drawn rectangles.
  EXPECT_NEAR(qb[0].rect.height / qa[0].rect.height, 4.f, 0.5f);
  // The glyph's pixels hold its coverage: solid somewhere, clear somewhere.
  const auto& img = atlas.image();
  int solid = 0, clear = 0;
  for (int y = 0; y < static_cast<int>(qb[0].rect.height); ++y)
    for (int x = 0; x < static_cast<int>(qb[0].rect.width); ++x) {
      // The uv corner is a fraction of the atlas, so multiplying by the image's width and height
      // gives the glyph's first pixel.
      const int px = static_cast<int>(qb[0].uv.x * img.width) + x, py = static_cast<int>(qb[0].uv.y * img.height) + y;
      // A pixel takes four bytes, and the one at offset 3 is alpha, which holds the coverage.
      const std::uint8_t alpha = img.rgba[(static_cast<std::size_t>(py) * img.width + px) * 4 + 3];
      solid += alpha == 255, clear += alpha == 0;
    }
  EXPECT_GT(solid, 20);
  EXPECT_GT(clear, 20);
}

TEST(TextAtlas, EmojiKeepItsColours) {
  GlyphAtlas atlas;
  TextStyle style;
  style.pixelSize = 32;
  const auto quads = atlas.Quads(LayoutText("\U0001F600", style, {}));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_TRUE(quads[0].color);
  EXPECT_NEAR(quads[0].rect.height, 32, 8);
}

class LabelTest : public ::testing::Test {
 protected:
  World world;
  Label& label = world.CreateObject("Label").AddComponent<Label>();
};

TEST_F(LabelTest, ShrinkLowersTheSizeUntilTheTextFits) {
  label.text = "Selamat datang di Korvani, kota kecil yang ramai";
  label.overflow = TextOverflow::Shrink;
  label.fontSize = 40;
  label.minFontSize = 8;
  const TextLayout& l = label.Layout({200, 60}, 1);
  EXPECT_LT(l.pixelSize, 40);
  EXPECT_LE(l.size.y, 60);
  EXPECT_GE(l.pixelSize, 8);
}

TEST_F(LabelTest, ClipDropsLinesBelowTheBoxAndScaleSetsThePixelSize) {
  label.text = "satu dua tiga empat lima enam tujuh";
  label.fontSize = 20;
  label.overflow = TextOverflow::Clip;
  const TextLayout& all = label.Layout({80, 0}, 1);
  // Line count and line height are copied out before the next Layout call: Layout returns a
  // reference, so a later call may change what it shows.
  const std::size_t lines = all.lines.size();
  ASSERT_GE(lines, 3u);
  const float oneLine = all.lineHeight;
  const TextLayout& clipped = label.Layout({80, oneLine * 2}, 1);
  EXPECT_EQ(clipped.lines.size(), 2u);
  for (auto& g : clipped.glyphs) EXPECT_LT(g.line, 2);
  // The font size of 20 times the scale of 2.5 gives 50 pixels.
  EXPECT_FLOAT_EQ(label.Layout({80, 0}, 2.5f).pixelSize, 50);
}

TEST_F(LabelTest, EllipsisEndsTheTextThatFits) {
  label.text = "Nasi goreng spesial dengan telur";
  label.fontSize = 20;
  label.wrap = false;
  label.overflow = TextOverflow::Ellipsis;
  // With wrapping off this is the width of the whole text on one line, from which the narrower
  // boxes are derived.
  const float full = label.PreferredSize().x;
  const TextLayout& l = label.Layout({full / 2, 0}, 1);
  EXPECT_LE(l.size.x, full / 2);
  EXPECT_GT(l.size.x, full / 3) << "as much of the text as fits";
  ASSERT_FALSE(l.glyphs.empty());
  // Glyphs are compared by index, so the expected one is found by laying out the ellipsis
  // character by itself.
  EXPECT_EQ(l.glyphs.back().glyph, LayoutText("\u2026", TextStyle{.pixelSize = 20}, {}).glyphs[0].glyph);
  // Wrapped, it keeps the lines the box holds and ends the last of them.
  label.wrap = true;
  // Read before the label is laid out again, for l refers to the label's earlier layout.
  const float lineHeight = l.lineHeight;
  const TextLayout& two = label.Layout({full / 3, lineHeight * 2}, 1);
  EXPECT_EQ(two.lines.size(), 2u);
  // Text that fits is left alone.
  EXPECT_EQ(label.Layout({full + 5, 0}, 1).glyphs.size(),
            LayoutText(label.text, TextStyle{.pixelSize = 20}, {}).glyphs.size());
}

TEST_F(LabelTest, AnIconLabelDrawsIconsByNameAndCodePoint) {
  label.icons = true;
  label.text = "home U+E88A";
  const TextLayout& l = label.Layout({0, 0}, 1);
  std::vector<std::uint32_t> inked;
  for (auto& g : l.glyphs) {
    EXPECT_EQ(g.face, FontFace::Icons);
    // Keeps the glyphs that draw an icon: those without an advance and the space between the two
    // names are left out.
    if (g.advance > 0 && g.glyph != Fonts::Shared().GlyphIndex(FontFace::Icons, ' ')) inked.push_back(g.glyph);
  }
  // The name "home" and the code point U+E88A mean the same icon, so the same glyph is expected
  // twice.
  EXPECT_EQ(inked, (std::vector<std::uint32_t>{IconGlyph("home"), IconGlyph("home")}));
}

}  // namespace
}  // namespace engine::text
