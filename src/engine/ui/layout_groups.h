#pragma once
// Layout groups place the Element children of their object, overriding the children's own
// anchors; a SizeFitter sizes its element to what its content prefers. Preferred sizes come
// from a LayoutItem when there is one, else a group's children, else a label's text, else
// the element's own size.

#include <cstdint>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine::text {
class Label;
}

namespace engine::ui {

class Element;

KORVANI_ENUM(ChildAlignment, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
             BottomCenter, BottomRight)

// A row (Horizontal) or a column (Vertical) of children, in the order of the tree.
class LinearLayout : public Component {
 public:
  Vec4 padding{0};  // left, top, right, bottom; canvas units
  float spacing = 0;
  ChildAlignment align = ChildAlignment::TopLeft;
  bool fitChildWidth = false;  // sets each child's width to what it prefers
  bool fitChildHeight = false;
  bool stretchChildWidth = false;  // shares out spare room along the row / fills across it
  bool stretchChildHeight = false;
  KORVANI_TYPE(LinearLayout, Component, padding, spacing, align, fitChildWidth, fitChildHeight, stretchChildWidth,
               stretchChildHeight)

  virtual bool vertical() const = 0;
};

class HorizontalLayout : public LinearLayout {
 public:
  KORVANI_TYPE(HorizontalLayout, LinearLayout)
  bool vertical() const override { return false; }
};

class VerticalLayout : public LinearLayout {
 public:
  KORVANI_TYPE(VerticalLayout, LinearLayout)
  bool vertical() const override { return true; }
};

// Cells of one size, filled row by row; columns 0 fits as many as the width takes.
class GridLayout : public Component {
 public:
  Vec4 padding{0};
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;
  ChildAlignment align = ChildAlignment::TopLeft;
  KORVANI_TYPE(GridLayout, Component, padding, cellSize, spacing, columns, align)

  int ColumnsFor(float width) const;
};

// Overrides what its element reports to a layout; a negative value leaves that one alone.
class LayoutItem : public Component {
 public:
  Vec2 preferredSize{-1};
  Vec2 flexibleSize{-1};  // shares of spare room; 0 takes none
  bool excluded = false;
  KORVANI_TYPE(LayoutItem, Component, preferredSize, flexibleSize, excluded)
};

// Sizes its element to its preferred width, height or both, about the pivot.
class SizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  KORVANI_TYPE(SizeFitter, Component, fitWidth, fitHeight)
};

class Canvas;
class ScrollList;

namespace layout {
// The components the layout reads on one object: the first of each type, as GetComponent
// finds them.
struct Parts {
  Element* element = nullptr;
  const LayoutItem* item = nullptr;
  LinearLayout* linear = nullptr;
  GridLayout* grid = nullptr;
  text::Label* label = nullptr;
  SizeFitter* fitter = nullptr;
  ScrollList* scroll = nullptr;
  Canvas* canvas = nullptr;
};

// Each object's Parts, searched for again only when a component comes to it or goes (its
// components version moves). The layout visits every element of every canvas each frame, and
// a search is a run of dynamic casts. Whether a part is enabled is asked where it is used. An
// object must be forgotten before it is freed.
class PartsCache {
 public:
  const Parts& Of(const SceneObject& object);
  void Forget(const SceneObject& object) { entries_.erase(&object); }

 private:
  struct Entry {
    std::uint64_t version = 0;
    bool found = false;
    Parts parts;
  };
  std::unordered_map<const SceneObject*, Entry> entries_;
};

// The size an element would like, in canvas units; `width` above 0 asks for the height of
// wrapped text at that width.
Vec2 PreferredSize(Element& element, float width = 0);
Vec2 PreferredSize(Element& element, float width, PartsCache& parts);
// Places the children of an element that has a layout group; false when it has none.
bool PlaceChildren(Element& element, PartsCache& parts);
}  // namespace layout

}  // namespace engine::ui
