// See-through meshes: transparent materials, blended over the finished opaque picture.

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/culling.h"
#include "engine/render/renderer_impl.h"
#include "engine/scene/object.h"

namespace engine::render {

using namespace graphics;

void Renderer::Impl::DrawSeeThrough(const View& v, const FrameLook& look, int shadowMode) {
  const Frustum frustum(v.viewProjection);
  const Vec3 eye = v.camera->transform().position();
  std::vector<std::pair<float, const MeshRenderer*>> seen;
  for (const MeshRenderer* m : seeThrough) {
    const Bounds box = m->WorldBounds();
    if (!frustum.MayContain(box)) {
      ++stats.culled;
      continue;
    }
    seen.emplace_back(glm::distance(box.Center(), eye), m);
  }
  if (seen.empty()) return;
  // Furthest first, so that a nearer one blends over a further one.
  std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  // The frame's light, haze and matrices are still set on this program by DrawMeshes; the
  // world canvases drawn since took texture unit 0, so the shadow map goes back there.
  const Program& mesh = LitProgram(shadowMode, !lamps.empty());
  glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer.get());
  glViewport(0, 0, v.width, v.height);
  glUseProgram(mesh.get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, (shadowCache.readsSettled ? settledMap : shadowMap).texture.get());
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  // The picture's alpha stays whole; only its colour blends.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  const GLint modelAt = At(mesh, "u_model"), normalAt = At(mesh, "u_normalMatrix"), tintAt = At(mesh, "u_tint");
  const GLint emissionAt = At(mesh, "u_emission"), strengthAt = At(mesh, "u_shadowStrength");
  const GLint seeThroughAt = At(mesh, "u_seeThrough");
  const float strength = look.sun ? std::clamp(look.sun->shadowStrength, 0.0f, 1.0f) : 0.0f;
  for (const auto& [distance, m] : seen) {
    const GpuMesh& gpu = MeshOf(*m->model);
    const Mat4 model = m->transform().LocalToWorld();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Material& material = *m->material;
    glUniform3f(tintAt, material.tint.r, material.tint.g, material.tint.b);
    const bool glows = material.IsKeywordEnabled(kEmissionKeyword);
    const Vec3 emission = glows ? Linear(material.emissionColor, material.emissionIntensity) : Vec3(0);
    glUniform3fv(emissionAt, 1, glm::value_ptr(emission));
    glUniform1f(strengthAt, m->receiveShadows ? strength : 0.0f);
    glUniform1f(seeThroughAt, 1 - std::clamp(material.tint.a, 0.0f, 1.0f));
    glBindVertexArray(gpu.vao.get());
    // Depth first, then colour where the depth matched: only the nearest face of the model
    // blends, so its own inner parts do not show through one another.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    gpu.Draw();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    gpu.Draw();
    ++stats.drawn;
    stats.triangles += gpu.count / 3;
  }
  glUniform1f(seeThroughAt, 0);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
}

}  // namespace engine::render
