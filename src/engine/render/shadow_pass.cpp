// The sun's shadow map. Most of a town stands still, so its casters are drawn into a settled
// map that is kept from frame to frame; each frame starts from a copy of it and adds what
// moves. A software driver spends more on the map's casters than on any other pass, so when
// the sun turns or the view steps, the next settled map is drawn over a few frames into a
// map of its own while the last one is still read, and takes over when it is whole.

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
// Frames over which a new settled map is drawn, an equal share of its casters' triangles
// each: drawn whole in one frame it cost the town's frames half as much again. Never more
// than half the frames that the wanted view last kept, so that a sun that the clock drives
// fast is followed turn by turn, as when each map was drawn whole.
constexpr int kNextMapFrames = 8;
// How far the wanted view may have run ahead of the settled map's before that is drawn whole
// at once, as after a jump of the camera or of the clock: the sun two and a half turns on,
// or the centre two steps off in some axis, a step beyond what the map's margin covers.
constexpr float kStaleTurns = 2.5f;
constexpr float kStaleSteps = 2;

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
std::size_t Mix(const MeshRenderer* m) {
  std::size_t h = reinterpret_cast<std::uintptr_t>(m);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

bool Still(const ShadowCache::Caster& caster) {
  return caster.stillFrames >= (caster.moved ? kResettleFrames : kSettleFrames);
}

}  // namespace

void Renderer::Impl::EnsureShadowMap(int size) {
  if (shadowMap.texture && shadowMapSize == size) return;
  shadowMapSize = size;
  Texture2dDepth(shadowMap, size, true);
  Texture2dDepth(settledMap, size, true);
  Texture2dDepth(nextMap, size, true);
  shadowCache = {};
}

