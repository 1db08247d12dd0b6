// Particles, trails and lines drawn over a ground seen from 12 m straight above: +x to the
// right, +z up the picture, about 0.22 m a pixel, the origin at pixel (48, 32).

#include "draw_fixture.h"
#include "engine/graphics/effects.h"

namespace engine::render {
namespace {

class EffectsDraw : public Draw {
 protected:
  void SetUp() override {
    Draw::SetUp();
    camera_ = &AddCamera({0, 12, 0}, {90, 0, 0});
    sun_ = &AddSun({45, 0, 0}, 1);  // shining towards +z and down
    AddMesh(ground_, {0, 0, 0}).castShadows = false;
  }
  ParticleSystem& AddPuff(Vec3 at, Color color, float size = 2) {
    SceneObject& o = world_.CreateObject("Smoke");
    o.transform().SetPosition(at);
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.startColor = p.endColor = color;
    p.startSize = p.endSize = size;
    p.startSpeed = 0, p.gravity = 0;
    p.Emit(1);
    return p;
  }
  LineRenderer& AddLine(const std::vector<Vec3>& points, Color color, float width = 1) {
    LineRenderer& l = world_.CreateObject("Line").AddComponent<LineRenderer>();
    l.SetPositions(points);
    l.color = color, l.width = width;
    return l;
  }
  // Pixel of a ground point, near enough for the middle of a band 4 pixels wide or more.
  static int Column(float x) { return 48 + static_cast<int>(std::lround(x / 0.2165f)); }
  static int Row(float z) { return 32 - static_cast<int>(std::lround(z / 0.2165f)); }
  int AlphaAt(int x, int y) const { return picture_.rgba[(static_cast<std::size_t>(y) * picture_.width + x) * 4 + 3]; }
  Camera* camera_ = nullptr;
  Light* sun_ = nullptr;
};

// A puff is a soft disc in its colour, dimmed by the night, over the ground, and throws no
// shadow where an opaque one of its size would.
TEST_F(EffectsDraw, ParticlesAreSoftDiscsLitBySunAndAmbientWithoutShadow) {
  sun_->shadows = LightShadows::Hard;
  DrawAndRead();
  const Rgb ground = At(48, 32), groundCorner = At(52, 36), groundBehind = At(48, Row(1.6f));
  AddPuff({0, 1, 0}, {1, 0, 0, 1});
  DrawAndRead();
  EXPECT_EQ(renderer_->stats().particles, 1);
  const Rgb centre = At(48, 32);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 20);  // opaque at its centre
  const Rgb corner = At(52, 36);
  EXPECT_NEAR(corner.Sum(), groundCorner.Sum(), 6);  // the quad's corner does not show
  const Rgb between = At(50, 32);                    // half way out: part puff, part ground
  EXPECT_GT(between.g, 20);
  EXPECT_LT(between.g, ground.g - 20);
  EXPECT_NEAR(At(48, Row(1.6f)).Sum(), groundBehind.Sum(), 6);  // no shadow
  EXPECT_EQ(AlphaAt(50, 32), 255);                              // the picture stays opaque under a puff
  sun_->intensity = 0;                                          // night: the ambient light alone
  DrawAndRead();
  EXPECT_LT(At(48, 32).r, centre.r - 60);
  EXPECT_GT(At(48, 32).r, 40);
}

// The sky is painted after the meshes, fading into the haze at the horizon; a puff in front of
// it keeps its own colour there, and the sky around it is painted as ever.
TEST_F(EffectsDraw, ParticlesAgainstTheSkyAtTheHorizonKeepTheirColour) {
  camera_->transform().SetPosition({0, 1.5f, -10});
  camera_->transform().SetEulerAngles({0, 0, 0});  // level, the horizon across the middle
  Environment& env = world_.CreateObject("Look").AddComponent<Environment>();
  env.fogColor = {1, 1, 1, 1}, env.fogStart = 50, env.fogEnd = 300;
  env.ambientOcclusion = false, env.colorGrading = false;
  DrawAndRead();
  const Rgb horizon = At(70, 31), above = At(48, 2);
  EXPECT_GT(horizon.r, 200);  // the haze's white, not the clear blue
  AddPuff({0, 1.5f, 0}, {1, 0, 0, 1});
  DrawAndRead();
  const Rgb puff = At(48, 31);
  EXPECT_GT(puff.r, 200);
  EXPECT_LT(puff.g, 40);
  EXPECT_LT(puff.b, 40);
  EXPECT_NEAR(At(70, 31).Sum(), horizon.Sum(), 3);
  EXPECT_NEAR(At(48, 2).Sum(), above.Sum(), 3);
  EXPECT_EQ(AlphaAt(48, 31), 255);
}

// Puffs are drawn furthest first: the nearer one covers the further one, in whichever order
// their systems were made. They write no depth, so neither hides the other by that.
TEST_F(EffectsDraw, ParticlesBlendBackToFront) {
  for (const bool nearFirst : {false, true}) {
    SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    ParticleSystem& a = AddPuff({0, nearFirst ? 6.0f : 1.0f, 0}, nearFirst ? green : red);
    ParticleSystem& b = AddPuff({0, nearFirst ? 1.0f : 6.0f, 0}, nearFirst ? red : green);
    DrawAndRead();
    const Rgb seen = At(48, 32);
    EXPECT_GT(seen.g, 150);
    EXPECT_LT(seen.r, 20);
    a.Clear(), b.Clear();
  }
}

// A line lies on the ground in its own colour, whole where its alpha is and blended where it is
// not; the material's tint multiplies it; an object in front hides it.
TEST_F(EffectsDraw, LinesLieOnTheGroundInTheirColourAndAreHiddenBehindMeshes) {
  DrawAndRead();
  const Rgb ground = At(Column(2), Row(0));
  LineRenderer& route = AddLine({{-8, 0, 0}, {8, 0, 0}}, {1, 0, 0, 1});
  AddMesh(box_, {-4, 1, 0});  // a crate on the route, left of the middle
  Material tint;
  tint.tint = {1, 1, 1, 1};
  route.materials.emplace_back(&tint);
  DrawAndRead();
  EXPECT_EQ(renderer_->stats().ribbons, 1);
  Rgb on = At(Column(2), Row(0));
  EXPECT_EQ(on.r, 255);
  EXPECT_EQ(on.g + on.b, 0);
  EXPECT_NEAR(At(Column(2), Row(1.5f)).Sum(), ground.Sum(), 6);  // beside the band
  const Rgb crate = At(Column(-4), Row(0));                      // the crate's top, not the line
  EXPECT_GT(crate.g, 60) << crate.r;
  EXPECT_NEAR(crate.r, crate.g, 6);
  tint.tint = {0, 0, 1, 1};  // red times blue: black
  DrawAndRead();
  EXPECT_LT(At(Column(2), Row(0)).Sum(), 5);
  route.materials.clear();
  route.color = {1, 0, 0, 0.5f};
  DrawAndRead();
  on = At(Column(2), Row(0));
  EXPECT_GT(on.r, ground.r - 10);
  EXPECT_NEAR(on.g, ground.g / 2.0, 12);
}

// A line in its object's frame moves and turns with the object.
TEST_F(EffectsDraw, ALocalLineFollowsItsObject) {
  LineRenderer& line = AddLine({{-8, 0, 0}, {8, 0, 0}}, {0, 0, 1, 1});
  line.useWorldSpace = false;
  line.transform().SetPosition({0, 0, -3});
  DrawAndRead();
  EXPECT_GT(At(48, Row(-3)).b, 240);
  EXPECT_LT(At(48, Row(-3)).r, 10);
  EXPECT_GT(At(48, Row(0)).r, 100);             // not where its points would be in world space
  line.transform().SetEulerAngles({0, 90, 0});  // now along z, through x = 0
  DrawAndRead();
  EXPECT_GT(At(48, Row(2)).b, 240);
  EXPECT_GT(At(Column(3), Row(-3)).r, 100);
}

// A skid mark: laid while emitting, kept after, fading with age; its ribbons do not join
// across a break. It lies on the road whichever way its object's up axis points.
TEST_F(EffectsDraw, TrailsFadeWithAgeAndBreaksLeaveGaps) {
  DrawAndRead();
  const int ground = At(Column(-4), Row(2)).Sum();
  for (const float roll : {0.0f, 180.0f}) {
    SCOPED_TRACE(testing::Message() << "roll " << roll);
    TrailRenderer& skid = world_.CreateObject("Skid").AddComponent<TrailRenderer>();
    skid.time = 6, skid.width = 1, skid.minVertexDistance = 0.5f;
    skid.color = {0, 0, 0, 1};
    skid.transform().SetEulerAngles({0, 0, roll});
    for (int i = 0; i <= 20; ++i) {
      const float x = -5 + 0.5f * static_cast<float>(i);
      if (x == 0) skid.Break();  // from -0.5 to 0 no mark
      skid.transform().SetPosition({x, 0, 2});
      world_.Step(0.25f);
    }
    skid.emitting = false;
    DrawAndRead();
    EXPECT_EQ(renderer_->stats().ribbons, 2);
    const int old = At(Column(-4), Row(2)).Sum(), fresh = At(Column(4), Row(2)).Sum();
    EXPECT_LT(fresh, 80);                                      // dark and nearly whole
    EXPECT_LT(old, ground - 60);                               // still there
    EXPECT_GT(old, fresh + 100);                               // but faded
    EXPECT_GT(At(Column(-0.25f), Row(2)).Sum(), ground - 60);  // the gap
    for (int i = 0; i < 30; ++i) world_.Step(0.25f);           // all older than its time
    DrawAndRead();
    EXPECT_EQ(renderer_->stats().ribbons, 0);
    EXPECT_NEAR(At(Column(4), Row(2)).Sum(), ground, 6);
  }
}

}  // namespace
}  // namespace engine::render
