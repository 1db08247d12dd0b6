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
#include "engine/scene/object.h"

namespace engine::render {

using namespace graphics;

namespace {

const char* const kMaskVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0); }
)";

const char* const kMaskFragment = R"(#version 300 es
precision mediump float;
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

const char* const kFullScreenVertex = R"(#version 300 es
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The widest of the texels within u_radius along u_axis.
const char* const kSpreadFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_source;
uniform ivec2 u_axis;
uniform int u_radius;
out vec4 o_color;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(u_source, 0) - 1;
  float most = 0.0;
  for (int i = -u_radius; i <= u_radius; ++i)
    most = max(most, texelFetch(u_source, clamp(at + u_axis * i, ivec2(0), last), 0).r);
  o_color = vec4(most);
}
)";

// The second, upright spread, kept only outside the silhouette, in the line's colour.
const char* const kLineFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_source;
uniform sampler2D u_mask;
uniform int u_radius;
uniform vec4 u_color;
out vec4 o_color;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  if (texelFetch(u_mask, at, 0).r > 0.5) discard;
  ivec2 last = textureSize(u_source, 0) - 1;
  float most = 0.0;
  for (int i = -u_radius; i <= u_radius; ++i)
    most = max(most, texelFetch(u_source, clamp(at + ivec2(0, i), ivec2(0), last), 0).r);
  if (most < 0.5) discard;
  o_color = u_color;
}
)";

}  // namespace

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
    outlineMaskProgram = BuildProgram(kMaskVertex, kMaskFragment);
    outlineSpreadProgram = BuildProgram(kFullScreenVertex, kSpreadFragment);
    outlineLineProgram = BuildProgram(kFullScreenVertex, kLineFragment);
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
  glBindVertexArray(emptyVao.get());
  glBindFramebuffer(GL_FRAMEBUFFER, outlineSpread.framebuffer.get());
  glUseProgram(outlineSpreadProgram.get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, outlineMask.color.get());
  glUniform1i(At(outlineSpreadProgram, "u_source"), 0);
  glUniform2i(At(outlineSpreadProgram, "u_axis"), 1, 0);
  glUniform1i(At(outlineSpreadProgram, "u_radius"), radius);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  // 3. Down, and onto the picture.
  glBindFramebuffer(GL_FRAMEBUFFER, final.framebuffer.get());
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(outlineLineProgram.get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, outlineSpread.color.get());
  glUniform1i(At(outlineLineProgram, "u_source"), 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, outlineMask.color.get());
  glUniform1i(At(outlineLineProgram, "u_mask"), 1);
  glUniform1i(At(outlineLineProgram, "u_radius"), radius);
  const Color c = effect.lineColor;
  glUniform4f(At(outlineLineProgram, "u_color"), c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine::render