void Renderer::Impl::DrawCasters(const Mat4& lightViewProjection, std::span<const MeshRenderer* const> casters) {
  glViewport(0, 0, shadowMapSize, shadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // A closed mesh's nearest faces to the sun face it, so its back faces would only be
  // rasterised and lost under them: a third of the casters' time. An open one casts from both
  // sides, as a cup's inside does when the sun is low.
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // as in the meshes' pass: the light's frame is left-handed too
  bool culling = false;
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(shadow.get());
  glUniformMatrix4fv(At(shadow, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  const GLint modelAt = At(shadow, "u_model");
  for (const MeshRenderer* m : casters) {
    const GpuMesh& gpu = MeshOf(*m->model);
    if (gpu.closed != culling) {
      culling = gpu.closed;
      culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(shadowCache.casters[m].pose));
    glBindVertexArray(gpu.vao.get());
    gpu.Draw();
    ++stats.shadowCasters;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
}

ShadowCache::LightView Renderer::Impl::WantedLightView(const View& v, const Light& sun, int mapSize, bool& stale) {
  ShadowCache& cache = shadowCache;
  const Transform& eye = v.camera->transform();
  const float reach = std::min(settings.shadowDistance, v.camera->farClip);
  const float step = reach * 0.6f * kCentreStep;
  ShadowCache::LightView view;
  // The centre may be a step from the view's in each axis: the margin keeps it covered.
  view.radius = reach * 0.6f + step;
  view.texel = 2 * view.radius / static_cast<float>(mapSize);
  const Vec3 centre = eye.position() + eye.forward() * (reach * 0.5f);
  const Vec3 dir = sun.Direction();
  if (glm::dot(dir, cache.sunDirection) < std::cos(kSunTurn)) cache.sunDirection = dir;
  view.sun = cache.sunDirection;
  const Vec3 up = std::abs(view.sun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  view.view = glm::lookAtLH(Vec3(0), view.sun, up);
  // The light view's centre stays where it was until the view's centre has left it by a step
  // in some axis of the light, and then moves onto it, on whole texels so that the edges of
  // what stays in the map do not crawl. Snapped to a grid instead, the view would cross a
  // line of one of the three axes every few frames of travel, redrawing the settled map each time.
  const Vec3 wanted = Vec3(view.view * Vec4(centre, 1));
  const Vec3 off = glm::abs(wanted - cache.centre);
  // A texel short of the step: the rounding onto texels may put the centre half a texel off.
  if (view.sun != cache.centreSun || view.radius != cache.centreRadius ||
      std::max({off.x, off.y, off.z}) > step - view.texel) {
    cache.centre = Vec3(glm::round(Vec2(wanted) / view.texel) * view.texel, wanted.z);
    cache.centreSun = view.sun;
    cache.centreRadius = view.radius;
  }
  const Vec3 c = view.centre = cache.centre;
  const float r = view.radius;
  view.viewProjection = glm::orthoLH_NO(c.x - r, c.x + r, c.y - r, c.y + r, c.z - kCasterReach, c.z + r) * view.view;

  const ShadowCache::LightView& settled = cache.settled;
  const Vec3 behind = glm::abs(Vec3(settled.view * Vec4(centre, 1)) - settled.centre);
  stale = !settled.valid() || settled.radius != view.radius ||
          glm::dot(view.sun, settled.sun) < std::cos(kStaleTurns * kSunTurn) ||
          std::max({behind.x, behind.y, behind.z}) > kStaleSteps * step;
  return view;
}

void Renderer::Impl::BeginNextMap(const ShadowCache::LightView& view, std::span<const MeshRenderer* const> there) {
  ShadowCache& cache = shadowCache;
  cache.next = view;
  cache.building = true;
  cache.nextCasters.clear();
  cache.nextSignature = cache.nextDrawn = 0;
  cache.nextTriangles = cache.nextTrianglesDrawn = 0;
  cache.nextFrames = 0;
  const auto kept = std::max(cache.wantedKept, frames - cache.wantedSince);
  cache.nextShares = static_cast<int>(std::clamp<std::uint64_t>(kept / 2, 1, kNextMapFrames));
  for (auto& [renderer, caster] : cache.casters) caster.inNextMap = false;
  for (const MeshRenderer* m : there) {
    ShadowCache::Caster& caster = cache.casters[m];
    if (!Still(caster)) continue;
    caster.inNextMap = true;
    cache.nextCasters.push_back(m);
    cache.nextSignature += Mix(m);
    cache.nextTriangles += MeshOf(*m->model).count / 3;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, nextMap.framebuffer.get());
  glViewport(0, 0, shadowMapSize, shadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

bool Renderer::Impl::DrawNextMap(int frames) {
  ShadowCache& cache = shadowCache;
  cache.nextFrames = std::min(cache.nextFrames + frames, cache.nextShares);
  // This frame's share ends where the triangles drawn reach that many frames' worth; a caster
  // is never split, so a large one makes its frame's share larger.
  const bool last = cache.nextFrames == cache.nextShares;
  const long until = cache.nextTriangles * cache.nextFrames / cache.nextShares;
  std::size_t end = cache.nextDrawn;
  while (end < cache.nextCasters.size() && (last || cache.nextTrianglesDrawn < until))
    cache.nextTrianglesDrawn += MeshOf(*cache.nextCasters[end++]->model).count / 3;
  if (end > cache.nextDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, nextMap.framebuffer.get());
    DrawCasters(cache.next.viewProjection,
                std::span(cache.nextCasters).subspan(cache.nextDrawn, end - cache.nextDrawn));
  }
  cache.nextDrawn = end;
  return end == cache.nextCasters.size();
}

void Renderer::Impl::SwapInNextMap() {
  ShadowCache& cache = shadowCache;
  std::swap(settledMap, nextMap);
  cache.settled = cache.next;
  cache.settledSignature = cache.nextSignature;
  cache.building = false;
  for (auto& [renderer, caster] : cache.casters) {
    caster.inSettledMap = caster.inNextMap;
    caster.inNextMap = false;
  }
  cache.joiningSince = 0;
  stats.shadowRedraws = 1;
}

Mat4 Renderer::Impl::DrawShadows(const View& v, const Light& sun, int mapSize) {
  EnsureShadowMap(mapSize);
  ShadowCache& cache = shadowCache;
  bool stale = false;
  const ShadowCache::LightView wanted = WantedLightView(v, sun, mapSize, stale);
  if (wanted.viewProjection != cache.wanted) {
    cache.wanted = wanted.viewProjection;
    cache.wantedKept = frames - cache.wantedSince;
    cache.wantedSince = frames;
  }

  // The casters within each light view of the frame: the settled map's, the next map's while
  // one is built, and the wanted one where it is neither.
  const std::array<Mat4, 3> views{cache.settled.viewProjection, cache.next.viewProjection, wanted.viewProjection};
  const std::array<bool, 3> used{
      cache.settled.valid(), cache.building,
      (!cache.settled.valid() || views[2] != views[0]) && (!cache.building || views[2] != views[1])};
  const std::array<Frustum, 3> frusta{Frustum(used[0] ? views[0] : views[2]), Frustum(used[1] ? views[1] : views[2]),
                                      Frustum(views[2])};
  auto there = [&](const Mat4& view) -> std::vector<const MeshRenderer*>& {
    for (std::size_t i = 0; i < 3; ++i)
      if (used[i] && views[i] == view) return castersThere[i];
    return castersThere[2];
  };
  for (auto& list : castersThere) list.clear();
  // What the maps' casters mix to as found now, to tell a caster that has left either.
  std::size_t settledSignature = 0, nextSignature = 0;
  // Casters that have settled since the settled map was drawn. Their joining alone does not
  // draw it again: until something else does, they are drawn with the moving ones, which
  // leaves the same depths in the working map.
  std::size_t joining = 0, found = 0;
  for (const MeshRenderer* m : renderers) {
    if (!m->castShadows) continue;
    const Bounds bounds = m->WorldBounds();
    std::array<bool, 3> within{};
    for (std::size_t i = 0; i < 3; ++i) within[i] = used[i] && frusta[i].MayContain(bounds);
    if (!within[0] && !within[1] && !within[2]) continue;
    ++found;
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
    for (std::size_t i = 0; i < 3; ++i)
      if (within[i]) castersThere[i].push_back(m);
    if (!Still(caster)) continue;
    if (within[0] && caster.inSettledMap) settledSignature += Mix(m);
    else if (within[0]) ++joining;
    if (within[1] && caster.inNextMap) nextSignature += Mix(m);
  }
  // Forget renderers that have gone: an address may come back as another renderer.
  if (cache.casters.size() > 2 * found + 64)
    std::erase_if(cache.casters, [&](const auto& entry) { return entry.second.seen != frames; });

  if (joining == 0) cache.joiningSince = 0;
  else if (cache.joiningSince == 0) cache.joiningSince = frames;
  // Joining waits for a redraw that something else brings, but no longer than a settling.
  const bool joinNow = joining > 0 && frames - cache.joiningSince >= kSettleFrames;
  // A caster that has left a map (it moves, goes, or falls out of the light's view) takes its
  // shadow with it at once, and so does a map far behind the wanted view: drawn whole now.
  const bool left =
      settledSignature != cache.settledSignature || (cache.building && nextSignature != cache.nextSignature);
  bool redrawn = false;
  if (stale || left) {
    BeginNextMap(wanted, there(wanted.viewProjection));
    DrawNextMap(kNextMapFrames);  // every share that is left
    SwapInNextMap();
    redrawn = true;
  } else {
    if (!cache.building && (wanted.viewProjection != cache.settled.viewProjection || joinNow))
      BeginNextMap(wanted, there(wanted.viewProjection));
    // A build that a newer view has overtaken goes at twice the pace, so that the settled map
    // follows a moving view within a build or two.
    if (cache.building && DrawNextMap(wanted.viewProjection == cache.next.viewProjection ? 1 : 2)) {
      SwapInNextMap();
      redrawn = true;
    }
  }

  // Whatever of the settled map's view is not in that map is drawn over it every frame.
  movingCasters.clear();
  for (const MeshRenderer* m : there(cache.settled.viewProjection))
    if (!cache.casters[m].inSettledMap) movingCasters.push_back(m);
  DrawWorkingMap(cache.settled.viewProjection, redrawn);
  shadowTexelMetres = cache.settled.texel;
  // From clip space (-1 to 1) to the map's texture coordinates and depth (0 to 1).
  const Mat4 bias = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  return bias * cache.settled.viewProjection;
}

void Renderer::Impl::DrawWorkingMap(const Mat4& lightViewProjection, bool redrawn) {
  ShadowCache& cache = shadowCache;
  const int mapSize = shadowMapSize;
  cache.readsSettled = movingCasters.empty();
  if (cache.readsSettled) {
    // The working map is not read; whatever it holds is brought back in full when next used.
    cache.dirty = {0, 0, mapSize, mapSize};
    return;
  }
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
  DrawCasters(lightViewProjection, movingCasters);
  cache.dirty = now;
}

}  // namespace engine::render
