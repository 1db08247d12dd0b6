/*
 * Builds small element trees, turns them into draw lists and checks the batches, vertices and
 * rasterised pixels. The DrawTest fixture sets a 960 x 540 screen, where the canvas scale is 0.5,
 * so an expected pixel distance on that canvas is half the canvas units in the set-up. Its Draw
 * helper updates the interface and then draws it, which lets a test change a component and draw
 * again. A world canvas goes through DrawWorld instead, and the sprite content check needs no
 * interface at all.
 */
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/sprite.h"
#include "support/ui_raster.h"
#include "ui/ui_fixture.h"

namespace engine::ui {
namespace {

class DrawTest : public UiFixture {
 protected:
  void SetUp() override { ui.SetScreenSize({960, 540}); }  // half the reference: scale 0.5
  // Update has to come first: it places the elements that are then drawn. A batch refers to the
  // atlas image by address, so the list is of use only while ui lives.
  graphics::UiDrawList Draw() {
    ui.Update({});
    graphics::UiDrawList list;
    ui.Draw(list);
    return list;
  }
  // The returned reference lets a test change the label before the next Draw. The size is in
  // canvas units: 40 comes out at 20 pixels here.
  text::Label& AddLabel(Element& e, const std::string& s) {
    auto& l = e.object().AddComponent<text::Label>();
    l.text = s;
    l.fontSize = 40;
    return l;
  }
};

TEST_F(DrawTest, PanelsAndLetteringShareOneBatchInDrawingOrder) {
  Box("Panel", canvas, {0, 0}, {400, 400});
  Box("Inner", canvas, {20, 20}, {100, 100});
  // Made without Box, the caption has no panel of its own, so only its glyphs add to the index
  // count below.
  Element& caption = Make("Caption", canvas, {0, 0}, {0, 0}, {20, 200}, {300, 60}, false);
  AddLabel(caption, "Toko");
  Element& price = Make("Price", canvas, {0, 0}, {0, 0}, {20, 260}, {300, 60}, false);
  AddLabel(price, "Rp 5.000");
  Box("Badge", canvas, {300, 20}, {50, 50});
  const auto list = Draw();
  // Panels and lettering share one draw: plain vertices take no texture coordinates.
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].image, &ui.atlas().image());
  // Each quad takes six indices: 12 + 66 + 6 = 84. The space in "Rp 5.000" has no ink and makes no
  // quad.
  EXPECT_EQ(list.batches[0].indexCount, 12u + 6u * 11 + 6u) << "two panels, 4 + 7 inked glyphs, the badge";
  EXPECT_EQ(list.vertices[0].uv, graphics::kPlain);
  EXPECT_GE(list.vertices[8].uv.x, 0) << "the first glyph";
  EXPECT_EQ(list.vertices.back().uv, graphics::kPlain) << "the badge, drawn last";
  // In window pixels: the panel is 400 canvas units, 200 pixels.
  EXPECT_FLOAT_EQ(list.vertices[1].position.x, 200);
}

TEST_F(DrawTest, AClippedListGetsItsOwnBatchWithItsRectangle) {
  Element& view = Box("View", canvas, {100, 100}, {200, 200});
  auto& scroll = view.object().AddComponent<ScrollList>();
  Element& content = Box("Content", view, {0, 0}, {200, 800});
  scroll.content = &content;
  // Comes after the list, to show that the clip ends with it.
  Box("After", canvas, {0, 0}, {10, 10});
  const auto list = Draw();
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_FALSE(list.batches[0].clipped);
  EXPECT_TRUE(list.batches[1].clipped);
  // At scale 0.5 the view covers pixels 50 to 150 each way, while the content reaches down to 450.
  // Pixel (100, 200) is therefore inside the content but below the clip.
  EXPECT_FLOAT_EQ(list.batches[1].clip.x, 50);
  EXPECT_FLOAT_EQ(list.batches[1].clip.height, 100);
  EXPECT_FALSE(list.batches[2].clipped);
  const auto r = testsupport::Rasterise(list, 960, 540);
  EXPECT_GT(r.At(100, 100).a, 0.9f);
  EXPECT_LT(r.At(100, 200).a, 0.01f) << "the content below the view is clipped";
}

