/*
 * Turns a world into one finished picture per DrawFrame call and keeps the GL objects that outlive
 * a frame. DrawFrame settles quality and size, has Gather and GatherOutlined fill the lists in
 * Impl, then runs DrawCameras, the interface and Present in that order. The passes pass little to
 * each other directly: they share those lists, the scene and final targets, and the stats, so
 * gathering and sizing must come before drawing. Programs and meshes are built on first use and
 * kept in maps, which means a first use costs more than later ones.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/graphics/display_settings.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shaders.h"
#include "engine/scene/world.h"

namespace engine::render {

using namespace graphics;

// Builds a variant on first request and afterwards returns the stored one. The key packs both
// choices: soft shadows with lamps give 2 * 2 + 1 = 5, no shadows without lamps give 0. Modes
// outside 0 to 2 are clamped, so taps is never indexed out of range.
const Program& Renderer::Impl::LitProgram(int shadowMode, bool lamps) {
  const int mode = std::clamp(shadowMode, 0, 2);
  auto [it, made] = lit.try_emplace(mode * 2 + (lamps ? 1 : 0));
  if (made) {
    const int taps[] = {0, 1, 9};
    // GLSL ES wants the version directive first, so it leads this prefix and the shader sources
    // follow. Both stages get the same prefix and so agree on the lamp count and taps.
    const std::string defines = "#version 300 es\n#define SHADOW_TAPS " + std::to_string(taps[mode]) +
                                "\n#define LAMPS " + std::to_string(lamps ? kMaxLamps : 0) + "\n";
    it->second = BuildProgram(defines + shaders::kMeshVertex, defines + shaders::kMeshFragment);
  }
  return it->second;
}

// Needs a current context, since every initialiser creates GL objects.
Renderer::Impl::Impl()
    : shadow(BuildProgram(shaders::kPositionVertex, shaders::kShadowFragment)),
      ui(BuildProgram(shaders::kUiVertex, shaders::kUiFragment)),
      worldUiProgram(BuildProgram(shaders::kWorldUiVertex, shaders::kUiFragment)),
      emptyVao(gl::NewVertexArray()),
      uiVertices(gl::NewBuffer()),
      uiIndices(gl::NewBuffer()),
      uiVao(gl::NewVertexArray()),
      worldUiVertices(gl::NewBuffer()),
      worldUiIndices(gl::NewBuffer()),
      worldUiVao(gl::NewVertexArray()) {
  glBindVertexArray(uiVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices.get());
  // The index buffer binding is stored in the bound vertex array, and each attribute pointer
  // captures the array buffer bound at that moment. The vertex array therefore has to be bound
  // first, here and for the world interface below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices.get());
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(UiVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(UiVertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(UiVertex, color)));
  glBindVertexArray(worldUiVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, worldUiVertices.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, worldUiIndices.get());
  PointPositionUvColor<WorldUiVertex>();
  glBindVertexArray(0);
}

namespace {
// Bitwise alike: corners of one face share position, normal, colour and glow exactly.
using VertexBits = std::array<std::uint32_t, 10>;
// Three floats each of position, normal and colour plus one of emission fill the ten words. A
// field added to MeshVertex stops the build here until VertexBits grows with it.
static_assert(sizeof(MeshVertex) == sizeof(VertexBits), "a vertex has no padding to compare");
// Points into the mesh's own vertices, so a key is good only while that mesh stays put. Comparing
// bits makes 0.0 and -0.0 differ, which costs a spare corner but never merges unlike ones.
struct VertexKey {
  const MeshVertex* v;
  VertexBits Bits() const { return std::bit_cast<VertexBits>(*v); }
  bool operator==(const VertexKey& o) const { return Bits() == o.Bits(); }
};
// Hashes the same bits that equality compares, so equal keys have equal hashes.
struct VertexHash {
  std::size_t operator()(const VertexKey& k) const {
    const VertexBits bits = k.Bits();
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bits.data()), sizeof(bits)));
  }
};
}  // namespace

// Uploads a model's mesh on the first call and finds it by the model's address from then on,
// without looking at the mesh again. The returned reference survives later insertions, as
// unordered_map does not move its elements.
const GpuMesh& Renderer::Impl::MeshOf(const Model& model) {
  auto [it, made] = meshes.try_emplace(&model);
  GpuMesh& gpu = it->second;
  if (!made) return gpu;
  const Mesh& m = model.mesh();
  std::vector<MeshVertex> corners;
  std::vector<std::uint32_t> indices;
  indices.reserve(m.vertices.size());
  std::unordered_map<VertexKey, std::uint32_t, VertexHash> seen;
  for (const MeshVertex& v : m.vertices) {
    // The size before the push is the index the new corner is about to get. Two triangles A B C
    // and A C D give four corners and the indices 0 1 2 0 2 3.
    auto [at, fresh] = seen.try_emplace(VertexKey{&v}, static_cast<std::uint32_t>(corners.size()));
    if (fresh) corners.push_back(v);
    indices.push_back(at->second);
  }
  gpu.vao.Reset(gl::NewVertexArray());
  gpu.vbo.Reset(gl::NewBuffer());
  gpu.ibo.Reset(gl::NewBuffer());
  gpu.count = static_cast<GLsizei>(indices.size());
  gpu.closed = m.closed;
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(MeshVertex)), corners.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo.get());
  // With 65535 corners the highest index is 65534, so 16 bits suffice and 0xffff, the primitive
  // restart value, stays unused. indexType must match the data uploaded, because Draw passes it to
  // GL.
  if (corners.size() <= 0xffff) {
    const std::vector<std::uint16_t> shorts(indices.begin(), indices.end());
    gpu.indexType = GL_UNSIGNED_SHORT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(std::uint16_t)), shorts.data(),
                 GL_STATIC_DRAW);
  } else {
    gpu.indexType = GL_UNSIGNED_INT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(MeshVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(MeshVertex, normal)));
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(MeshVertex, color)));
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(MeshVertex, emission)));
  // A first call leaves no vertex array bound, so callers bind the mesh's array after MeshOf
  // returns, as DrawOutline does.
  glBindVertexArray(0);
  return gpu;
}

// impl_ is declared before shooter_, so the Impl exists when the Shooter takes its reference to
// it.
Renderer::Renderer(QualityLevel quality)
    : impl_(std::make_unique<Impl>()), shooter_(std::make_shared<Shooter>(*impl_)) {
  SetQuality(quality);
}
// Defined here because destroying impl_ needs the complete Impl, which the public header only
// declares.
Renderer::~Renderer() = default;

// Level and settings change together, so the passes never see one without the other. A quality set
// in the world's DisplaySettings replaces this one at the next DrawFrame.
void Renderer::SetQuality(QualityLevel quality) {
  impl_->quality = quality;
  impl_->settings = SettingsFor(quality);
}
QualityLevel Renderer::quality() const { return impl_->quality; }
const FrameStats& Renderer::stats() const { return impl_->stats; }
void Renderer::Finish() const { glFinish(); }

// Refills the frame's lists with bare pointers into the world, so they are good for this frame
// only.
FrameLook Renderer::Impl::Gather(World& world) {
  FrameLook look;
  for (Light* l : world.FindComponents<Light>()) {
    if (!l->enabled()) continue;
    if (l->type == LightType::Point) {
      if (l->intensity > 0 && l->range > 0) look.lamps.push_back(l);
    } else if (!look.sun) {
      // The first enabled light that is not a point light becomes the sun, even at zero intensity;
      // later ones are ignored.
      look.sun = l;
    }
  }
  for (Environment* e : world.FindComponents<Environment>())
    if (e->enabled()) {
      look.environment = e;
      break;
    }
  renderers = world.FindComponents<MeshRenderer>();
  // From here on every listed renderer has a model, so passes may dereference it unchecked.
  std::erase_if(renderers, [](MeshRenderer* m) { return !m->enabled() || !m->model; });
  // See-through ones are drawn apart, after everything opaque, and cast no shadow.
  seeThrough.clear();
  // The see-through ones are copied out before the erase below removes them from renderers.
  for (MeshRenderer* m : renderers)
    if (IsSeeThrough(*m)) seeThrough.push_back(m);
  std::erase_if(renderers, [](MeshRenderer* m) { return IsSeeThrough(*m); });
  particleSystems.clear(), trails.clear(), lines.clear();
  for (const ParticleSystem* p : world.FindComponents<ParticleSystem>())
    if (p->enabled() && !p->particles().empty()) particleSystems.push_back(p);
  // A ribbon needs two points to have a length.
  for (const TrailRenderer* t : world.FindComponents<TrailRenderer>())
    if (t->enabled() && t->points().size() > 1) trails.push_back(t);
  for (const LineRenderer* l : world.FindComponents<LineRenderer>())
    if (l->enabled() && l->positionCount() > 1) lines.push_back(l);
  return look;
}

int Renderer::Impl::MaxPictureSize() const {
  // Stands as the limit if the query writes nothing.
  GLint most = 4096;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
  return static_cast<int>(most);
}

// Draws all cameras into the one scene target, at its size, so scene must be sized and Gather run
// beforehand.
void Renderer::Impl::DrawCameras(std::span<const Camera* const> cameras, const FrameLook& look,
                                 const DisplaySettings& display, std::span<const WorldUiDraw> worldUi, double time) {
  const int width = scene.width, height = scene.height;
  glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer.get());
  glViewport(0, 0, width, height);
  // No camera means no mesh pass to clear the target, so it is blacked here; PostProcess then gets
  // a default View with a null camera.
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  View last;
  std::vector<std::pair<View, const OutlineEffect*>> outlines;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    View v;
    v.camera = cameras[i];
    v.width = width, v.height = height;
    v.view = cameras[i]->ViewMatrix();
    v.projection = cameras[i]->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    v.viewProjection = v.projection * v.view;
    if (const Environment* env = look.environment; env && env->fogEnd > env->fogStart) v.reach = env->fogEnd;
    Mat4 shadowMatrix(1);
    int shadowMode = 0;
    if (look.sun && look.sun->shadows != LightShadows::None && look.sun->intensity > 0 &&
        display.shadows != ShadowLimit::None) {
      shadowMatrix = DrawShadows(v, *look.sun, settings.shadowMapSize);
      const bool soft = settings.softShadows && display.shadows == ShadowLimit::All;
      // Nine taps need a soft sun, a quality that allows them and a display limit of All. A soft
      // sun at a quality without soft shadows gets mode 1, the single hard tap.
      shadowMode = look.sun->shadows == LightShadows::Soft && soft ? 2 : 1;
    }
    // Only the first camera asks for the colour clear, so later ones draw over its picture.
    DrawMeshes(v, look, shadowMatrix, shadowMode, i == 0);
    DrawRibbons(v, look);
    DrawWorldUi(v, worldUi);
    DrawSeeThrough(v, look, shadowMode);
    DrawParticles(v, look);
    ++stats.cameras;
    last = v;
    if (const auto* effect = cameras[i]->GetComponent<OutlineEffect>(); effect && effect->enabled())
      outlines.emplace_back(v, effect);
  }
  // Runs once a frame, with the last camera's view. Outlines wait until after it because they are
  // painted onto final, which this pass fills.
  PostProcess(last, look.environment, settings.postEffects, time);
  for (const auto& [v, effect] : outlines) DrawOutline(v, *effect);
}

void Renderer::DrawFrame(World& world, const UiDrawList* ui, int windowWidth, int windowHeight,
                         std::span<const WorldUiDraw> worldUi) {
  Impl& r = *impl_;
  r.stats = {};
  // Counted before drawing, so the first frame is 1 and 0 stays free to mean none in the shadow
  // cache.
  ++r.frames;
  const DisplaySettings& display = DisplaySettings::Of(world);
  // Comes before any drawing, since the passes read the settings this replaces.
  if (display.quality && *display.quality != r.quality) SetQuality(*display.quality);
  std::vector<Camera*> found = world.FindComponents<Camera>();
  std::erase_if(found, [](Camera* c) { return !c->enabled(); });
  // A stable sort keeps cameras of equal depth in the order the world gave them.
  std::stable_sort(found.begin(), found.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  const std::vector<const Camera*> cameras(found.begin(), found.end());
  const FrameLook look = r.Gather(world);
  r.GatherOutlined(world);

  // The picture's size: the first camera's target, else the window's, else a default.
  int width = windowWidth > 0 ? windowWidth : 1080, height = windowHeight > 0 ? windowHeight : 608;
  if (!cameras.empty() && cameras[0]->targetWidth > 0 && cameras[0]->targetHeight > 0)
    width = cameras[0]->targetWidth, height = cameras[0]->targetHeight;
  // The player's resolution wins over both: it is what the device can afford.
  if (display.pictureWidth > 0 && display.pictureHeight > 0) {
    width = display.pictureWidth, height = display.pictureHeight;
    // The screen may have changed shape since the setting was applied (a window resized, a
    // phone turned): the height follows it, or the picture would be letterboxed.
    const int screenWidth = static_cast<int>(display.screenSize.x),
              screenHeight = static_cast<int>(display.screenSize.y);
    // A picture 1280 wide on a 1920 by 1080 screen becomes 1280 * 1080 / 1920 = 720 high. The
    // floor of 1 catches very wide screens, where the division gives 0.
    if (screenWidth > 0 && screenHeight > 0) height = std::max(1, width * screenHeight / screenWidth);
  }
  // Content may ask for any size; the driver's limit is the catch (a few thousand texels).
  const int most = r.MaxPictureSize();
  // The lower bound also keeps the aspect ratio in DrawCameras from dividing by zero.
  width = std::clamp(width, 1, most), height = std::clamp(height, 1, most);
  r.stats.width = width, r.stats.height = height;
  r.scene.Ensure(width, height, true);
  r.final.Ensure(width, height, false);

  r.DrawCameras(cameras, look, display, worldUi, world.time());
  // The interface is laid out in the window's pixels; a picture of another size takes it scaled.
  if (ui)
    r.DrawUi(*ui, display.screenSize.x > 0 && display.screenSize.y > 0 ? display.screenSize : Vec2(width, height));
  r.Present(windowWidth, windowHeight);
}

Image Renderer::ReadPicture() const { return impl_->Read(impl_->final); }

// Gives an empty image when the target has no framebuffer yet, as before the first frame.
Image Renderer::Impl::Read(const Target& target) const {
  Image image;
  if (!target.framebuffer) return image;
  image.width = target.width, image.height = target.height;
  // Widened before multiplying: 30000 by 30000 pixels take 3.6 billion bytes, more than an int
  // holds.
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  // Binds for reading only, leaving the draw framebuffer as it was.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows run bottom first.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  // Swaps rows from both ends inward. Of five rows, 0 trades with 4 and 1 with 3, and the middle
  // one stays.
  for (int y = 0; y < image.height / 2; ++y)
    std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                     image.rgba.begin() + (image.height - 1 - y) * row);
  image.version = 1;
  return image;
}

}  // namespace engine::render
