// The outline camera effect, drawn off screen: two crates on the ground seen from 12 m
// straight above (about 0.22 m a pixel, the origin at pixel (48, 32)); the one at x = -3 is
// marked, the one at x = +3 is not.

#include "draw_fixture.h"
#include "engine/graphics/outline.h"

namespace engine::render {
namespace {

class OutlineDraw : public Draw {
 protected:
  void SetUp() override {
    Draw::SetUp();
    camera_ = &AddCamera({0, 12, 0}, {90, 0, 0});
    AddSun({45, 0, 0}, 1);
    AddMesh(ground_, {0, 0, 0}).castShadows = false;
    effect_ = &camera_->object().AddComponent<OutlineEffect>();
    effect_->lineColor = {1, 0, 1, 1};
    effect_->lineWidth = 50;  // 3 pixels at 64 rows
    // The marker sits on a parent without a mesh: the meshes below it are outlined.
    SceneObject& crate = world_.CreateObject("Crate");
    crate.transform().SetPosition({-3, 0.5f, 0});
    marked_ = &AddMesh(box_, {-3, 0.5f, 0});
    marked_->transform().SetParent(&crate.transform());
    marker_ = &crate.AddComponent<OutlineMarker>();
    AddMesh(box_, {3, 0.5f, 0});
  }
  bool Line(int x, int y) {
    const Rgb c = At(x, y);
    return c.r > 200 && c.g < 60 && c.b > 200;
  }
  int LinePixels(int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = x0; x < x1; ++x) n += Line(x, y) ? 1 : 0;
    return n;
  }
  void NextFrame() { world_.Step(1.0f / 60); }
  Camera* camera_ = nullptr;
  OutlineEffect* effect_ = nullptr;
  OutlineMarker* marker_ = nullptr;
  MeshRenderer* marked_ = nullptr;
};

TEST_F(OutlineDraw, TheMarkedCrateAloneHasALineOfTheWidthAskedRoundItsSilhouette) {
  DrawAndRead();
  // The marked crate's top, nearer the camera than the ground, spans columns 30 to 35 and rows
  // 29 to 34.
  for (auto [x, y] : {std::pair{28, 32}, {37, 32}, {32, 27}, {32, 36}}) EXPECT_TRUE(Line(x, y)) << x << ", " << y;
  EXPECT_FALSE(Line(32, 32)) << "the crate itself stays as lit";
  EXPECT_FALSE(Line(26, 32)) << "no wider than asked";
  EXPECT_FALSE(Line(32, 25));
  EXPECT_EQ(LinePixels(48, 96), 0) << "the unmarked crate has none";

  effect_->lineWidth = 100;  // 6 pixels
  DrawAndRead();
  EXPECT_TRUE(Line(25, 32));
  EXPECT_FALSE(Line(22, 32));
}

TEST_F(OutlineDraw, TheLineShowsThroughWhatStandsInFront) {
  AddMesh(box_, {-3, 4, 0}, {4, 0.2f, 4});  // a roof between the camera and the crate
  DrawAndRead();
  EXPECT_TRUE(Line(28, 32));
  EXPECT_TRUE(Line(37, 32));
  EXPECT_FALSE(Line(32, 32));
}

TEST_F(OutlineDraw, DestroyingTheMarkerOrTakingTheEffectAwayStopsIt) {
  DrawAndRead();
  ASSERT_GT(LinePixels(0, 48), 20);
  effect_->SetEnabled(false);
  DrawAndRead();
  EXPECT_EQ(LinePixels(0, 96), 0) << "a camera without a live effect draws no line";
  effect_->SetEnabled(true);
  world_.Destroy(*marker_);
  NextFrame();
  DrawAndRead();
  EXPECT_EQ(LinePixels(0, 96), 0);
  // Marking the other crate moves the line there.
  for (MeshRenderer* m : world_.FindComponents<MeshRenderer>())
    if (m->model == &box_ && m != marked_ && m->transform().position().x > 0) m->object().AddComponent<OutlineMarker>();
  DrawAndRead();
  EXPECT_EQ(LinePixels(0, 48), 0);
  EXPECT_GT(LinePixels(48, 96), 20);
}

}  // namespace
}  // namespace engine::render