TEST_F(DrawTest, FillsRoundedCornersShadowsAndGroupAlphaShowInThePixels) {
  struct Case {
    const char* what;
    void (*set)(Image&, SceneObject&);
    std::vector<std::pair<Vec2, bool>> painted;  // fractions of the 100-pixel square
  };
  // At half scale the corner radius of 60 is 30 pixels: the sample at (2, 2) in the square is
  // about 40 from the arc's centre at (30, 30), hence unpainted. A radial quarter starts at the
  // top and goes clockwise into the upper right; fillFromEnd turns it the other way.
  const Case cases[] = {
      {"plain", [](Image&, SceneObject&) {}, {{{0.02f, 0.02f}, true}, {{0.5f, 0.5f}, true}}},
      {"rounded",
       [](Image& i, SceneObject&) { i.cornerRadius = 60; },
       {{{0.02f, 0.02f}, false}, {{0.5f, 0.02f}, true}}},
      {"horizontal",
       [](Image& i, SceneObject&) { i.fill = FillMethod::Horizontal, i.fillAmount = 0.3f; },
       {{{0.2f, 0.5f}, true}, {{0.4f, 0.5f}, false}}},
      {"vertical",
       [](Image& i, SceneObject&) { i.fill = FillMethod::Vertical, i.fillAmount = 0.3f; },
       {{{0.5f, 0.9f}, true}, {{0.5f, 0.5f}, false}}},
      {"radial quarter",
       [](Image& i, SceneObject&) { i.fill = FillMethod::Radial, i.fillAmount = 0.25f; },
       {{{0.75f, 0.25f}, true}, {{0.25f, 0.25f}, false}, {{0.75f, 0.75f}, false}}},
      {"radial anticlockwise",
       [](Image& i, SceneObject&) { i.fill = FillMethod::Radial, i.fillAmount = 0.25f, i.fillFromEnd = true; },
       {{{0.25f, 0.25f}, true}, {{0.75f, 0.25f}, false}}},
      {"shadow",
       [](Image& i, SceneObject&) {
         // The offset comes to 20 pixels, so the shadow spans 120 to 220: the sample at (210, 210)
         // hits it, the one at (210, 110) passes above.
         i.shadowColor = {0, 0, 0, 1}, i.shadowOffset = {40, 40};
       },
       {{{1.1f, 1.1f}, true}, {{1.1f, 0.1f}, false}}},
      {"faded out", [](Image&, SceneObject& o) { o.AddComponent<CanvasGroup>().alpha = 0; }, {{{0.5f, 0.5f}, false}}},
  };
  for (const Case& c : cases) {
    Element& e = Box(c.what, canvas, {200, 200}, {200, 200});  // 100 pixels square at (100, 100)
    Image& img = *e.GetComponent<Image>();
    c.set(img, e.object());
    const auto r = testsupport::Rasterise(Draw(), 960, 540);
    for (auto [at, painted] : c.painted) {
      const int x = static_cast<int>(100 + at.x * 100), y = static_cast<int>(100 + at.y * 100);
      EXPECT_EQ(r.At(x, y).a > 0.5f, painted) << c.what << " at " << at.x << ", " << at.y;
    }
    // The cases all use the same place, so a finished one must be hidden or it would show up in
    // the next.
    e.object().SetActive(false);
  }
}

TEST_F(DrawTest, TextIsDrawnInItsColourAtTheScaledSize) {
  Element& e = Make("Hello", canvas, {0, 0}, {0, 0}, {0, 0}, {800, 200}, false);
  auto& l = AddLabel(e, "\u2588\u2588");  // full blocks: solid ink
  l.color = {1, 0, 0, 1};
  l.fontSize = 80;
  const auto list = Draw();
  EXPECT_EQ(l.Layout(e.rectSize(), canvas.scale()).pixelSize, 40) << "80 units at half scale";
  const auto r = testsupport::Rasterise(list, 960, 540);
  // The 400 x 100 pixels searched are the label's 800 x 200 rectangle at half scale.
  int red = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x) red += r.At(x, y).a > 0.9f && r.At(x, y).r > 0.9f && r.At(x, y).g < 0.1f;
  EXPECT_GT(red, 200);
  // A shadow shows beside the text, under it, in its own colour.
  l.shadowColor = {0, 0, 1, 1};
  l.shadowOffset = {20, 20};
  const auto shadowed = testsupport::Rasterise(Draw(), 960, 540);
  int blue = 0, stillRed = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 420; ++x) {
      const Color c = shadowed.At(x, y);
      blue += c.b > 0.9f && c.r < 0.1f;
      stillRed += c.r > 0.9f && c.b < 0.1f;
    }
  EXPECT_GT(blue, 50);
  // A shadow drawn over the letters would turn some red pixels blue and lower this count.
  EXPECT_EQ(stillRed, red) << "the text covers its shadow";
}

