// World canvases (shop signs, name boards) among the meshes. A town shows dozens at once, so
// their pixels are taken into world space here and drawn as one list: an upload and a couple
// of draws in all, not an upload and two draws a sign.

#include <algorithm>

#include "engine/graphics/culling.h"
#include "engine/render/renderer_impl.h"

namespace engine::render {

using namespace graphics;

namespace {

// Whether the canvas can be seen: inside the view and the haze's reach, and from its front. A canvas reads from
// its front only, as a painted board does; seen from behind it would show its lettering
// mirrored. Its front faces along cross(down, right) of its pixels.
bool Seen(const WorldUiDraw& canvas, const Frustum& frustum, Vec3 eye, float reach) {
  const Mat4& m = canvas.pixelsToWorld;
  const Vec3 origin(m * Vec4(0, 0, 0, 1));
  if (canvas.pixelSize.x > 0 && canvas.pixelSize.y > 0) {
    Bounds box{origin, origin};
    for (const Vec2 corner : {Vec2(canvas.pixelSize.x, 0), Vec2(0, canvas.pixelSize.y), canvas.pixelSize}) {
      const Vec3 p(m * Vec4(corner, 0, 1));
      box.min = glm::min(box.min, p), box.max = glm::max(box.max, p);
    }
    if (!frustum.MayContain(box)) return false;
    // Canvases are not hazed: one beyond the haze's end would show through it.
    if (box.DistanceTo(eye) > reach) return false;
  }
  const Vec3 right = Vec3(m * Vec4(1, 0, 0, 1)) - origin;
  const Vec3 down = Vec3(m * Vec4(0, 1, 0, 1)) - origin;
  return glm::dot(origin - eye, glm::cross(down, right)) > 0;
}

}  // namespace

void Renderer::Impl::DrawWorldUi(const View& v, std::span<const WorldUiDraw> canvases) {
  WorldUiList& out = worldUi;
  out.vertices.clear();
  out.indices.clear();
  out.batches.clear();
  out.pieces.clear();
  const Frustum frustum(v.viewProjection);
  const Vec3 eye(glm::inverse(v.view)[3]);
  for (const WorldUiDraw& canvas : canvases) {
    const UiDrawList& list = canvas.drawList;
    if (list.batches.empty() || list.indices.empty() || !Seen(canvas, frustum, eye, v.reach)) continue;
    ++stats.canvases;
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const UiVertex& p : list.vertices)
      out.vertices.push_back({Vec3(canvas.pixelsToWorld * Vec4(p.position, 0, 1)), p.uv, p.color});
    for (std::size_t layer = 0; layer < list.batches.size(); ++layer) {
      const UiBatch& batch = list.batches[layer];
      if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > list.indices.size()) continue;
      out.pieces.push_back({layer, batch.image, &list, &batch, base});
    }
  }
  if (out.pieces.empty()) return;
  // A canvas's own layers keep their order: every canvas's first layer, then every second,
  // and so on. Canvases rarely overlap on screen, so pieces of a layer that share a picture
  // become one draw.
  std::stable_sort(out.pieces.begin(), out.pieces.end(), [](const WorldUiList::Piece& a, const WorldUiList::Piece& b) {
    return a.layer != b.layer ? a.layer < b.layer : std::less<>()(a.image, b.image);
  });
  const WorldUiList::Piece* last = nullptr;
  for (const WorldUiList::Piece& piece : out.pieces) {
    if (!last || last->layer != piece.layer || last->image != piece.image)
      out.batches.push_back({.image = piece.image, .firstIndex = static_cast<std::uint32_t>(out.indices.size())});
    const auto first = piece.list->indices.begin() + piece.batch->firstIndex;
    for (auto i = first; i != first + piece.batch->indexCount; ++i) out.indices.push_back(*i + piece.base);
    out.batches.back().indexCount += piece.batch->indexCount;
    last = &piece;
  }

  glBindVertexArray(worldUiVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, worldUiVertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(out.vertices.size() * sizeof(WorldUiVertex)),
               out.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(out.indices.size() * sizeof(std::uint32_t)),
               out.indices.data(), GL_STREAM_DRAW);
  // Still in the scene's picture, with its depth: colour first, tested but not written, so
  // that a canvas's own layers blend in order; then the depth, so the haze and the sky leave
  // the canvases be.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(worldUiProgram.get());
  glUniformMatrix4fv(At(worldUiProgram, "u_viewProjection"), 1, GL_FALSE, &v.viewProjection[0][0]);
  glDepthMask(GL_FALSE);
  DrawUiBatches(worldUiProgram, out.batches, out.indices.size(), false);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawUiBatches(worldUiProgram, out.batches, out.indices.size(), false);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
}

}  // namespace engine::render
