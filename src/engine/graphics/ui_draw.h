#pragma once
// What the interface hands to drawing each frame: textured, tinted triangles in the pixels of
// the render target (origin top left, y down), in batches that share a texture and a clip
// rectangle. The ui and text folders fill it; render uploads and draws it. Nothing here knows
// how drawing is done.

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

namespace engine::graphics {

// CPU pixels that drawing uploads when `version` changes: glyph atlases, icons, pictures.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, rows top first
  std::uint64_t version = 0;       // bump after every change of the pixels
};

struct UiVertex {
  Vec2 position;  // render-target pixels
  Vec2 uv;        // 0 to 1 over the image; kPlain for plain colour
  Color color;    // multiplies the image
};
// The texture coordinates of a plain-coloured vertex: it ignores its batch's image.
inline constexpr Vec2 kPlain{-1, -1};

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct UiBatch {
  const Image* image = nullptr;  // nullptr: plain colour only; else plain and pictured vertices
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  UiRect clip;  // pixels outside are not drawn
  bool clipped = false;
};

// One frame's interface, in drawing order: later batches cover earlier ones.
struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiBatch> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// A world canvas's list, in its own pixels (origin top left, y down); pixelsToWorld takes a
// point (x, y, 0, 1) of them into world space. Drawing places it among the meshes, hidden
// behind what stands in front of it, and unlit, so that signs read by night.
struct WorldUiDraw {
  Mat4 pixelsToWorld{1};
  Vec2 pixelSize{0};  // the canvas's own pixels, for culling; 0 is never culled
  UiDrawList drawList;
};

}  // namespace engine::graphics