TEST_F(DrawTest, AWorldCanvasMapsItsPixelsIntoTheWorldAndTakesThePointer) {
  SceneObject& o = world.CreateObject("Sign");
  o.transform().SetPosition({0, 2, 5});
  Element& root = o.AddComponent<Element>();
  root.size = {200, 100};
  Canvas& sign = o.AddComponent<Canvas>();
  sign.mode = CanvasMode::World;
  // At 100 units a metre the sign is 2 x 1 metres, centred on (0, 2, 5): x runs from -1 to 1, and
  // y from 2.5 at the top down to 1.5.
  sign.unitsPerMetre = 100;
  Element& half = Box("Right", sign, {100, 0}, {100, 100});
  ui.Update({});
  const auto draws = ui.DrawWorld();
  ASSERT_EQ(draws.size(), 1u);
  auto at = [&](Vec2 p) { return Vec3(draws[0].pixelsToWorld * Vec4(p, 0, 1)); };
  const Vec3 topLeft = at({0, 0}), bottomRight = at({200, 100});
  EXPECT_NEAR(topLeft.x, -1, 1e-5f);
  EXPECT_NEAR(topLeft.y, 2.5f, 1e-5f);
  EXPECT_NEAR(bottomRight.x, 1, 1e-5f);
  EXPECT_NEAR(bottomRight.y, 1.5f, 1e-5f);
  EXPECT_NEAR(bottomRight.z, 5, 1e-5f);
  EXPECT_EQ(draws[0].drawList.batches.size(), 1u);

  // A camera at the origin looking along the sign's axis: where the right half projects,
  // the pointer finds it.
  const Mat4 vp = glm::perspective(glm::radians(60.f), 960.f / 540.f, 0.1f, 100.f) *
                  glm::lookAt(Vec3(0, 2, 0), Vec3(0, 2, 5), Vec3(0, 1, 0));
  ui.SetCamera(vp);
  const Vec4 clip = vp * Vec4(at({150, 50}), 1);
  const Vec2 ndc = Vec2(clip) / clip.w;
  // Normalised coordinates have y up and window pixels have y down, so y is flipped. The aimed
  // point is at the eye's height, which gives ndc.y 0 and pixel row 270.
  const Vec2 pixel{(ndc.x + 1) / 2 * 960, (1 - ndc.y) / 2 * 540};
  EXPECT_EQ(ui.Hit(pixel), &half);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A sprite's glyph replaces the panel: as large as the rectangle's shorter side, centred in it,
// in the sprite's colour times the image's; an emoji keeps its own colours.
TEST_F(DrawTest, ASpriteIsItsGlyphFittedAndCentredInTheImage) {
  Sprite star;
  star.icon = "star";
  star.color = {1, 0.8f, 0, 1};
  Element& wide = Box("Wide", canvas, {100, 100}, {400, 200});
  Image& image = *wide.object().GetComponent<Image>();
  image.color = {1, 1, 1, 0.5f};
  image.sprite = &star;
  auto list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].image, &ui.atlas().image());
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const auto& v : list.vertices) {
    left = std::min(left, v.position.x), right = std::max(right, v.position.x);
    top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    // Sprite colour times image colour, channel by channel: the alpha is 1 * 0.5 = 0.5.
    EXPECT_EQ(v.color, (Color{1, 0.8f, 0, 0.5f}));
  }
  // In pixels at scale 0.5 the rectangle is 200 x 100 from (50, 50): the glyph stays within the
  // centred 100 x 100 square and fills most of it.
  EXPECT_GE(left, 100 - 1);
  EXPECT_LE(right, 200 + 1);
  EXPECT_GE(top, 50 - 1);
  EXPECT_LE(bottom, 150 + 1);
  EXPECT_NEAR((left + right) / 2, 150, 3);
  EXPECT_GT(right - left, 60);

  Sprite banana;
  banana.emoji = "🍌";
  image.sprite = &banana;
  list = Draw();
  ASSERT_FALSE(list.vertices.empty());
  EXPECT_EQ(list.vertices[0].color, (Color{1, 1, 1, 0.5f}));
  image.sprite = nullptr;  // the panel again
  list = Draw();
  // A plain panel needs no texture, and with no glyph to share its batch the image is null.
  EXPECT_EQ(list.batches[0].image, nullptr);
}

TEST(SpriteContent, AnIconTheFontLacksOrNothingToShowIsAFault) {
  Diagnostics d;
  Sprite none, unknown, fine;
  unknown.icon = "no_such_icon_here";
  fine.icon = "star";
  const DataNode fields = DataNode::Map();
  none.CheckContent(fields, d);
  unknown.CheckContent(fields, d);
  EXPECT_EQ(d.Lines().size(), 2u) << d.Text();
  fine.CheckContent(fields, d);
  // The diagnostics add up over the calls, so a count still at 2 means that the good sprite
  // reported nothing.
  EXPECT_EQ(d.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine::ui
