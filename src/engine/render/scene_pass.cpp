// The lit meshes of one camera.

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/culling.h"
#include "engine/render/renderer_impl.h"
#include "engine/scene/object.h"

namespace engine::render {

using namespace graphics;

namespace {
// The mesh pass flushes once, when half its triangles have been sent, and never before this
// many. A software driver shades the vertices and sorts the triangles into tiles on the calling
// thread, and only fills pixels, on its own threads, once a batch is handed over: in one
// batch, those threads wait for all of it. Flushed halfway, they fill the nearer half's pixels
// while the rest is sent. After the first 6,000 triangles instead, the farther part of a
// crowded view was still all to fill at the end: the slowest frames took 9% longer.
// Flushing every few thousand triangles won no more, and kept so many batches alive at once
// that over three hours of play the process grew by a hundred megabytes.
constexpr long kTrianglesBeforeFlush = 6000;
}  // namespace

void Renderer::Impl::DrawMeshes(const View& v, const FrameLook& look, const Mat4& shadowMatrix, int shadowMode,
                                bool clearColor) {
  glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer.get());
  glViewport(0, 0, v.width, v.height);
  const Color sky = v.camera->clearColor;
  glClearColor(sky.r, sky.g, sky.b, 1);
  glDepthMask(GL_TRUE);
  glClear(clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
  if (clearColor && PaintsSky(look.environment)) PaintSky(v, *look.environment);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Our frame is left-handed, so faces seen from outside wind clockwise on screen.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  // The lamps nearest the eye among those whose light reaches into the view.
  const Frustum frustum(v.viewProjection);
  const Vec3 eye = v.camera->transform().position();
  lamps.clear();
  for (const Light* l : look.lamps) {
    const Vec3 at = l->transform().position();
    const float near = std::max(glm::distance(at, eye) - l->range, 0.0f);
    if (near > v.reach || !frustum.MayContain({at - Vec3(l->range), at + Vec3(l->range)})) continue;
    lamps.emplace_back(near, l);
  }
  std::sort(lamps.begin(), lamps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (lamps.size() > kMaxLamps) lamps.resize(kMaxLamps);
  stats.lamps = static_cast<int>(lamps.size());

  const Program& mesh = LitProgram(shadowMode, !lamps.empty());
  glUseProgram(mesh.get());
  if (!lamps.empty()) {
    Vec4 places[kMaxLamps]{};
    Vec3 colors[kMaxLamps]{};
    for (std::size_t i = 0; i < lamps.size(); ++i) {
      const Light& l = *lamps[i].second;
      places[i] = Vec4(l.transform().position(), 1.0f / (l.range * l.range));
      colors[i] = Linear(l.color, l.intensity);
    }
    glUniform4fv(At(mesh, "u_lamp"), kMaxLamps, glm::value_ptr(places[0]));
    glUniform3fv(At(mesh, "u_lampColor"), kMaxLamps, glm::value_ptr(colors[0]));
  }
  glUniformMatrix4fv(At(mesh, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
  glUniformMatrix4fv(At(mesh, "u_view"), 1, GL_FALSE, glm::value_ptr(v.view));
  glUniformMatrix4fv(At(mesh, "u_shadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
  const Light* sun = look.sun;
  const Vec3 toSun = sun ? -sun->Direction() : Vec3(0, 1, 0);
  glUniform3fv(At(mesh, "u_toSun"), 1, glm::value_ptr(toSun));
  const Vec3 sunColor = sun ? Linear(sun->color, sun->intensity) : Vec3(0);
  const Vec3 ambient = sun ? Linear(sun->ambientColor, sun->ambientIntensity) : Vec3(1);
  glUniform3fv(At(mesh, "u_sunColor"), 1, glm::value_ptr(sunColor));
  glUniform3fv(At(mesh, "u_ambient"), 1, glm::value_ptr(ambient));
  // Beyond the soft filter's reach of 1.5 texels, so that a face does not shadow itself.
  glUniform1f(At(mesh, "u_shadowOffset"), shadowTexelMetres * 3.0f);
  glUniform1f(At(mesh, "u_shadowTexel"), 1.0f / static_cast<float>(std::max(shadowMapSize, 1)));
  const float strength = sun ? std::clamp(sun->shadowStrength, 0.0f, 1.0f) : 0.0f;
  BindSampler(mesh, "u_shadowMap", 0, (shadowCache.readsSettled ? settledMap : shadowMap).texture.get());
  const Environment* env = look.environment;
  const Color fog = env ? env->fogColor : Color{};
  glUniform3f(At(mesh, "u_fogColor"), fog.r, fog.g, fog.b);
  const bool hazy = env && env->fogEnd > env->fogStart;
  glUniform2f(At(mesh, "u_fog"), hazy ? env->fogStart : 0.0f, hazy ? 1.0f / (env->fogEnd - env->fogStart) : 0.0f);

  const GLint modelAt = At(mesh, "u_model"), normalAt = At(mesh, "u_normalMatrix"), tintAt = At(mesh, "u_tint");
  const GLint emissionAt = At(mesh, "u_emission"), strengthAt = At(mesh, "u_shadowStrength");
  // Nearest first, so that the depth test turns away hidden pixels before they are shaded;
  // none wholly in the haze, which would draw in its colour alone.
  sorted.clear();
  for (const MeshRenderer* m : renderers) {
    const Bounds bounds = m->WorldBounds();
    if (!frustum.MayContain(bounds)) {
      ++stats.culled;
      continue;
    }
    const float distance = bounds.DistanceTo(eye);
    if (distance > v.reach) {
      ++stats.culled;
      continue;
    }
    sorted.emplace_back(distance, m);
  }
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  long total = 0;  // triangles
  for (const auto& entry : sorted) total += MeshOf(*entry.second->model).count / 3;
  const long flushAt = std::max(kTrianglesBeforeFlush, total / 2);
  long sent = 0;
  bool flushed = false;
  for (const auto& [distance, m] : sorted) {
    const GpuMesh& gpu = MeshOf(*m->model);
    if (!flushed && sent >= flushAt) glFlush(), flushed = true;
    sent += gpu.count / 3;
    const Mat4 model = m->transform().LocalToWorld();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Material* material = m->material.get();
    const Color tint = material ? material->tint : Color{};
    glUniform3f(tintAt, tint.r, tint.g, tint.b);
    const bool glows = material && material->IsKeywordEnabled(kEmissionKeyword);
    const Vec3 emission = glows ? Linear(material->emissionColor, material->emissionIntensity) : Vec3(0);
    glUniform3fv(emissionAt, 1, glm::value_ptr(emission));
    glUniform1f(strengthAt, m->receiveShadows ? strength : 0.0f);
    glBindVertexArray(gpu.vao.get());
    gpu.Draw();
    ++stats.drawn;
    stats.triangles += gpu.count / 3;
  }
  glBindVertexArray(0);
}

}  // namespace engine::render
