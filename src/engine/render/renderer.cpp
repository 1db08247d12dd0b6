#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/renderer_impl.h"
#include "engine/render/shaders.h"
#include "engine/scene/world.h"

namespace engine::render {

using namespace graphics;

Renderer::Impl::Impl()
    : mesh(BuildProgram(shaders::kMeshVertex, shaders::kMeshFragment)),
      shadow(BuildProgram(shaders::kShadowVertex, shaders::kShadowFragment)),
      post(BuildProgram(shaders::kScreenVertex, shaders::kPostFragment)),
      ui(BuildProgram(shaders::kUiVertex, shaders::kUiFragment)),
      emptyVao(gl::NewVertexArray()),
      uiVertices(gl::NewBuffer()),
      uiIndices(gl::NewBuffer()),
      uiVao(gl::NewVertexArray()) {
  glBindVertexArray(uiVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices.get());
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
}

const GpuMesh& Renderer::Impl::MeshOf(const Model& model) {
  auto [it, made] = meshes.try_emplace(&model);
  GpuMesh& gpu = it->second;
  if (!made) return gpu;
  const Mesh& m = model.mesh();
  gpu.vao.Reset(gl::NewVertexArray());
  gpu.vbo.Reset(gl::NewBuffer());
  gpu.count = static_cast<GLsizei>(m.vertices.size());
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)), m.vertices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, emission)));
  glBindVertexArray(0);
  return gpu;
}

void Renderer::Impl::EnsureShadowMap(int size) {
  if (shadowMap && shadowMapSize == size) return;
  shadowMapSize = size;
  shadowMap.Reset(gl::NewTexture());
  glBindTexture(GL_TEXTURE_2D, shadowMap.get());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  // Compared in the sampler, with bilinear weights over four texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  shadowFramebuffer.Reset(gl::NewFramebuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.get(), 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

Renderer::Renderer(QualityLevel quality) : impl_(std::make_unique<Impl>()) { SetQuality(quality); }
Renderer::~Renderer() = default;

void Renderer::SetQuality(QualityLevel quality) {
  impl_->quality = quality;
  impl_->settings = SettingsFor(quality);
}
QualityLevel Renderer::quality() const { return impl_->quality; }
const FrameStats& Renderer::stats() const { return impl_->stats; }
void Renderer::Finish() const { glFinish(); }

void Renderer::DrawFrame(World& world, const UiDrawList* ui, int windowWidth, int windowHeight,
                         std::span<const WorldUiDraw> worldUi) {
  Impl& r = *impl_;
  r.stats = {};
  std::vector<Camera*> cameras = world.FindComponents<Camera>();
  std::erase_if(cameras, [](Camera* c) { return !c->enabled(); });
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  FrameLook look;
  for (Light* l : world.FindComponents<Light>())
    if (l->enabled()) {
      look.sun = l;
      break;
    }
  for (Environment* e : world.FindComponents<Environment>())
    if (e->enabled()) {
      look.environment = e;
      break;
    }
  r.renderers = world.FindComponents<MeshRenderer>();
  std::erase_if(r.renderers, [](MeshRenderer* m) { return !m->enabled() || !m->model; });

  // The picture's size: the first camera's target, else the window's, else a default.
  int width = windowWidth > 0 ? windowWidth : 1080, height = windowHeight > 0 ? windowHeight : 608;
  if (!cameras.empty() && cameras[0]->targetWidth > 0 && cameras[0]->targetHeight > 0)
    width = cameras[0]->targetWidth, height = cameras[0]->targetHeight;
  // Content may ask for any size; the driver's limit is the catch (a few thousand texels).
  GLint most = 4096;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
  width = std::clamp(width, 1, static_cast<int>(most)), height = std::clamp(height, 1, static_cast<int>(most));
  r.stats.width = width, r.stats.height = height;
  r.scene.Ensure(width, height, true);
  r.final.Ensure(width, height, false);

  glBindFramebuffer(GL_FRAMEBUFFER, r.scene.framebuffer.get());
  glViewport(0, 0, width, height);
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  View last;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    View v;
    v.camera = cameras[i];
    v.width = width, v.height = height;
    v.view = cameras[i]->ViewMatrix();
    v.projection = cameras[i]->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    v.viewProjection = v.projection * v.view;
    Mat4 shadowMatrix(1);
    int shadowMode = 0;
    if (look.sun && look.sun->shadows != LightShadows::None && look.sun->intensity > 0) {
      shadowMatrix = r.DrawShadows(v, *look.sun, r.settings.shadowMapSize);
      shadowMode = look.sun->shadows == LightShadows::Soft && r.settings.softShadows ? 2 : 1;
    }
    r.DrawMeshes(v, look, shadowMatrix, shadowMode, i == 0);
    for (const WorldUiDraw& canvas : worldUi) r.DrawWorldUi(v, canvas);
    r.DrawSeeThrough(v, shadowMode);
    ++r.stats.cameras;
    last = v;
  }
  r.PostProcess(last, look.environment, r.settings.postEffects);
  if (ui) r.DrawUi(*ui);
  r.Present(windowWidth, windowHeight);
}

void Renderer::ForgetAssets() {
  impl_->meshes.clear();
  impl_->uiTextures.clear();
}

Image Renderer::ReadPicture() const {
  const Impl& r = *impl_;
  Image image;
  if (!r.final.framebuffer) return image;
  image.width = r.final.width, image.height = r.final.height;
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, r.final.framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows run bottom first.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height / 2; ++y)
    std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                     image.rgba.begin() + (image.height - 1 - y) * row);
  image.version = 1;
  return image;
}

}  // namespace engine::render
