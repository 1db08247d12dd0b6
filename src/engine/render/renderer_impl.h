#pragma once
// The renderer's state, shared by its passes (scene_pass.cpp, screen_pass.cpp).

#include <unordered_map>
#include <vector>

#include "engine/graphics/components.h"
#include "engine/graphics/quality.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine::render {

struct GpuMesh {
  VertexArray vao;
  Buffer vbo;
  GLsizei count = 0;
};

struct UiTexture {
  Texture texture;
  std::uint64_t version = ~0ull;
};

// What one camera sees this frame.
struct View {
  const graphics::Camera* camera = nullptr;
  Mat4 view{1}, projection{1}, viewProjection{1};
  int width = 0, height = 0;
};

// The frame's sun and look, with defaults where the world has none.
struct FrameLook {
  const graphics::Light* sun = nullptr;
  const graphics::Environment* environment = nullptr;
};

inline bool IsSeeThrough(const graphics::MeshRenderer& m) { return m.material && m.material->transparent; }

struct Renderer::Impl {
  graphics::QualityLevel quality = graphics::QualityLevel::Medium;
  graphics::QualitySettings settings = graphics::SettingsFor(quality);
  Program mesh, shadow, post, ui;
  VertexArray emptyVao;  // the screen triangle needs no attributes, but a bound array
  Buffer uiVertices, uiIndices;
  VertexArray uiVao;
  Target scene, final;
  Texture shadowMap;
  Framebuffer shadowFramebuffer;
  int shadowMapSize = 0;
  float shadowTexelMetres = 0;  // the last shadow map's texel, in metres
  std::unordered_map<const graphics::Model*, GpuMesh> meshes;
  std::unordered_map<const graphics::Image*, UiTexture> uiTextures;
  std::vector<graphics::MeshRenderer*> renderers;
  FrameStats stats;

  Impl();
  const GpuMesh& MeshOf(const graphics::Model& model);
  void EnsureShadowMap(int size);
  // scene_pass.cpp
  Mat4 DrawShadows(const View& view, const graphics::Light& sun, int mapSize);
  void DrawMeshes(const View& view, const FrameLook& look, const Mat4& shadowMatrix, int shadowMode, bool clearColor);
  // see_through_pass.cpp; after the meshes and world canvases, with the same shadow mode.
  void DrawSeeThrough(const View& view, int shadowMode);
  // screen_pass.cpp
  // The sky's fade into the haze always; occlusion and grading only where effects are allowed.
  void PostProcess(const View& view, const graphics::Environment* environment, bool effects);
  void DrawUi(const graphics::UiDrawList& list);
  // A world canvas into the scene's picture, depth-tested against the meshes.
  void DrawWorldUi(const View& view, const graphics::WorldUiDraw& canvas);
  // The list's batches with the ui program bound; clips apply only to screen pixels. Without
  // upload, the list drawn last is drawn again from the buffers it left.
  void DrawUiBatches(const graphics::UiDrawList& list, bool clips, bool upload = true);
  const UiTexture& TextureOf(const graphics::Image& image);
  void Present(int windowWidth, int windowHeight);
};

}  // namespace engine::render
