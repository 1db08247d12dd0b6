/*
 * Checks where elements end up on screen, first from their anchors and the canvas scale, then
 * under the layout groups, fitters and layout items that take over from the anchors. A test builds
 * a small tree with the fixture's helpers, runs a layout and compares the rectangles with numbers
 * worked out by hand. Element rectangles are in canvas units, so the test that walks through
 * several screens turns them into pixels, while the group tests start from a screen where both are
 * the same. The last test compares two layouts of one world instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/layout_groups.h"
#include "ui/ui_fixture.h"

namespace engine::ui {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: if a ends at
// x = 10 and b starts there, the second test reads 10 < 10 and fails.
bool Overlap(const graphics::UiRect& a, const graphics::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// The slack of a hundredth of a pixel absorbs the rounding that comes from multiplying canvas
// units by a scale such as 600 / 1080.
bool Inside(const graphics::UiRect& r, Vec2 screen) {
  return r.x >= -0.01f && r.y >= -0.01f && r.x + r.width <= screen.x + 0.01f && r.y + r.height <= screen.y + 0.01f;
}

class AnchorTest : public UiFixture {};

TEST_F(AnchorTest, CornersAndBarsHoldFromFourThreeToTwentyOneNine) {
  Element& topLeft = Make("Settings", canvas, {0, 0}, {0, 0}, {20, 20}, {100, 100});
  Element& bottomRight = Make("Jump", canvas, {1, 1}, {1, 1}, {-20, -20}, {160, 160});
  Element& hotbar = Make("Hotbar", canvas, {0.5f, 1}, {0.5f, 1}, {0, -20}, {700, 100});
  // Where the two anchors are apart, size is added to the span between them, so -40 leaves 20
  // units free at either end. Make puts both anchors on one point, which is why anchorMax is moved
  // to the right edge afterwards.
  Element& topBar = Make("TopBar", canvas, {0, 0}, {0.5f, 0}, {0, 0}, {-40, 80});
  topBar.anchorMax = {1, 0};
  Element& joystick = Make("Joystick", canvas, {0, 1}, {0, 1}, {40, -40}, {260, 260});

  // The narrowest of these, 1440 x 1080 and 800 x 600, are both 1440 canvas units wide. There the
  // hotbar covers 370 to 1070, the joystick ends at 300 and the jump button starts at 1260, which
  // is the tightest case for the overlap checks below.
  const Vec2 screens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}, {1280, 720}, {3200, 1440}, {800, 600}};
  for (Vec2 screen : screens) {
    ui.SetScreenSize(screen);
    ui.Layout();
    const float s = screen.y / 1080;  // heights kept: the scale follows the height
    EXPECT_FLOAT_EQ(canvas.scale(), s) << screen.x;
    const auto tl = PixelRect(topLeft), br = PixelRect(bottomRight), bar = PixelRect(hotbar);
    const auto top = PixelRect(topBar), stick = PixelRect(joystick);
    EXPECT_NEAR(tl.x, 20 * s, 0.01f);
    EXPECT_NEAR(br.x + br.width, screen.x - 20 * s, 0.01f);
    EXPECT_NEAR(br.y + br.height, screen.y - 20 * s, 0.01f);
    EXPECT_NEAR(bar.x + bar.width / 2, screen.x / 2, 0.01f);
    EXPECT_NEAR(top.width, screen.x - 40 * s, 0.01f);
    EXPECT_NEAR(top.x, 20 * s, 0.01f);
    for (auto r : {tl, br, bar, top, stick}) EXPECT_TRUE(Inside(r, screen)) << screen.x;
    EXPECT_FALSE(Overlap(bar, br)) << screen.x;
    EXPECT_FALSE(Overlap(bar, stick)) << screen.x;
  }
}

TEST_F(AnchorTest, MatchingTheWidthScalesByTheWidth) {
  canvas.matchHeight = 0;
  ui.SetScreenSize({960, 1080});
  ui.Layout();
  EXPECT_FLOAT_EQ(canvas.scale(), 0.5f);
  // The width ratio is 3840 / 1920 = 2 and the height ratio is 1, so the blend is 2^0.5 * 1^0.5 =
  // sqrt(2); a plain average would give 1.5.
  canvas.matchHeight = 0.5f;
  ui.SetScreenSize({3840, 1080});  // twice as wide, as tall: halfway in log space
  ui.Layout();
  EXPECT_NEAR(canvas.scale(), std::sqrt(2.f), 1e-5f);
}

TEST_F(AnchorTest, PivotAndStretchPlaceInTheParent) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    graphics::UiRect expected;  // in a 400 x 200 parent at (100, 50)
  };
  // The fourth case stretches over the parent: 400 - 20 = 380 wide, centred on x = 300, so it
  // starts at 300 - 190 = 110. The fifth stretches in x only, and its top lies 5 below the
  // parent's middle: 50 + 100 + 5 = 155.
  const Case cases[] = {
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 70, 30, 40}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
      {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}, {450, 200, 50, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 155, 400, 30}},
  };
  for (const Case& c : cases) {
    // PlaceIn works from the element's own fields and the rectangle it is given, so the element
    // needs no world or canvas here.
    Element e;
    e.anchorMin = c.anchorMin, e.anchorMax = c.anchorMax, e.pivot = c.pivot, e.position = c.position, e.size = c.size;
    e.PlaceIn({100, 50, 400, 200});
    EXPECT_FLOAT_EQ(e.rect().x, c.expected.x);
    EXPECT_FLOAT_EQ(e.rect().y, c.expected.y);
    EXPECT_FLOAT_EQ(e.rect().width, c.expected.width);
    EXPECT_FLOAT_EQ(e.rect().height, c.expected.height);
  }
}

class LayoutGroupTest : public UiFixture {
 protected:
  // One weight is used for both axes, so the helper serves rows and columns alike. The 10 x 10 box
  // is a starting size that the group under test has to replace.
  Element& Item(Element& parent, const std::string& name, Vec2 preferred, float flexible = -1) {
    Element& e = Box(name, parent, {0, 0}, {10, 10});
    auto& item = e.object().AddComponent<LayoutItem>();
    item.preferredSize = preferred;
    item.flexibleSize = {flexible, flexible};
    return e;
  }
  // At this size the canvas scale is 1.
  void SetUp() override { ui.SetScreenSize({1920, 1080}); }
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndAlignment) {
  Element& list = Box("List", canvas, {100, 100}, {300, 500});
  auto& v = list.object().AddComponent<VerticalLayout>();
  v.padding = {10, 20, 10, 20};
  v.spacing = 5;
  v.fitChildHeight = true;
  v.stretchChildWidth = true;
  Element& a = Item(list, "A", {-1, 40});
  Element& b = Item(list, "B", {-1, 60});
  Element& hidden = Item(list, "Hidden", {-1, 60});
  hidden.object().SetActive(false);
  Element& c = Item(list, "C", {-1, 30});
  ui.Layout();
  // The tops add up as 100 + 20 = 120, 120 + 40 + 5 = 165 and 165 + 60 + 5 = 230. The hidden item
  // must take neither its height nor a gap, or C would land at 295.
  EXPECT_FLOAT_EQ(a.rect().y, 120);
  EXPECT_FLOAT_EQ(b.rect().y, 165);
  EXPECT_FLOAT_EQ(c.rect().y, 230);
  EXPECT_FLOAT_EQ(c.rect().height, 30);
  for (Element* e : {&a, &b, &c}) {
    EXPECT_FLOAT_EQ(e->rect().x, 110);
    EXPECT_FLOAT_EQ(e->rect().width, 280);
  }
  // Fitted to its content: padding, three children and two gaps.
  auto& fit = list.object().AddComponent<SizeFitter>();
  fit.fitHeight = true;
  ui.Layout();
  EXPECT_FLOAT_EQ(list.rect().height, 20 + 40 + 5 + 60 + 5 + 30 + 20);
  // Bottom alignment of an unfitted column moves everything down by the spare room.
  list.object().GetComponent<SizeFitter>()->SetEnabled(false);
  // With the fitter off, the list is expected back at its authored height of 500, so fitting must
  // not lose that value. The children and gaps take 140 of the 460 units inside the padding, and
  // the other 320 go above A.
  v.align = ChildAlignment::BottomLeft;
  ui.Layout();
  EXPECT_FLOAT_EQ(c.rect().y + c.rect().height, 100 + 500 - 20);
}

TEST_F(LayoutGroupTest, HorizontalSharesSpareRoomByFlexibleWeight) {
  Element& row = Box("Row", canvas, {0, 0}, {400, 100});
  auto& h = row.object().AddComponent<HorizontalLayout>();
  h.spacing = 10;
  h.fitChildWidth = h.stretchChildWidth = true;
  Element& a = Item(row, "A", {50, 20}, 1);
  Element& b = Item(row, "B", {50, 20}, 3);
  Element& fixed = Item(row, "Fixed", {80, 20}, 0);
  ui.Layout();
  // 400 - 180 - 20 = 200 spare: a quarter to A, three to B, none to Fixed.
  EXPECT_FLOAT_EQ(a.rect().width, 100);
  EXPECT_FLOAT_EQ(b.rect().width, 200);
  EXPECT_FLOAT_EQ(fixed.rect().width, 80);
  // A and its gap take 100 + 10, B and its gap 200 + 10.
  EXPECT_FLOAT_EQ(fixed.rect().x, 320);
}

TEST_F(LayoutGroupTest, GridFillsRowsAndFitsColumnsToTheWidth) {
  Element& grid = Box("Grid", canvas, {0, 0}, {350, 100});
  auto& g = grid.object().AddComponent<GridLayout>();
  g.cellSize = {100, 50};
  g.spacing = {10, 10};
  std::vector<Element*> cells;
  cells.reserve(5);
  for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell" + std::to_string(i), grid, {0, 0}, {1, 1}));
  auto& fit = grid.object().AddComponent<SizeFitter>();
  fit.fitHeight = true;
  ui.Layout();
  ui.Layout();  // a fitted grid takes its column count from the width it had
  // Three columns need 3 * 100 + 2 * 10 = 320 of the 350 units; a fourth would need 430.
  EXPECT_EQ(g.ColumnsFor(350), 3);
  // Index 3 is the first cell of the second row, one cell and one gap down: 50 + 10 = 60.
  EXPECT_FLOAT_EQ(cells[3]->rect().x, 0);
  EXPECT_FLOAT_EQ(cells[3]->rect().y, 60);
  EXPECT_FLOAT_EQ(cells[2]->rect().x, 220);
  EXPECT_FLOAT_EQ(grid.rect().height, 110);
}

// A cell size of zero would make the column count a division by zero, and a design size of zero
// would do the same to the scale. The count is expected to stay at one or more and the scale to
// fall back to 1. The huge label goes through Draw only to show that shrinking it comes to an end.
TEST_F(LayoutGroupTest, OddValuesFromContentLayOutWithoutFault) {
  Element& grid = Box("Grid", canvas, {0, 0}, {0, 0});
  auto& g = grid.object().AddComponent<GridLayout>();
  g.cellSize = {0, 0};
  Box("Cell", grid, {0, 0}, {1, 1});
  Element& e = Make("Huge", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false);
  auto& label = e.object().AddComponent<text::Label>();
  label.text = "x";
  label.fontSize = 1e7f;
  label.overflow = text::TextOverflow::Shrink;
  label.minFontSize = -3;
  canvas.designSize = {0, 0};
  ui.Update({});
  graphics::UiDrawList list;
  ui.Draw(list);
  EXPECT_FLOAT_EQ(canvas.scale(), 1);
  EXPECT_EQ(g.ColumnsFor(100), 1);
}

TEST_F(LayoutGroupTest, FitterSizesALabelToItsText) {
  Element& e = Make("Caption", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, false);
  auto& label = e.object().AddComponent<text::Label>();
  label.text = "Toko Pak Budi";
  label.fontSize = 30;
  auto& fit = e.object().AddComponent<SizeFitter>();
  fit.fitWidth = fit.fitHeight = true;
  ui.Layout();
  const float width = e.rect().width;
  EXPECT_GT(width, 100);
  EXPECT_NEAR(e.rect().height, label.Layout({0, 0}, 1).lineHeight, 0.5f);
  // The text is a plain field and nothing announces the change, so the next layout has to notice
  // it by itself.
  label.text += " dan Anak";
  ui.Layout();
  EXPECT_GT(e.rect().width, width);
}

// The layout remembers which of its components each object has. After every kind of change to
// them, a frame's layout must place every element exactly where a layout that remembers
// nothing places it.
TEST_F(LayoutGroupTest, ARememberedLayoutMatchesAFreshOneAfterEveryChange) {
  Element& panel = Make("Panel", canvas, {0, 0}, {0, 0}, {10, 10}, {600, 400}, false);
  // Held by pointer, like b, because later changes destroy and replace what they point to.
  auto* column = &panel.object().AddComponent<VerticalLayout>();
  column->fitChildWidth = column->fitChildHeight = true;
  column->spacing = 5;
  Element& a = Make("A", panel, {0, 0}, {0, 0}, {0, 0}, {50, 20}, false);
  auto& caption = a.object().AddComponent<text::Label>();
  caption.text = "Warung Bu Sari", caption.fontSize = 24;
  Element* b = &Make("B", panel, {0, 0}, {0, 0}, {0, 0}, {80, 30});
  b->object().AddComponent<LayoutItem>().preferredSize = {120, 40};
  Element& c = Make("C", panel, {1, 1}, {1, 1}, {-5, -5}, {70, 70});
  Element& inner = Make("Inner", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
  inner.object().AddComponent<text::Label>().text = "Rp 5.000";

  // Tuples compare by path first, so sorting removes any dependence on the order in which the
  // world lists its elements. The floats are compared exactly, without a tolerance.
  const auto rects = [&] {
    std::vector<std::tuple<std::string, float, float, float, float>> out;
    for (Element* e : world.FindComponents<Element>())
      out.emplace_back(e->object().Path(), e->rect().x, e->rect().y, e->rect().width, e->rect().height);
    std::sort(out.begin(), out.end());
    return out;
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes build on one another and their order matters: column may be used only until the
  // swap destroys it, and B has to lose its layout item before the whole object goes.
  const std::vector<Change> changes = {
      {"a label's text", [&] { caption.text += " dan Anak"; }},
      {"a layout item added",
       [&] {
         c.object().AddComponent<LayoutItem>().preferredSize = {90, 25};
       }},
      {"a fitter added", [&] { inner.object().AddComponent<SizeFitter>().fitWidth = true; }},
      {"the group disabled", [&] { column->SetEnabled(false); }},
      {"the group enabled", [&] { column->SetEnabled(true); }},
      {"a layout item destroyed", [&] { world.Destroy(*b->object().GetComponent<LayoutItem>()); }},
      {"the column swapped for a row",
       [&] {
         world.Destroy(*column);
         auto& row = panel.object().AddComponent<HorizontalLayout>();
         row.fitChildWidth = row.fitChildHeight = true;
       }},
      {"an element's object destroyed and another made",
       [&] {
         world.Destroy(b->object());
         // Lets the destruction of the old object finish before B2 joins the same panel.
         world.Step(1.0f / 60);
         b = &Make("B2", panel, {0, 0}, {0, 0}, {0, 0}, {45, 45}, false);
         b->object().AddComponent<VerticalLayout>();
         Make("B2 Child", *b, {0, 0}, {0, 0}, {0, 0}, {15, 15});
       }},
      {"an element deactivated", [&] { a.object().SetActive(false); }},
      {"the label's element destroyed", [&] { world.Destroy(inner); }},
      {"the screen resized",
       [&] {
         // The panel keeps its size and its place in the top left corner, so the difference has to
         // show in the canvas's own element.
         ui.SetScreenSize({2520, 1080});
       }},
  };
  world.Step(1.0f / 60);
  for (const Change& change : changes) {
    const auto before = rects();
    change.make();
    world.Step(1.0f / 60);  // destruction at the end of one frame, the layout at the next's start
    world.Step(1.0f / 60);
    // Copied now, because the fresh system below writes its results into the same elements.
    const auto remembered = rects();
    EXPECT_NE(remembered, before) << change.what << " changed nothing";
    // A new system for each change has nothing remembered. It has to be told the screen size, or
    // it would lay out for a different one.
    UiSystem fresh(world);
    fresh.SetScreenSize(ui.screenSize());
    fresh.Layout();
    EXPECT_EQ(rects(), remembered) << change.what;
  }
}

}  // namespace
}  // namespace engine::ui
