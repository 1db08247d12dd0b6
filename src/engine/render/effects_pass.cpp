// Particles as camera-facing soft discs and trails and lines as flat ribbons, each kind built
// into one list on the CPU and drawn with one upload and one draw a view.

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/culling.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shaders.h"
#include "engine/scene/object.h"

namespace engine::render {

using namespace graphics;

namespace {

// Metres a ribbon stands off the face it lies on, with a depth offset besides: enough to win
// against the road's depth at a hundred metres, too little to be seen floating.
constexpr float kRibbonLift = 0.02f;
// Smoke takes this share of the sunlight: it scatters rather than reflects it.
constexpr float kParticleSunShare = 0.5f;

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Colour as seen under linear light: light adds as the square of the colour (see the meshes').
Color Lit(const Color& c, Vec3 light) {
  return {c.r * std::sqrt(light.x), c.g * std::sqrt(light.y), c.b * std::sqrt(light.z), c.a};
}

Vec3 UnitOr(Vec3 v, Vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f && std::isfinite(length) ? v / length : fallback;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct RibbonPoint {
  Vec3 position;
  Vec3 normal;  // unit
  Color color;
};

// The unit vector across a segment, lying in the face of the normal; zero for a segment of no
// length or one along the normal.
Vec3 Across(Vec3 normal, Vec3 along) {
  const Vec3 side = glm::cross(normal, along);
  const float length = glm::length(side);
  return length > 1e-6f ? side / length : Vec3(0);
}

// A strip through the points, mitred at the bends (up to twice the width at a hairpin), lifted
// towards the eye: a mark whose object's up axis points into the road still lies on it.
void AppendRibbon(std::span<const RibbonPoint> points, float width, Vec3 eye, EffectBatch& out) {
  const std::size_t n = points.size();
  if (n < 2 || !(width > 0) || !std::isfinite(width)) return;
  const float half = width * 0.5f;
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  Vec3 lastSide(0);
  for (std::size_t i = 0; i < n; ++i) {
    const RibbonPoint& p = points[i];
    const Vec3 in = i > 0 ? Across(p.normal, p.position - points[i - 1].position) : Vec3(0);
    const Vec3 next = i + 1 < n ? Across(p.normal, points[i + 1].position - p.position) : Vec3(0);
    const Vec3 one = glm::length(next) > 0 ? next : in;  // a side of a segment meeting here
    Vec3 side = UnitOr(in + next, one);
    if (glm::length(one) == 0) side = lastSide;  // no length on either side: as before
    const float reach = glm::length(one) > 0 ? half / std::max(glm::dot(side, one), 0.5f) : half;
    lastSide = side;
    const float towards = glm::dot(eye - p.position, p.normal) < 0 ? -1.0f : 1.0f;
    const Vec3 at = p.position + p.normal * (kRibbonLift * towards);
    out.vertices.push_back({at - side * reach, Vec2(0), p.color});
    out.vertices.push_back({at + side * reach, Vec2(0), p.color});
    if (i == 0) continue;
    const auto a = base + static_cast<std::uint32_t>(2 * (i - 1));
    out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

// Whether a ribbon through these points may show in the view.
bool RibbonSeen(std::span<const RibbonPoint> points, float width, const Frustum& frustum, Vec3 eye, float reach) {
  Bounds box{points[0].position, points[0].position};
  for (const RibbonPoint& p : points) box.min = glm::min(box.min, p.position), box.max = glm::max(box.max, p.position);
  box.min -= Vec3(width), box.max += Vec3(width);
  return frustum.MayContain(box) && box.DistanceTo(eye) <= reach;
}

}  // namespace

void EffectBatch::Draw() {
  if (!vao) {
    vao.Reset(gl::NewVertexArray());
    vertexBuffer.Reset(gl::NewBuffer());
    indexBuffer.Reset(gl::NewBuffer());
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.get());
    PointPositionUvColor<EffectVertex>();
  }
  glBindVertexArray(vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void Renderer::Impl::UseEffectProgram(const View& v, const FrameLook& look) {
  if (!effectProgram) effectProgram = BuildProgram(shaders::kEffectVertex, shaders::kEffectFragment);
  const Program& p = effectProgram;
  glUseProgram(p.get());
  glUniformMatrix4fv(At(p, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
  glUniformMatrix4fv(At(p, "u_view"), 1, GL_FALSE, glm::value_ptr(v.view));
  const Environment* env = look.environment;
  const Color fog = env ? env->fogColor : Color{};
  glUniform3f(At(p, "u_fogColor"), fog.r, fog.g, fog.b);
  const bool hazy = env && env->fogEnd > env->fogStart;
  glUniform2f(At(p, "u_fog"), hazy ? env->fogStart : 0.0f, hazy ? 1.0f / (env->fogEnd - env->fogStart) : 0.0f);

  glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer.get());
  glViewport(0, 0, v.width, v.height);
  // Tested against what is drawn, never hiding one another: both faces, no depth written.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The picture's alpha stays whole: the sky is painted before anything, so smoke blends over
  // it like over anything else, and the picture may be copied as it is, alpha and all.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

namespace {
void EndEffects() {
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}
}  // namespace

void Renderer::Impl::DrawRibbons(const View& v, const FrameLook& look) {
  if (trails.empty() && lines.empty()) return;
  ribbonBatch.Clear();
  const Frustum frustum(v.viewProjection);
  const Vec3 eye = v.camera->transform().position();
  const Light* sun = look.sun;
  const Vec3 toSun = sun ? -sun->Direction() : Vec3(0, 1, 0);
  const Vec3 sunColor = sun ? Linear(sun->color, sun->intensity) : Vec3(0);
  const Vec3 ambient = sun ? Linear(sun->ambientColor, sun->ambientIntensity) : Vec3(1);
  std::vector<RibbonPoint> points;

  // A trail is marked on the world, so it takes the light of the face it lies on (unshadowed);
  // it fades out over its time.
  for (const TrailRenderer* t : trails) {
    const Color color = t->material ? Times(t->color, t->material->tint) : t->color;
    const auto& all = t->points();
    const auto& starts = t->breaks();
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const auto first = static_cast<std::size_t>(std::clamp<int>(starts[k], 0, static_cast<int>(all.size())));
      const auto end = k + 1 < starts.size()
                           ? static_cast<std::size_t>(std::clamp<int>(starts[k + 1], 0, static_cast<int>(all.size())))
                           : all.size();
      points.clear();
      for (std::size_t i = first; i < end; ++i) {
        const TrailRenderer::Point& p = all[i];
        if (!Finite(p.position)) continue;
        const Vec3 normal = UnitOr(p.normal, Vec3(0, 1, 0));
        // Lit on the face that is seen.
        const Vec3 face = glm::dot(eye - p.position, normal) < 0 ? -normal : normal;
        const Vec3 light = ambient * (0.75f + 0.25f * face.y) + sunColor * std::max(glm::dot(face, toSun), 0.0f);
        Color c = Lit(color, light);
        c.a *= t->time > 0 ? std::clamp(1 - p.age / t->time, 0.0f, 1.0f) : 0.0f;
        points.push_back({p.position, normal, c});
      }
      if (points.size() < 2 || !RibbonSeen(points, t->width, frustum, eye, v.reach)) continue;
      AppendRibbon(points, t->width, eye, ribbonBatch);
      ++stats.ribbons;
    }
  }
  // A line is a guide drawn over the world, in its own colour whatever the light.
  for (const LineRenderer* l : lines) {
    const Material* material = l->materials.empty() ? nullptr : l->materials.front().get();
    const Color color = material ? Times(l->color, material->tint) : l->color;
    const Vec3 normal = l->useWorldSpace ? Vec3(0, 1, 0) : UnitOr(l->transform().up(), Vec3(0, 1, 0));
    points.clear();
    for (int i = 0; i < l->positionCount(); ++i)
      if (const Vec3 p = l->WorldPosition(i); Finite(p)) points.push_back({p, normal, color});
    if (points.size() < 2 || !RibbonSeen(points, l->width, frustum, eye, v.reach)) continue;
    AppendRibbon(points, l->width, eye, ribbonBatch);
    ++stats.ribbons;
  }
  if (ribbonBatch.indices.empty()) return;
  UseEffectProgram(v, look);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  ribbonBatch.Draw();
  EndEffects();
}

void Renderer::Impl::DrawParticles(const View& v, const FrameLook& look) {
  if (particleSystems.empty()) return;
  particleBatch.Clear();
  const Transform& eyeFrame = v.camera->transform();
  const Vec3 eye = eyeFrame.position(), forward = eyeFrame.forward();
  const Vec3 right = eyeFrame.right(), up = eyeFrame.up();
  const Light* sun = look.sun;
  const Vec3 light =
      sun ? Linear(sun->ambientColor, sun->ambientIntensity) + Linear(sun->color, sun->intensity) * kParticleSunShare
          : Vec3(1);
  const Frustum frustum(v.viewProjection);
  struct Puff {
    float depth;  // metres ahead of the eye
    Vec3 position;
    float size;
    Color color;
  };
  std::vector<Puff> puffs;
  for (const ParticleSystem* s : particleSystems) {
    const Color tint = s->material ? s->material->tint : Color{};
    for (const ParticleSystem::Particle& p : s->particles()) {
      const float size = s->SizeAt(p);
      const float depth = glm::dot(p.position - eye, forward);
      if (!(size > 0) || !std::isfinite(size) || !Finite(p.position) || depth < -size) continue;
      const Vec3 r(size);
      if (!frustum.MayContain({p.position - r, p.position + r}) || depth - size > v.reach) continue;
      puffs.push_back({depth, p.position, size, Lit(Times(s->ColorAt(p), tint), light)});
    }
  }
  if (puffs.empty()) return;
  // Furthest first, so that nearer puffs blend over further ones.
  std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.depth > b.depth; });
  for (const Puff& p : puffs) {
    const auto base = static_cast<std::uint32_t>(particleBatch.vertices.size());
    const Vec3 x = right * (p.size * 0.5f), y = up * (p.size * 0.5f);
    particleBatch.vertices.push_back({p.position - x - y, Vec2(-1, -1), p.color});
    particleBatch.vertices.push_back({p.position + x - y, Vec2(1, -1), p.color});
    particleBatch.vertices.push_back({p.position + x + y, Vec2(1, 1), p.color});
    particleBatch.vertices.push_back({p.position - x + y, Vec2(-1, 1), p.color});
    particleBatch.indices.insert(particleBatch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  stats.particles += static_cast<int>(puffs.size());
  UseEffectProgram(v, look);
  particleBatch.Draw();
  EndEffects();
}

}  // namespace engine::render
