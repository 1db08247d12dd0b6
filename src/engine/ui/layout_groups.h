#pragma once
// Layout groups place the Element children of their object, overriding the children's own
// anchors; a SizeFitter sizes its element to what its content prefers. Preferred sizes come
// from a LayoutItem when there is one, else a group's children, else a label's text, else
// the element's own size.

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine::ui {

class Element;

KORVANI_ENUM(ChildAlignment, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
             BottomCenter, BottomRight)

// A row (Horizontal) or a column (Vertical) of children, in the order of the tree.
class LinearLayout : public Component {
 public:
  Vec4 padding{0};  // left, top, right, bottom; canvas units
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::TopLeft;
  bool controlChildWidth = false;   // sets each child's width to what it prefers
  bool controlChildHeight = false;
  bool expandChildWidth = false;    // shares out spare room along the row / fills across it
  bool expandChildHeight = false;
  KORVANI_TYPE(LinearLayout, Component, padding, spacing, childAlignment, controlChildWidth, controlChildHeight,
               expandChildWidth, expandChildHeight)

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
  ChildAlignment childAlignment = ChildAlignment::TopLeft;
  KORVANI_TYPE(GridLayout, Component, padding, cellSize, spacing, columns, childAlignment)

  int ColumnsFor(float width) const;
};

// Overrides what its element reports to a layout; a negative value leaves that one alone.
class LayoutItem : public Component {
 public:
  Vec2 preferredSize{-1};
  Vec2 flexibleSize{-1};  // shares of spare room; 0 takes none
  bool ignoreLayout = false;
  KORVANI_TYPE(LayoutItem, Component, preferredSize, flexibleSize, ignoreLayout)
};

KORVANI_ENUM(FitMode, Unconstrained, Preferred)

class SizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  KORVANI_TYPE(SizeFitter, Component, horizontalFit, verticalFit)
};

namespace layout {
// The size an element would like, in canvas units; `width` above 0 asks for the height of
// wrapped text at that width.
Vec2 PreferredSize(Element& element, float width = 0);
// Places the children of an element that has a layout group; false when it has none.
bool PlaceChildren(Element& element);
}  // namespace layout

}  // namespace engine::ui
