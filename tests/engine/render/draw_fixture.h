/*
 * Gives each test a fresh world and renderer over one offscreen window that the suite shares. A
 * test fills the world through the Add helpers, adjusts the components they return, then draws.
 * The picture read back stays in picture_, where At looks up pixels, so a change to the world
 * shows there only after another draw and read.
 */
#pragma once
// Tiny scenes drawn off screen at 96 x 64 and read back: a camera, a sun, meshes.

#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/components.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine::render {

using namespace graphics;

struct Rgb {
  int r, g, b;
  int Sum() const { return r + g + b; }
};

class Draw : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // The static pointer takes ownership, so the window outlives each test's renderer until
    // TearDownTestSuite deletes it.
    window_ = host::Window::Open({.width = 64, .height = 64, .offscreen = true}, error).release();
    ASSERT_NE(window_, nullptr) << error;
  }
  static void TearDownTestSuite() { delete window_; }

  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    renderer_ = std::make_unique<Renderer>();
    box_.shapes.push_back({});
    glowBox_.shapes.push_back({});
    glowBox_.shapes[0].emissive = true;
    glowBox_.shapes[0].color = {0.2f, 0.2f, 0.2f, 1};
    // Centred at -0.05 and 0.1 high, so its top face lies at y = 0.
    ground_.shapes.push_back({.kind = ShapeKind::Box, .position = {0, -0.05f, 0}, .size = {40, 0.1f, 40}});
  }

  Camera& AddCamera(Vec3 position, Vec3 euler) {
    SceneObject& o = world_.CreateObject("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    Camera& c = o.AddComponent<Camera>();
    c.targetWidth = 96, c.targetHeight = 64;
    c.clearColor = {0, 0, 1, 1};
    return c;
  }
  Light& AddSun(Vec3 euler, float intensity) {
    SceneObject& o = world_.CreateObject("Sun");
    o.transform().SetEulerAngles(euler);
    Light& l = o.AddComponent<Light>();
    l.color = {1, 1, 1, 1};
    l.intensity = intensity;
    l.ambientColor = {1, 1, 1, 1};
    l.ambientIntensity = 0.2f;
    return l;
  }
  MeshRenderer& AddMesh(Model& model, Vec3 position, Vec3 scale = Vec3(1)) {
    SceneObject& o = world_.CreateObject("Mesh");
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    MeshRenderer& m = o.AddComponent<MeshRenderer>();
    // Only the address is kept: the model must outlive the draws that use it.
    m.model = &model;
    return m;
  }
  Rgb At(int x, int y) {
    // Four bytes a pixel, rows top first: at width 96, (48, 32) starts at (32 * 96 + 48) * 4 =
    // 12480. x and y must lie inside the picture.
    const auto i = (static_cast<std::size_t>(y) * picture_.width + x) * 4;
    return {picture_.rgba[i], picture_.rgba[i + 1], picture_.rgba[i + 2]};
  }
  void DrawAndRead(const UiDrawList* ui = nullptr) {
    renderer_->DrawFrame(world_, ui, 0, 0);
    picture_ = renderer_->ReadPicture();
    ASSERT_EQ(picture_.width, 96);
    ASSERT_EQ(picture_.height, 64);
  }

  inline static host::Window* window_ = nullptr;
  World world_;
  std::unique_ptr<Renderer> renderer_;
  Model box_, glowBox_, ground_;
  Image picture_;
};

}  // namespace engine::render
