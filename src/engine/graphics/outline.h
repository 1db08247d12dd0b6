#pragma once
// The outline camera effect: a camera that carries an OutlineEffect draws a line round the
// silhouette of every object that carries an OutlineMarker, over the finished frame and
// through nothing in front of it. The marker is the whole interface: add it to outline an
// object, destroy it to stop.

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine::graphics {

class OutlineEffect : public Component {
  KORVANI_TYPE(OutlineEffect, Component, lineColor, lineWidth)

 public:
  Color lineColor{1, 0.5f, 0, 1};
  float lineWidth = 3;  // pixels at 1080 lines of screen height; scaled with the screen
};

// Marks its object, and the meshes below it, for every outline effect.
class OutlineMarker : public Component {
  KORVANI_TYPE(OutlineMarker, Component)
};

}  // namespace engine::graphics
