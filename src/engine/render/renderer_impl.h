#pragma once
// The renderer's state, shared by its passes (scene_pass.cpp, screen_pass.cpp).

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/camera_shot.h"
#include "engine/graphics/components.h"
#include "engine/graphics/display_settings.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/quality.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine::render {

// A uniform's location in a program; -1 (ignored by the setters) where it has none.
inline GLint At(const Program& p, const char* name) { return glGetUniformLocation(p.get(), name); }
// Binds the texture to the unit and points the program's sampler there.
inline void BindSampler(const Program& p, const char* name, int unit, GLuint texture) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(At(p, name), unit);
}
// Attributes 0 to 2 of the bound vertex array, from vertices of a position (3 floats), a uv (2)
// and a colour (4): the world's interface and the effects lay theirs out so.
template <class V>
void PointPositionUvColor() {
  const auto stride = static_cast<GLsizei>(sizeof(V));
  for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(V, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(V, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, gl::Offset(offsetof(V, color)));
}
// One triangle over the whole target, from a screen vertex shader with no attributes.
inline void DrawScreenTriangle(const VertexArray& empty) {
  glBindVertexArray(empty.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}
// Colours are written as seen; light adds in linear terms, roughly their square.
inline Vec3 Linear(const Color& c, float scale = 1) { return Vec3(c.r * c.r, c.g * c.g, c.b * c.b) * scale; }

// A model's mesh with its corners shared: a flat face's corners are alike within the face, so
// each is shaded once instead of once for every triangle that meets there.
struct GpuMesh {
  VertexArray vao;
  Buffer vbo, ibo;
  GLsizei count = 0;  // indices, three a triangle
  GLenum indexType = GL_UNSIGNED_SHORT;
  bool closed = false;  // seen only from outside: its back faces may be left out
  void Draw() const { glDrawElements(GL_TRIANGLES, count, indexType, nullptr); }
};

struct UiTexture {
  Texture texture;
  std::uint64_t version = ~0ull;
};

struct DepthMap {
  Texture texture;
  Framebuffer framebuffer;
};

// A caster that has kept its pose for a while is drawn once into the settled map, which is
// drawn again only when its light view or its casters change; those that move are drawn
// over a copy of it every frame. A new light view is built into a second map a share of its
// casters a frame, while the settled map and its view go on being used, and takes over once
// complete.
struct ShadowCache {
  struct Caster {
    Mat4 pose{0};
    const graphics::Model* model = nullptr;  // a new model is a new shape to cast
    int stillFrames = 0;
    bool moved = false;         // its pose or model has changed since it was first seen
    bool inSettledMap = false;  // drawn into the settled map as it stands
    bool inNextMap = false;     // among the casters of the map being built
    std::uint64_t seen = 0;     // the frame it was last among the casters
  };
  // The sun's view of a map: the matrix, and what it was chosen from.
  struct LightView {
    Mat4 viewProjection{0};  // all zeros for none
    Mat4 view{1};
    Vec3 sun{0};
    Vec3 centre{0};    // in light space
    float radius = 0;  // metres, half the map's side
    float texel = 0;   // metres
    bool valid() const { return viewProjection != Mat4(0); }
  };
  std::unordered_map<const graphics::MeshRenderer*, Caster> casters;
  LightView settled;  // the settled map's, which this frame's shadows use
  std::size_t settledSignature = 0;
  // The map being built, while `building`: its view, its casters in drawing order, how many of
  // them are drawn, and of the shares it is drawn in, how many are done.
  LightView next;
  bool building = false;
  std::vector<const graphics::MeshRenderer*> nextCasters;
  std::size_t nextSignature = 0, nextDrawn = 0;
  long nextTriangles = 0, nextTrianglesDrawn = 0;
  int nextShares = 1, nextFrames = 0;
  // The view wanted now: its matrix, the frame since which it is wanted and the frames the one
  // before was kept; the sun it follows, and its centre in light space with the sun and radius
  // that centre was chosen for.
  Mat4 wanted{0};
  std::uint64_t wantedSince = 0, wantedKept = 0;
  Vec3 sunDirection{0};
  Vec3 centre{0}, centreSun{0};
  float centreRadius = 0;
  std::uint64_t joiningSince = 0;  // the frame since which casters wait to join, 0 for none
  bool readsSettled = false;       // this frame's casters all settled: the meshes read that map
  // Texels of the working map that differ from the settled map: where the moving casters
  // were drawn last. x0, y0 inclusive, x1, y1 exclusive; empty when x0 >= x1.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  Box dirty;
};

struct WorldUiVertex {
  Vec3 position;  // world space
  Vec2 uv;
  Color color;
};

// Particles and ribbons (trails, lines), built on the CPU each frame (effects_pass.cpp). The
// colour is final but for the haze: lit, tinted, faded.
struct EffectVertex {
  Vec3 position;  // world space
  Vec2 uv;        // -1 to 1 across a particle, for its soft disc; 0 on ribbons
  Color color;
};

// One kind of effect's vertices for a frame, uploaded in one go.
struct EffectBatch {
  VertexArray vao;
  Buffer vertexBuffer, indexBuffer;
  std::vector<EffectVertex> vertices;
  std::vector<std::uint32_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Uploads and draws with the bound program; makes its GL names on first use.
  void Draw();
};

// This frame's world canvases as one list (world_ui_pass.cpp).
struct WorldUiList {
  struct Piece {
    std::size_t layer;  // the batch's place in its own canvas's list
    const graphics::Image* image;
    const graphics::UiDrawList* list;
    const graphics::UiBatch* batch;
    std::uint32_t base;  // the canvas's first vertex in the merged list
  };
  std::vector<WorldUiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<graphics::UiBatch> batches;
  std::vector<Piece> pieces;
};

// What one camera sees this frame.
struct View {
  const graphics::Camera* camera = nullptr;
  Mat4 view{1}, projection{1}, viewProjection{1};
  int width = 0, height = 0;
  // Metres beyond which nothing shows but haze: what lies wholly further is left out.
  float reach = 1e30f;
};

// The frame's sun and look, with defaults where the world has none.
inline constexpr int kMaxLamps = 4;

struct FrameLook {
  const graphics::Light* sun = nullptr;
  std::vector<const graphics::Light*> lamps;  // point lights, nearest the eye first
  const graphics::Environment* environment = nullptr;
};

// Whether the frame's full-screen pass paints the sky: where the haze has a reach.
inline bool PaintsSky(const graphics::Environment* env) { return env && env->fogEnd > env->fogStart; }

inline bool IsSeeThrough(const graphics::MeshRenderer& m) { return m.material && m.material->transparent; }

struct Renderer::Impl {
  graphics::QualityLevel quality = graphics::QualityLevel::Medium;
  graphics::QualitySettings settings = graphics::SettingsFor(quality);
  // The lit-mesh programs by shadow filter (none, one hard tap, nine soft taps) and lamps
  // (none, kMaxLamps), made when first needed.
  std::unordered_map<int, Program> lit;
  const Program& LitProgram(int shadowMode, bool lamps);
  Program shadow, ui, worldUiProgram;
  // The post programs by the passes they do (bits: occlusion 1, grading 2, rain 4), and the
  // occlusion's by its pairs (2, 4), made when first needed.
  std::unordered_map<int, Program> post;
  std::array<Program, 2> occlusionPrograms;
  VertexArray emptyVao;  // the screen triangle needs no attributes, but a bound array
  Buffer uiVertices, uiIndices;
  VertexArray uiVao;
  Buffer worldUiVertices, worldUiIndices;
  VertexArray worldUiVao;
  WorldUiList worldUi;
  Program effectProgram;  // made when first needed
  Program skyProgram;     // made when first needed
  EffectBatch particleBatch, ribbonBatch;
  std::vector<const graphics::ParticleSystem*> particleSystems;  // this frame's
  std::vector<const graphics::TrailRenderer*> trails;
  std::vector<const graphics::LineRenderer*> lines;
  Target scene, final;
  Target occlusion;  // half the picture's size, read filtered by the post pass
  Vec2 uiScale{1};   // picture pixels a pixel of the interface list, while it draws
  // The map the meshes read, the settled casters' map that it starts from each frame, and the
  // next settled map while one is built.
  DepthMap shadowMap, settledMap, nextMap;
  ShadowCache shadowCache;
  int shadowMapSize = 0;
  float shadowTexelMetres = 0;  // the last shadow map's texel, in metres
  std::unordered_map<const graphics::Model*, GpuMesh> meshes;
  std::unordered_map<const graphics::Image*, UiTexture> uiTextures;
  std::vector<graphics::MeshRenderer*> renderers;            // opaque
  std::vector<graphics::MeshRenderer*> seeThrough;           // of transparent materials
  std::vector<const graphics::MeshRenderer*> movingCasters;  // this frame's, drawn over the settled map
  // This frame's casters within the settled map's light view, the next map's and the wanted one.
  std::array<std::vector<const graphics::MeshRenderer*>, 3> castersThere;
  std::uint64_t frames = 0;
  std::vector<std::pair<float, const graphics::MeshRenderer*>> sorted;  // by distance from the eye
  std::vector<std::pair<float, const graphics::Light*>> lamps;          // this view's, nearest first
  FrameStats stats;
  // The outline effect's (outline_pass.cpp): this frame's marked meshes, and its pictures.
  std::vector<const graphics::MeshRenderer*> outlined;
  Program outlineMaskProgram, outlineSpreadProgram, outlineLineProgram;
  Target outlineMask, outlineSpread;

  Impl();
  const GpuMesh& MeshOf(const graphics::Model& model);
  // renderer.cpp
  // This frame's sun, lamps and look, and the drawables into renderers, seeThrough and the
  // effect lists.
  FrameLook Gather(World& world);
  int MaxPictureSize() const;  // pixels a side, the driver's limit
  // The cameras in turn into scene, then the post pass into final; both at one size.
  void DrawCameras(std::span<const graphics::Camera* const> cameras, const FrameLook& look,
                   const graphics::DisplaySettings& display, std::span<const graphics::WorldUiDraw> worldUi,
                   double time);
  graphics::Image Read(const Target& target) const;  // rows top first
  // shots.cpp: one camera into pictures of its own; scene and final are as before afterwards.
  graphics::Image Shoot(World& world, const graphics::Camera& camera, int width, int height,
                        std::span<const graphics::WorldUiDraw> worldUi);
  // shadow_pass.cpp
  void EnsureShadowMap(int size);
  Mat4 DrawShadows(const View& view, const graphics::Light& sun, int mapSize);
  // The light view wanted now; stale when the settled map's is too far behind it to be
  // followed over frames.
  ShadowCache::LightView WantedLightView(const View& view, const graphics::Light& sun, int mapSize, bool& stale);
  void DrawCasters(const Mat4& lightViewProjection, std::span<const graphics::MeshRenderer* const> casters);
  // The next settled map: begun for a view from the casters there, drawn a share at a time
  // (`frames` more of its shares), and swapped in for the settled map once whole.
  void BeginNextMap(const ShadowCache::LightView& view, std::span<const graphics::MeshRenderer* const> there);
  bool DrawNextMap(int frames);  // true once every caster is drawn
  void SwapInNextMap();
  void DrawWorkingMap(const Mat4& lightViewProjection, bool redrawn);
  // scene_pass.cpp
  void DrawMeshes(const View& view, const FrameLook& look, const Mat4& shadowMatrix, int shadowMode, bool clearColor);
  // see_through_pass.cpp: after the meshes and world canvases, with the meshes' shadow mode.
  void DrawSeeThrough(const View& view, const FrameLook& look, int shadowMode);
  // effects_pass.cpp: ribbons right after the opaque meshes, as they lie on them; particles
  // after everything else of the view, back to front. Both blend and write no depth.
  void DrawRibbons(const View& view, const FrameLook& look);
  void DrawParticles(const View& view, const FrameLook& look);
  void UseEffectProgram(const View& view, const FrameLook& look);
  // screen_pass.cpp
  // The rain always; occlusion and grading only where effects are allowed. time: the
  // world's, in seconds, for what moves.
  void PostProcess(const View& view, const graphics::Environment* environment, bool effects, double time);
  // The scene's ambient occlusion into `occlusion`, from its depth.
  void Occlude(const View& view, const graphics::Environment& environment);
  // Over the first camera's clear colour, where the environment has haze: the sky's gradient.
  void PaintSky(const View& view, const graphics::Environment& environment);
  // listSize: the pixels the list was laid out in, drawn over the whole picture.
  void DrawUi(const graphics::UiDrawList& list, Vec2 listSize);
  // world_ui_pass.cpp: the world canvases into the scene's picture, depth-tested against the
  // meshes.
  void DrawWorldUi(const View& view, std::span<const graphics::WorldUiDraw> canvases);
  // outline_pass.cpp: the meshes of every marked object and below it, then a camera's line
  // round them, over the finished picture (final) and before the interface.
  void GatherOutlined(World& world);
  void DrawOutline(const View& view, const graphics::OutlineEffect& effect);
  // Batches from the bound vertex array, with program bound; clips apply only to screen
  // pixels. indices: how many the bound index buffer holds.
  void DrawUiBatches(const Program& program, std::span<const graphics::UiBatch> batches, std::size_t indices,
                     bool clips);
  const UiTexture& TextureOf(const graphics::Image& image);
  void Present(int windowWidth, int windowHeight);
};

// The renderer's face to the world's photos.
class Renderer::Shooter final : public graphics::CameraShooter {
 public:
  explicit Shooter(Renderer::Impl& impl) : impl_(impl) {}
  graphics::Image Shoot(World& world, const graphics::Camera& camera, int width, int height,
                        const std::vector<graphics::WorldUiDraw>& canvases) override {
    return impl_.Shoot(world, camera, width, height, canvases);
  }

 private:
  Renderer::Impl& impl_;
};

}  // namespace engine::render
