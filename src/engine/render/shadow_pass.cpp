// The sun's shadow map. Most of a town stands still, so its casters are drawn into a settled
// map that is kept from frame to frame; each frame starts from a copy of it and adds what
// moves. A software driver spends more on the map's casters than on any other pass.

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

// Metres behind the shadowed area, towards the sun, that may still cast into it: a hill or
// a tall building beyond the view.
constexpr float kCasterReach = 150;
// Frames that a caster keeps its pose before it joins the settled map: a second at 60 Hz.
constexpr int kSettleFrames = 60;
// The same for a caster that has moved before, ten seconds: a pedestrian stands a few
// seconds between walks, and each joining and leaving draws the whole settled map again,
// which with a crowd in view happened most frames. A parked car still settles.
constexpr int kResettleFrames = 600;
// The light view moves in steps of this share of the map's radius, so that the settled map
// is drawn again only every few metres that the camera travels.
constexpr float kCentreStep = 1.0f / 8;
// The sun's turn, in radians, after which the settled map follows it: the sky moves the sun
// a little every frame, some 0.5 degrees a second at the town's pace.
constexpr float kSunTurn = 0.004f;

void Texture2dDepth(DepthMap& map, int size, bool compared) {
  map.texture.Reset(gl::NewTexture());
  glBindTexture(GL_TEXTURE_2D, map.texture.get());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  // Compared in the sampler; hard shadows filter the compare over four texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (compared) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  }
  map.framebuffer.Reset(gl::NewFramebuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture.get(), 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

// An order-free mix of the settled casters' addresses: any caster joining or leaving the
// set changes it.
std::size_t Mix(std::size_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

}  // namespace

void Renderer::Impl::EnsureShadowMap(int size) {
  if (shadowMap.texture && shadowMapSize == size) return;
  shadowMapSize = size;
  Texture2dDepth(shadowMap, size, true);
  Texture2dDepth(settledMap, size, true);
  shadowCache = {};
}

void Renderer::Impl::DrawCasters(const Mat4& lightViewProjection, bool settled) {
  glViewport(0, 0, shadowMapSize, shadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // Both sides cast: awnings and signs are single sheets seen from below.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(shadow.get());
  glUniformMatrix4fv(At(shadow, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  const GLint modelAt = At(shadow, "u_model");
  for (const MeshRenderer* m : settled ? settledCasters : movingCasters) {
    const GpuMesh& gpu = MeshOf(*m->model);
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(shadowCache.casters[m].pose));
    glBindVertexArray(gpu.vao.get());
    gpu.Draw();
    ++stats.shadowCasters;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

Mat4 Renderer::Impl::DrawShadows(const View& v, const Light& sun, int mapSize) {
  EnsureShadowMap(mapSize);
  ShadowCache& cache = shadowCache;
  const Transform& eye = v.camera->transform();
  const float reach = std::min(settings.shadowDistance, v.camera->farClip);
  const float step = reach * 0.6f * kCentreStep;
  // The centre may be a step from the view's in each axis: the margin keeps it covered.
  const float radius = reach * 0.6f + step;
  const Vec3 centre = eye.position() + eye.forward() * (reach * 0.5f);
  const Vec3 dir = sun.Direction();
  if (glm::dot(dir, cache.sunDirection) < std::cos(kSunTurn)) cache.sunDirection = dir;
  const Vec3 sunDir = cache.sunDirection;
  const Vec3 up = std::abs(sunDir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 lightView = glm::lookAtLH(Vec3(0), sunDir, up);
  // The light view's centre stays where it was until the view's centre has left it by a step
  // in some axis of the light, and then moves onto it, on whole texels so that the edges of
  // what stays in the map do not crawl. Snapped to a grid instead, the view would cross a
  // line of one of the three axes every few frames of travel, redrawing the settled map each time.
  const Vec3 wanted = Vec3(lightView * Vec4(centre, 1));
  const float texel = 2 * radius / static_cast<float>(mapSize);
  const Vec3 off = glm::abs(wanted - cache.centre);
  // A texel short of the step: the rounding onto texels may put the centre half a texel off.
  if (sunDir != cache.centreSun || radius != cache.centreRadius || std::max({off.x, off.y, off.z}) > step - texel) {
    cache.centre = Vec3(glm::round(Vec2(wanted) / texel) * texel, wanted.z);
    cache.centreSun = sunDir;
    cache.centreRadius = radius;
  }
  const Vec3 c = cache.centre;
  const Mat4 lightProjection =
      glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - kCasterReach, c.z + radius);
  const Mat4 lightViewProjection = lightProjection * lightView;
  shadowTexelMetres = texel;

  // Which casters have kept still long enough to be drawn once and kept.
  settledCasters.clear();
  movingCasters.clear();
  // Casters that have settled since the settled map was last drawn. Their joining alone does
  // not draw it again: until something else does, they are drawn with the moving ones, which
  // leaves the same depths in the working map. Only a caster that leaves the settled map (it
  // moves, goes, or falls out of the light's view) or a new light view needs it drawn again.
  std::vector<const MeshRenderer*>& joining = joiningCasters;
  joining.clear();
  std::size_t signature = 0;
  const Frustum lightFrustum(lightViewProjection);
  for (const MeshRenderer* m : renderers) {
    if (!m->castShadows || !lightFrustum.MayContain(m->WorldBounds())) continue;
    ShadowCache::Caster& caster = cache.casters[m];
    const Mat4 pose = m->transform().LocalToWorld();
    const int settle = caster.moved ? kResettleFrames : kSettleFrames;
    if (pose != caster.pose || m->model.get() != caster.model) {
      caster.moved = caster.model != nullptr;
      caster.pose = pose;
      caster.model = m->model.get();
      caster.stillFrames = 0;
    } else if (caster.stillFrames < settle) {
      ++caster.stillFrames;
    }
    caster.seen = frames;
    if (caster.stillFrames < settle) {
      movingCasters.push_back(m);
    } else if (caster.inSettledMap) {
      settledCasters.push_back(m);
      signature += Mix(reinterpret_cast<std::uintptr_t>(m));
    } else {
      joining.push_back(m);
    }
  }
  // Forget renderers that have gone: an address may come back as another renderer.
  if (cache.casters.size() > 2 * (settledCasters.size() + movingCasters.size()) + 64)
    std::erase_if(cache.casters, [&](const auto& entry) { return entry.second.seen != frames; });

  if (joining.empty()) cache.joiningSince = 0;
  else if (cache.joiningSince == 0) cache.joiningSince = frames;
  // Joining waits for a redraw that something else brings, but no longer than a settling.
  const bool joinNow = !joining.empty() && frames - cache.joiningSince >= kSettleFrames;
  bool redrawn = false;
  if (lightViewProjection != cache.lightViewProjection || signature != cache.settledSignature || joinNow) {
    for (auto& [renderer, caster] : cache.casters) caster.inSettledMap = false;
    for (const MeshRenderer* m : joining) {
      settledCasters.push_back(m);
      signature += Mix(reinterpret_cast<std::uintptr_t>(m));
    }
    for (const MeshRenderer* m : settledCasters) cache.casters[m].inSettledMap = true;
    glBindFramebuffer(GL_FRAMEBUFFER, settledMap.framebuffer.get());
    glViewport(0, 0, mapSize, mapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(lightViewProjection, true);
    cache.lightViewProjection = lightViewProjection;
    cache.settledSignature = signature;
    cache.joiningSince = 0;
    redrawn = true;
    stats.shadowRedraws = 1;
  } else {
    movingCasters.insert(movingCasters.end(), joining.begin(), joining.end());
  }
  cache.readsSettled = movingCasters.empty();
  if (!cache.readsSettled) {
    // Only where the moving casters are now or were last is the working map brought back to
    // the settled one, unless that was drawn again: a figure covers a few hundred texels of
    // a million.
    ShadowCache::Box now{mapSize, mapSize, 0, 0};
    for (const MeshRenderer* m : movingCasters) {
      const Bounds b = m->WorldBounds();
      for (int i = 0; i < 8; ++i) {
        const Vec4 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z, 1);
        const Vec4 clip = lightViewProjection * corner;  // orthographic: w is 1
        const float x = (clip.x * 0.5f + 0.5f) * static_cast<float>(mapSize);
        const float y = (clip.y * 0.5f + 0.5f) * static_cast<float>(mapSize);
        now.x0 = std::min(now.x0, static_cast<int>(std::floor(x)) - 2);
        now.y0 = std::min(now.y0, static_cast<int>(std::floor(y)) - 2);
        now.x1 = std::max(now.x1, static_cast<int>(std::ceil(x)) + 2);
        now.y1 = std::max(now.y1, static_cast<int>(std::ceil(y)) + 2);
      }
    }
    ShadowCache::Box copy = now;
    if (redrawn) {
      copy = {0, 0, mapSize, mapSize};
    } else if (cache.dirty.x0 < cache.dirty.x1) {
      copy.x0 = std::min(copy.x0, cache.dirty.x0), copy.y0 = std::min(copy.y0, cache.dirty.y0);
      copy.x1 = std::max(copy.x1, cache.dirty.x1), copy.y1 = std::max(copy.y1, cache.dirty.y1);
    }
    copy.x0 = std::clamp(copy.x0, 0, mapSize), copy.x1 = std::clamp(copy.x1, 0, mapSize);
    copy.y0 = std::clamp(copy.y0, 0, mapSize), copy.y1 = std::clamp(copy.y1, 0, mapSize);
    if (copy.x0 < copy.x1 && copy.y0 < copy.y1) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, settledMap.framebuffer.get());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowMap.framebuffer.get());
      glBlitFramebuffer(copy.x0, copy.y0, copy.x1, copy.y1, copy.x0, copy.y0, copy.x1, copy.y1, GL_DEPTH_BUFFER_BIT,
                        GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer.get());
    DrawCasters(lightViewProjection, false);
    cache.dirty = now;
  } else {
    // The working map is not read; whatever it holds is brought back in full when next used.
    cache.dirty = {0, 0, mapSize, mapSize};
  }
  // From clip space (-1 to 1) to the map's texture coordinates and depth (0 to 1).
  const Mat4 bias = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  return bias * lightViewProjection;
}

}  // namespace engine::render
