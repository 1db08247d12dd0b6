// The outline camera effect: the marked meshes' silhouettes into a mask, widened by a square
// of the line's width in two passes (across, then down), and the widened ring that lies
// outside the mask painted over the finished picture. The mask is drawn without depth, so a
// marked object shows its outline through whatever stands in front of it, as a selection
// should; the line is drawn outside the silhouette only, so the object itself stays as lit.

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/outline.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shaders.h"
#include "engine/scene/object.h"

namespace engine::render {

using namespace graphics;

void Renderer::Impl::GatherOutlined(World& world) {
  outlined.clear();
  for (const OutlineMarker* marker : world.FindComponents<OutlineMarker>()) {
    if (!marker->enabled()) continue;
    std::vector<const Transform*> open{&marker->transform()};
    while (!open.empty()) {
      const Transform* t = open.back();
      open.pop_back();
      if (!t->object().activeInHierarchy()) continue;
      for (const auto& c : t->object().components())
        if (const auto* m = dynamic_cast<const MeshRenderer*>(c.get()); m && m->IsAlive() && m->enabled() && m->model)
          outlined.push_back(m);
      for (const Transform* child : t->children()) open.push_back(child);
    }
  }
  // A marker below another marker's object would draw its meshes twice; harmless, but dear.
  std::sort(outlined.begin(), outlined.end());
  outlined.erase(std::unique(outlined.begin(), outlined.end()), outlined.end());
}

void Renderer::Impl::DrawOutline(const View& v, const OutlineEffect& effect) {
  if (outlined.empty() || effect.lineWidth <= 0 || effect.lineColor.a <= 0) return;
  const int width = final.width, height = final.height;
  // The line's width is given for a picture 1080 rows high; the kernel's reach is capped so
  // that content asking for a vast line costs a bounded pass.
  const int radius = std::clamp(static_cast<int>(std::lround(effect.lineWidth * height / 1080.0f)), 1, 64);
  if (!outlineMaskProgram) {
    outlineMaskProgram = BuildProgram(shaders::kPositionVertex, shaders::kOutlineMaskFragment);
    outlineSpreadProgram = BuildProgram(shaders::kFullScreenVertex, shaders::kOutlineSpreadFragment);
    outlineLineProgram = BuildProgram(shaders::kFullScreenVertex, shaders::kOutlineLineFragment);
  }
  outlineMask.Ensure(width, height, false);
  outlineSpread.Ensure(width, height, false);

  // 1. The silhouettes, both windings, through everything.
  glBindFramebuffer(GL_FRAMEBUFFER, outlineMask.framebuffer.get());
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(outlineMaskProgram.get());
  glUniformMatrix4fv(At(outlineMaskProgram, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
  const GLint modelAt = At(outlineMaskProgram, "u_model");
  for (const MeshRenderer* m : outlined) {
    const Mat4 model = m->transform().LocalToWorld();
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(model));
    const GpuMesh& gpu = MeshOf(*m->model);
    glBindVertexArray(gpu.vao.get());
    gpu.Draw();
  }

  // 2. Across.
  glBindFramebuffer(GL_FRAMEBUFFER, outlineSpread.framebuffer.get());
  glUseProgram(outlineSpreadProgram.get());
  BindSampler(outlineSpreadProgram, "u_source", 0, outlineMask.color.get());
  glUniform2i(At(outlineSpreadProgram, "u_axis"), 1, 0);
  glUniform1i(At(outlineSpreadProgram, "u_radius"), radius);
  DrawScreenTriangle(emptyVao);

  // 3. Down, and onto the picture.
  glBindFramebuffer(GL_FRAMEBUFFER, final.framebuffer.get());
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(outlineLineProgram.get());
  BindSampler(outlineLineProgram, "u_source", 0, outlineSpread.color.get());
  BindSampler(outlineLineProgram, "u_mask", 1, outlineMask.color.get());
  glUniform1i(At(outlineLineProgram, "u_radius"), radius);
  const Color c = effect.lineColor;
  glUniform4f(At(outlineLineProgram, "u_color"), c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
  DrawScreenTriangle(emptyVao);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine::render
