/*
 * Measures and places the children of linear and grid groups. PreferredSize works upwards, asking
 * groups for the total of their children and labels for their text; PlaceChildren works downwards,
 * dividing a rectangle already set on the parent and writing each child's with SetRect. So the
 * parent must be placed before its children. Both share a PartsCache, which saves looking
 * components up again while an object's component version stands.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/scroll_list.h"

namespace engine::ui::layout {

namespace {

std::vector<Element*> LaidOutChildren(const Element& parent, PartsCache& parts) {
  std::vector<Element*> out;
  for (Transform* t : parent.transform().children()) {
    if (!t->object().activeInHierarchy()) continue;
    const Parts& p = parts.Of(t->object());
    if (p.element && !(p.item && p.item->excluded)) out.push_back(p.element);
  }
  return out;
}

// Turns the enum's position into fractions of the spare space: 5 is column 2, row 1, so {1, 0.5}.
Vec2 AlignmentFactor(ChildAlignment a) {
  const int i = static_cast<int>(a), column = i % 3, row = i / 3;  // three to a row
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

// A child without a LayoutItem, or with a negative flexible size, gets weight 1; 0 opts out of
// sharing.
float Flexible(Element& e, int axis, PartsCache& parts) {
  const LayoutItem* item = parts.Of(e.object()).item;
  return item && item->flexibleSize[axis] >= 0 ? item->flexibleSize[axis] : 1;
}

Vec2 LinearPreferred(const LinearLayout& g, const Element& self, PartsCache& parts) {
  const int main = g.vertical() ? 1 : 0, cross = 1 - main;
  Vec2 out{g.padding.x + g.padding.z, g.padding.y + g.padding.w};
  const auto children = LaidOutChildren(self, parts);
  // Sizes add up along the main axis while the largest counts across: children 80x30 and 100x50 in
  // a row with spacing 20 need 200x50 plus padding.
  float along = 0, across = 0;
  for (Element* c : children) {
    const Vec2 p = PreferredSize(*c, 0, parts);
    along += p[main];
    across = std::max(across, p[cross]);
  }
  if (!children.empty()) along += g.spacing * static_cast<float>(children.size() - 1);
  out[main] += along;
  out[cross] += across;
  return out;
}

Vec2 GridPreferred(const GridLayout& g, const Element& self, PartsCache& parts) {
  const auto n = static_cast<int>(LaidOutChildren(self, parts).size());
  // Automatic columns are counted from the element's current width, so the answer is only as fresh
  // as its last placement.
  const int columns = g.columns > 0 ? g.columns : std::max(1, g.ColumnsFor(self.rect().width));
  const int used = std::min(columns, std::max(n, 1));
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
  const int rows = (n + columns - 1) / columns;
  return {g.padding.x + g.padding.z + used * g.cellSize.x + std::max(0, used - 1) * g.spacing.x,
          g.padding.y + g.padding.w + rows * g.cellSize.y + std::max(0, rows - 1) * g.spacing.y};
}

void PlaceLinear(const LinearLayout& g, Element& self, PartsCache& parts) {
  const int main = g.vertical() ? 1 : 0, cross = 1 - main;
  const auto children = LaidOutChildren(self, parts);
  const auto& r = self.rect();
  const Vec2 origin{r.x + g.padding.x, r.y + g.padding.y};
  const Vec2 inner{r.width - g.padding.x - g.padding.z, r.height - g.padding.y - g.padding.w};
  const bool control[2] = {g.fitChildWidth, g.fitChildHeight};
  const bool expand[2] = {g.stretchChildWidth, g.stretchChildHeight};

  std::vector<Vec2> sizes;
  float along = 0, flexible = 0;
  for (Element* c : children) {
    Vec2 s = c->rectSize();
    if (control[0] || control[1]) {
      const Vec2 p = PreferredSize(*c, control[cross] && expand[cross] ? inner[cross] : 0, parts);
      for (int a = 0; a < 2; ++a)
        if (control[a]) s[a] = p[a];
    }
    if (expand[cross]) s[cross] = inner[cross];
    sizes.push_back(s);
    along += s[main];
    if (expand[main]) flexible += Flexible(*c, main, parts);
  }
  if (!children.empty()) along += g.spacing * static_cast<float>(children.size() - 1);
  const float spare = inner[main] - along;
  // Spare space is shared by weight: with 100 spare, children 80 and 100 of weights 1 and 3 become
  // 105 and 175. Children are not shrunk when space runs short.
  if (expand[main] && spare > 0 && flexible > 0)
    for (std::size_t i = 0; i < children.size(); ++i)
      sizes[i][main] += spare * Flexible(*children[i], main, parts) / flexible;
  const Vec2 align = AlignmentFactor(g.align);
  // Stretched children use up the spare space, so placing starts at the padding edge; otherwise
  // alignment shifts the row, and an overflowing one still starts at that edge.
  float pen = origin[main] + (expand[main] && flexible > 0 ? 0 : std::max(0.f, spare) * align[main]);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vec2 at;
    at[main] = pen;
    at[cross] = origin[cross] + (inner[cross] - sizes[i][cross]) * align[cross];
    children[i]->SetRect({at.x, at.y, sizes[i].x, sizes[i].y});
    pen += sizes[i][main] + g.spacing;
  }
}

void PlaceGrid(const GridLayout& g, Element& self, PartsCache& parts) {
  const auto children = LaidOutChildren(self, parts);
  const auto& r = self.rect();
  const int columns = std::max(1, g.columns > 0 ? g.columns : g.ColumnsFor(r.width));
  const Vec2 used = GridPreferred(g, self, parts) - Vec2{g.padding.x + g.padding.z, g.padding.y + g.padding.w};
  const Vec2 inner{r.width - g.padding.x - g.padding.z, r.height - g.padding.y - g.padding.w};
  // Clamped at 0 so a grid larger than its parent starts at the padding edge instead of moving out
  // past it.
  const Vec2 start =
      Vec2{r.x + g.padding.x, r.y + g.padding.y} + glm::max(inner - used, Vec2(0)) * AlignmentFactor(g.align);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int n = static_cast<int>(i), column = n % columns, line = n / columns;
    const auto col = static_cast<float>(column), row = static_cast<float>(line);
    children[i]->SetRect({start.x + col * (g.cellSize.x + g.spacing.x), start.y + row * (g.cellSize.y + g.spacing.y),
                          g.cellSize.x, g.cellSize.y});
  }
}

}  // namespace

const Parts& PartsCache::Of(const SceneObject& o) {
  Entry& e = entries_[&o];
  // An entry is good only for the component version it was read at; found tells a filled entry
  // from one just created by the lookup.
  if (e.found && e.version == o.componentsVersion()) return e.parts;
  e.parts = {o.GetComponent<Element>(),    o.GetComponent<LayoutItem>(),  o.GetComponent<LinearLayout>(),
             o.GetComponent<GridLayout>(), o.GetComponent<text::Label>(), o.GetComponent<SizeFitter>(),
             o.GetComponent<ScrollList>(), o.GetComponent<Canvas>()};
  e.version = o.componentsVersion(), e.found = true;
  return e.parts;
}

Vec2 PreferredSize(Element& e, float width) {
  PartsCache parts;
  return PreferredSize(e, width, parts);
}

Vec2 PreferredSize(Element& e, float width, PartsCache& parts) {
  const Parts& p = parts.Of(e.object());
  Vec2 out = e.rectSize();
  bool known = false;
  if (auto* g = p.linear; g && g->enabled()) out = LinearPreferred(*g, e, parts), known = true;
  else if (auto* grid = p.grid; grid && grid->enabled()) out = GridPreferred(*grid, e, parts), known = true;
  else if (auto* label = p.label; label && label->enabled()) out = label->PreferredSize(width), known = true;
  if (!known) out = e.size;  // an element's own size when nothing inside has a say
  // Applied last and per axis, so preferredSize {200, -1} fixes the width and leaves the measured
  // height.
  if (const LayoutItem* item = p.item)
    for (int a = 0; a < 2; ++a)
      if (item->preferredSize[a] >= 0) out[a] = item->preferredSize[a];
  return out;
}

bool PlaceChildren(Element& e, PartsCache& parts) {
  const Parts& p = parts.Of(e.object());
  if (auto* g = p.linear; g && g->enabled()) return PlaceLinear(*g, e, parts), true;
  if (auto* grid = p.grid; grid && grid->enabled()) return PlaceGrid(*grid, e, parts), true;
  return false;
}

}  // namespace engine::ui::layout

namespace engine::ui {
int GridLayout::ColumnsFor(float width) const {
  const float inner = width - padding.x - padding.z, step = cellSize.x + spacing.x;
  // Written as negated tests so that NaN also gives 1.
  if (!(step > 0) || !(inner > 0)) return 1;
  // The last column needs no spacing after it, hence the added one: inner 320, cells 100 and
  // spacing 10 give 330 / 110 = 3. Clamping before the cast keeps the value in int range.
  return static_cast<int>(std::clamp(std::floor((inner + spacing.x) / step), 1.f, 10000.f));
}
}  // namespace engine::ui
