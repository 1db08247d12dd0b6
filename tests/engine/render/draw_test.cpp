// Draws tiny scenes off screen and reads the picture back.

#include <glm/gtc/matrix_transform.hpp>

#include "draw_fixture.h"

namespace engine::render {
namespace {

// A white cube seen from its front-left corner, lit from the left: the left face takes the sun,
// the right face only ambient light, and the sky shows the clear colour.
TEST_F(Draw, LitFaceIsBrighterThanShadedFaceAndSkyIsClearColour) {
  AddCamera({-2, 1.2f, -2}, {25, 45, 0});
  AddSun({20, 80, 0}, 1);  // shining towards +x, a little down
  AddMesh(box_, {0, 0, 0});
  DrawAndRead();
  const Rgb left = At(40, 36), right = At(56, 36), sky = At(2, 2);
  EXPECT_GT(left.Sum(), right.Sum() + 150) << left.Sum() << " vs " << right.Sum();
  EXPECT_NEAR(left.r, left.b, 3);  // white light on a white box stays grey
  EXPECT_EQ(sky.b, 255);
  EXPECT_EQ(sky.r + sky.g, 0);
  EXPECT_EQ(renderer_->stats().drawn, 1);
}

// A see-through box in front of the sky and the ground: both show through it, tinted, and it
// throws no shadow where an opaque box would.
TEST_F(Draw, TransparentMaterialBlendsOverWhatIsBehindAndCastsNoShadow) {
  AddCamera({0, 12, 0}, {90, 0, 0});  // looking straight down, +z up the picture
  AddSun({45, 0, 0}, 1);              // shining towards +z and down
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  DrawAndRead();
  const Rgb bare = At(48, 24), bareCentre = At(48, 32);
  Material ghost;
  ghost.tint = {1, 0, 0, 0.5f};
  ghost.transparent = true;
  MeshRenderer& box = AddMesh(box_, {0, 1, 0}, {1, 2, 1});
  box.material = &ghost;
  DrawAndRead();
  EXPECT_NEAR(At(48, 24).Sum(), bare.Sum(), 6);  // where an opaque post would shade the ground
  const Rgb through = At(48, 32);                // the box's top, over the ground
  EXPECT_GT(through.r, through.g + 30);
  EXPECT_GT(through.g, bareCentre.g / 3);  // half the ground's colour still comes through
  EXPECT_LT(through.g, bareCentre.g);
  EXPECT_EQ(renderer_->stats().drawn, 2);
  EXPECT_EQ(renderer_->stats().shadowCasters, 0);
}

// A post standing between the sun and the ground throws a shadow; soft and hard both darken.
TEST_F(Draw, SunShadowDarkensTheGroundBehindACaster) {
  AddCamera({0, 12, 0}, {90, 0, 0});   // looking straight down, +z up the picture
  Light& sun = AddSun({45, 0, 0}, 1);  // shining towards +z and down
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  AddMesh(box_, {0, 1, 0}, {1, 2, 1});  // 1 m wide, 2 m tall from y = 0
  for (LightShadows mode : {LightShadows::Hard, LightShadows::Soft, LightShadows::None}) {
    SCOPED_TRACE(std::string(EnumName(mode)));
    sun.shadows = mode;
    DrawAndRead();
    // The shadow falls up the picture from the post; the ground beside it is in the sun.
    const Rgb shaded = At(48, 24), sunny = At(16, 24);
    if (mode == LightShadows::None) EXPECT_NEAR(shaded.Sum(), sunny.Sum(), 6);
    else EXPECT_LT(shaded.Sum() + 100, sunny.Sum()) << shaded.Sum() << " vs " << sunny.Sum();
  }
}

// Closed meshes cast from the faces turned to the sun only; an open one casts from either
// side. A disc facing the ground, as the sun shines on its back, still shades it.
TEST_F(Draw, AnOpenShapeCastsFromItsBackFacesToo) {
  AddCamera({0, 12, 0}, {90, 0, 0});
  AddSun({45, 0, 0}, 1).shadows = LightShadows::Hard;
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  Model disc;  // 1 m across, turned from the axis outwards at its own height: it faces down
  disc.shapes.push_back({.kind = ShapeKind::Lathe, .sides = 16, .outline = {{0, 0}, {1, 0}}});
  AddMesh(disc, {0, 1, 0});
  DrawAndRead();
  // Its shadow falls a metre up the picture from it; the ground well beside it is in the sun.
  const Rgb shaded = At(48, 24), sunny = At(16, 24);
  EXPECT_LT(shaded.Sum() + 100, sunny.Sum()) << shaded.Sum() << " vs " << sunny.Sum();
}

// Still casters are kept in a map from frame to frame; one that then moves or goes away
// takes its shadow with it, in the very next frame.
TEST_F(Draw, AShadowLeavesWithItsCasterAfterItHasSettled) {
  AddCamera({0, 12, 0}, {90, 0, 0});
  AddSun({45, 0, 0}, 1).shadows = LightShadows::Hard;
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  MeshRenderer& post = AddMesh(box_, {0, 1, 0}, {1, 2, 1});
  Model pebble;  // too small to shade anything
  pebble.shapes.push_back({.kind = ShapeKind::Box, .size = {0.01f, 0.01f, 0.01f}});
  enum Change { kMoved, kDisabled, kWalkedAway, kReshaped };
  for (const Change change : {kMoved, kDisabled, kWalkedAway, kReshaped}) {
    SCOPED_TRACE(change);
    post.SetEnabled(true);
    post.model = &box_;
    post.transform().SetPosition({0, 1, 0});
    for (int frame = 0; frame < 90; ++frame) DrawAndRead();  // long enough to settle
    const Rgb sunny = At(16, 24);
    ASSERT_LT(At(48, 24).Sum() + 100, sunny.Sum());
    if (change == kDisabled) {
      post.SetEnabled(false);
    } else if (change == kReshaped) {
      post.model = &pebble;
    } else if (change == kMoved) {
      post.transform().SetPosition({15, 1, 0});  // out of the picture
    } else {
      // Never still long enough to settle: drawn over the settled map every frame, and
      // where it was must be brought back.
      for (int step = 1; step <= 30; ++step) {
        post.transform().SetPosition({0.5f * static_cast<float>(step), 1, 0});
        DrawAndRead();
      }
    }
    DrawAndRead();
    EXPECT_NEAR(At(48, 24).Sum(), sunny.Sum(), 6);
  }
}

// Drawing the settled map again costs a software driver a frame's worth of shadows, so it is
// drawn again only when it must be: a caster that has settled joins it with the next redraw
// that something else brings, or a settling later, and is drawn with the moving casters until
// then; a camera that moves less than a step of the light view, wherever that step falls,
// brings none. Through all of it the shadow stays where it is.
TEST_F(Draw, TheSettledShadowMapIsDrawnAgainOnlyWhenItMust) {
  Camera& camera = AddCamera({0, 12, 0}, {90, 0, 0});
  AddSun({45, 0, 0}, 1).shadows = LightShadows::Hard;
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  MeshRenderer& post = AddMesh(box_, {0, 1, 0}, {1, 2, 1});
  int redraws = 0;
  auto draw = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      DrawAndRead();
      redraws += renderer_->stats().shadowRedraws;
    }
  };
  draw(1);
  EXPECT_EQ(redraws, 1);  // the first light view
  const Rgb sunny = At(16, 24);
  auto shaded = [&] { return At(48, 24).Sum() + 100 < sunny.Sum(); };
  draw(90);  // the post has settled at the 61st frame, and waits
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(shaded());
  draw(60);  // and has joined a settling later
  EXPECT_EQ(redraws, 2);
  EXPECT_TRUE(shaded());
  // To and fro across the camera's starting point, a metre each way.
  for (int i = -20; i <= 20; ++i) {
    camera.transform().SetPosition({0.1f * static_cast<float>(std::abs(i) - 10), 12, 0});
    draw(1);
  }
  camera.transform().SetPosition({0, 12, 0});
  draw(1);
  EXPECT_EQ(redraws, 2);
  EXPECT_TRUE(shaded());
  // A caster of the settled map that moves away leaves it at once.
  post.transform().SetPosition({15, 1, 0});
  draw(1);
  EXPECT_EQ(redraws, 3);
  EXPECT_NEAR(At(48, 24).Sum(), sunny.Sum(), 6);
}

// When the sun turns or the view steps, the next settled map is drawn over a few frames while
// the last one is still read: every frame in between shows every caster's shadow, and the
// map it ends in gives the very picture that a renderer drawing it whole at once gives. A
// caster leaving on the way still takes its shadow with it at once; one settling on the way
// keeps its shadow; a jump of the camera is drawn whole at once.
TEST_F(Draw, ANewSettledShadowMapIsBuiltOverFramesAndEndsAsAWholeRedraw) {
  Camera& camera = AddCamera({0, 16, 0}, {90, 0, 0});  // +z up the picture, some 28 x 18 m seen
  Light& sun = AddSun({45, 0, 0}, 1);                  // shadows fall 2 m towards +z
  sun.shadows = LightShadows::Hard;
  AddMesh(ground_, {0, 0, 0}).castShadows = false;
  std::vector<MeshRenderer*> posts;
  for (float z : {-6.0f, -1.0f, 4.0f})
    for (float x : {-4.0f, 0.0f, 4.0f, 8.0f}) posts.push_back(&AddMesh(box_, {x, 1, z}, {1, 2, 1}));
  const Vec3 walkedOff{30, 1, 30};
  // Where a post at p shades the ground, and where the ground before it is in the sun.
  auto pixel = [&](Vec3 p) {
    const Vec4 clip = camera.ProjectionMatrix(96.0f / 64) * camera.ViewMatrix() * Vec4(p, 1);
    return std::pair{static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 96),
                     static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * 64)};
  };
  auto checkShadows = [&](int frame) {
    for (const MeshRenderer* post : posts) {
      const Vec3 p = post->transform().position();
      if (p == walkedOff) continue;
      const auto [sx, sy] = pixel(p + Vec3(0, -1, 1.5f));
      const auto [lx, ly] = pixel(p + Vec3(0, -1, -1.5f));
      if (std::min({sx, sy, lx, ly}) < 0 || std::max(sx, lx) >= 96 || std::max(sy, ly) >= 64) continue;  // out of sight
      EXPECT_LT(At(sx, sy).Sum() + 100, At(lx, ly).Sum())
          << "frame " << frame << ", the post at " << p.x << ", " << p.z;
    }
  };
  enum Change { kSunTurns, kCameraSteps, kCasterLeaves, kCasterSettles, kCameraJumps };
  for (const Change change : {kSunTurns, kCameraSteps, kCasterLeaves, kCasterSettles, kCameraJumps}) {
    SCOPED_TRACE(change);
    renderer_ = std::make_unique<Renderer>();
    sun.transform().SetEulerAngles({45, 0, 0});
    camera.transform().SetPosition({0, 16, 0});
    for (std::size_t i = 0; i < posts.size(); ++i)
      posts[i]->transform().SetPosition(
          {-4.0f + 4.0f * static_cast<float>(i % 4), 1, -6.0f + 5.0f * static_cast<float>(i / 4)});
    MeshRenderer& late = *posts.back();
    if (change == kCasterSettles) late.transform().SetPosition({-8, 1, 1});
    int redraws = 0;
    for (int frame = 0; frame < 140; ++frame) {  // settled, and joined a settling later
      DrawAndRead();
      redraws += renderer_->stats().shadowRedraws;
    }
    ASSERT_EQ(redraws, 2);
    // A late post comes in that settles two frames into the build.
    if (change == kCasterSettles) late.transform().SetPosition({-8, 1, -1});
    for (int frame = 0; change == kCasterSettles && frame < 58; ++frame) DrawAndRead();
    checkShadows(-1);
    if (change == kCameraSteps) camera.transform().SetPosition({5.5f, 16, 0});  // a step and some
    else if (change == kCameraJumps) camera.transform().SetPosition({12, 16, 0});
    else sun.transform().SetEulerAngles({45.4f, 0, 0});  // turned a little more than the map follows
    int between = 0;
    for (; between < 20; ++between) {
      if (change == kCasterLeaves && between == 2) posts[5]->transform().SetPosition(walkedOff);
      DrawAndRead();
      checkShadows(between);
      if (renderer_->stats().shadowRedraws != 0) break;
    }
    if (change == kCameraJumps) EXPECT_EQ(between, 0);
    else if (change == kCasterLeaves) EXPECT_EQ(between, 2);
    else EXPECT_GT(between, 2);  // frames of the old map, read whole
    EXPECT_LE(between, 8);
    for (int frame = 0; frame < 3; ++frame) DrawAndRead();
    const Image built = picture_;
    renderer_ = std::make_unique<Renderer>();  // draws every caster at once
    DrawAndRead();
    EXPECT_EQ(built.rgba, picture_.rgba);
  }
}

// At night only ambient light is left; an emissive part glows while its keyword is on.
TEST_F(Draw, EmissiveStaysBrightAtNightWhileItsKeywordIsOn) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  Light& sun = AddSun({50, 0, 0}, 0);
  sun.ambientIntensity = 0.05f;
  Material glow;
  glow.emissionColor = {1, 0.8f, 0.4f, 1};
  glow.EnableEmission();
  AddMesh(glowBox_, {0.8f, 0, 0}).material = &glow;
  AddMesh(box_, {-0.8f, 0, 0});
  DrawAndRead();
  const Rgb lamp = At(64, 32), wall = At(32, 32);
  EXPECT_GT(lamp.r, 240);
  EXPECT_GT(lamp.r, lamp.b + 60);  // the emission's warm colour, not white
  EXPECT_LT(wall.Sum(), 200);
  glow.DisableEmission();
  DrawAndRead();
  EXPECT_LT(At(64, 32).Sum(), 100);
}

// Culling leaves out what is behind the camera; the interface draws over the scene inside its
// clip rectangle only.
TEST_F(Draw, CullsWhatIsBehindAndClipsTheInterface) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  AddMesh(box_, {0, 0, 0});
  AddMesh(box_, {0, 0, -10});
  UiDrawList ui;
  const Color red{1, 0, 0, 1};
  ui.vertices = {{{0, 0}, {0, 0}, red}, {{96, 0}, {1, 0}, red}, {{96, 64}, {1, 1}, red}, {{0, 64}, {0, 1}, red}};
  ui.indices = {0, 1, 2, 0, 2, 3};
  ui.batches.push_back({.firstIndex = 0, .indexCount = 6, .clip = {0, 0, 20, 10}, .clipped = true});
  DrawAndRead(&ui);
  EXPECT_EQ(renderer_->stats().drawn, 1);
  EXPECT_EQ(renderer_->stats().culled, 1);
  const Rgb inside = At(5, 5), below = At(5, 30);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.b, 0);
  EXPECT_EQ(below.b, 255);  // the clear colour: the clip held
}

// Cameras draw in order of depth: a later one draws over an earlier one's picture, keeping its
// sky, whatever order they were made in.
TEST_F(Draw, LaterCamerasDrawOverEarlierOnes) {
  Camera& over = AddCamera({0, 0, -3}, {0, 0, 0});
  over.depth = 1;
  over.clearColor = {1, 0, 0, 1};                      // not shown: only the first camera clears the picture
  Camera& under = AddCamera({0, 0, -3}, {0, 180, 0});  // looking away from the box
  under.depth = 0;
  AddSun({50, 0, 0}, 0).ambientIntensity = 1;
  AddMesh(box_, {0, 0, 0});
  DrawAndRead();
  EXPECT_EQ(renderer_->stats().cameras, 2);
  const Rgb box = At(48, 32), sky = At(2, 2);
  EXPECT_GT(box.g, 200);  // the white box, seen by the later camera
  EXPECT_EQ(sky.b, 255);  // the earlier camera's blue sky
  EXPECT_EQ(sky.r, 0);
}

// Content may ask for an absurd picture; it is held to what the driver can make.
TEST_F(Draw, AnAbsurdTargetSizeIsHeldToTheDriversLimit) {
  Camera& camera = AddCamera({0, 0, -3}, {0, 0, 0});
  camera.targetWidth = 1000000, camera.targetHeight = 2;
  EXPECT_NO_THROW(renderer_->DrawFrame(world_, nullptr, 0, 0));
  EXPECT_GT(renderer_->stats().width, 1000);
  EXPECT_LT(renderer_->stats().width, 1000000);
}

// A world canvas is drawn in the scene, where it stands: seen where nothing is in front of
// it, hidden where a mesh nearer the camera covers it.
TEST_F(Draw, AWorldCanvasShowsInTheSceneAndHidesBehindMeshes) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  AddMesh(box_, {0.9f, 0, -1}, {0.6f, 3, 0.2f});  // in front of the canvas's right side
  WorldUiDraw sign;
  // 200 x 200 pixels at 1 cm each, centred on the origin, facing the camera.
  sign.pixelsToWorld = glm::scale(glm::translate(Mat4(1), Vec3(-1, 1, 0)), Vec3(0.01f, -0.01f, 1));
  const Color red{1, 0, 0, 1};
  sign.drawList.vertices = {
      {{0, 0}, {0, 0}, red}, {{200, 0}, {1, 0}, red}, {{200, 200}, {1, 1}, red}, {{0, 200}, {0, 1}, red}};
  sign.drawList.indices = {0, 1, 2, 0, 2, 3};
  sign.drawList.batches.push_back({.firstIndex = 0, .indexCount = 6});
  renderer_->DrawFrame(world_, nullptr, 0, 0, {&sign, 1});
  picture_ = renderer_->ReadPicture();
  const Rgb seen = At(36, 32), hidden = At(73, 32), beside = At(2, 32);
  EXPECT_EQ(seen.r, 255);
  EXPECT_EQ(seen.b, 0);
  EXPECT_GT(hidden.g, 20);   // the grey box, not the red canvas
  EXPECT_EQ(beside.b, 255);  // the clear colour beyond the canvas's edge
  EXPECT_EQ(renderer_->stats().canvases, 1);

  // Seen from behind, a canvas is left out rather than shown mirrored.
  WorldUiDraw back = sign;
  back.pixelsToWorld = glm::rotate(Mat4(1), glm::pi<float>(), Vec3(0, 1, 0)) * sign.pixelsToWorld;
  renderer_->DrawFrame(world_, nullptr, 0, 0, {&back, 1});
  EXPECT_EQ(renderer_->stats().canvases, 0);

  // Behind the camera, a canvas that gives its size is left out.
  sign.pixelSize = {200, 200};
  sign.pixelsToWorld = glm::translate(Mat4(1), Vec3(0, 0, -8)) * sign.pixelsToWorld;
  renderer_->DrawFrame(world_, nullptr, 0, 0, {&sign, 1});
  EXPECT_EQ(renderer_->stats().canvases, 0);
}

// Grading follows the frame's Environment where the quality allows post effects; Low leaves
// the picture as lit.
TEST_F(Draw, ColourGradingFollowsTheEnvironmentAndTheQuality) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  AddSun({50, 0, 0}, 1);
  AddMesh(box_, {0, 0, 0});
  Environment& env = world_.CreateObject("Look").AddComponent<Environment>();
  env.fogEnd = 0;  // no haze
  env.ambientOcclusion = false;
  env.saturation = 1, env.contrast = 1, env.warmth = 0;
  env.exposure = 0.5f;
  renderer_->SetQuality(QualityLevel::Low);
  DrawAndRead();
  const int plain = At(48, 32).Sum();
  struct Case {
    QualityLevel quality;
    bool grading;
    bool darker;
  };
  const Case cases[] = {{QualityLevel::Medium, true, true},
                        {QualityLevel::High, true, true},
                        {QualityLevel::Medium, false, false},
                        {QualityLevel::Low, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.quality) << " grading " << c.grading);
    renderer_->SetQuality(c.quality);
    env.colorGrading = c.grading;
    DrawAndRead();
    if (c.darker) EXPECT_NEAR(At(48, 32).Sum(), plain / 2.0, 6);
    else EXPECT_NEAR(At(48, 32).Sum(), plain, 3);
  }
}

// An image's pixels land where its coordinates say, rows top first, times the vertex colour;
// a new version of the pixels is uploaded again.
// A lamp lights the ground within its range, brightest below it, and nothing beyond.
TEST_F(Draw, ALampLightsTheGroundWithinItsRange) {
  AddCamera({0, 12, 0}, {90, 0, 0});
  AddSun({45, 0, 0}, 0).ambientIntensity = 0.05f;  // night
  AddMesh(ground_, {0, 0, 0});
  SceneObject& lampObject = world_.CreateObject("Lamp");
  lampObject.transform().SetPosition({0, 2, 0});
  Light& lamp = lampObject.AddComponent<Light>();
  lamp.type = LightType::Point, lamp.range = 4, lamp.intensity = 1.5f;
  DrawAndRead();
  const int below = At(48, 32).Sum(), aside = At(48 + 9, 32).Sum(), beyond = At(90, 32).Sum();
  EXPECT_GT(below, aside + 30);
  EXPECT_GT(aside, beyond + 30);
  EXPECT_EQ(renderer_->stats().lamps, 1);
  lamp.SetEnabled(false);
  DrawAndRead();
  EXPECT_NEAR(At(48, 32).Sum(), beyond, 6);
  EXPECT_EQ(renderer_->stats().lamps, 0);
}

// What lies wholly beyond the haze's end would show only the haze's colour: it is left out.
TEST_F(Draw, MeshesWhollyInTheHazeAreLeftOut) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  Environment& env = world_.CreateObject("Look").AddComponent<Environment>();
  env.fogStart = 10, env.fogEnd = 50;
  AddMesh(box_, {0, 0, 30});
  AddMesh(box_, {0, 0, 60});
  DrawAndRead();
  EXPECT_EQ(renderer_->stats().drawn, 1);
  env.fogEnd = 80;
  DrawAndRead();
  EXPECT_EQ(renderer_->stats().drawn, 2);
}

// Rain streaks light some of the sky's pixels, at every quality; a dry sky stays even.
TEST_F(Draw, RainFallsAcrossThePictureOnlyWhileItRains) {
  AddCamera({0, 0, -3}, {-30, 0, 0});  // up at the sky
  Environment& env = world_.CreateObject("Look").AddComponent<Environment>();
  env.fogEnd = 0, env.colorGrading = false, env.ambientOcclusion = false;
  auto streaked = [&] {
    int lit = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 96; ++x) lit += At(x, y).r > 40;  // the clear colour is pure blue
    return lit;
  };
  for (QualityLevel quality : {QualityLevel::Low, QualityLevel::Medium}) {
    renderer_->SetQuality(quality);
    env.rain = 0;
    DrawAndRead();
    EXPECT_EQ(streaked(), 0);
    env.rain = 1;
    DrawAndRead();
    EXPECT_GT(streaked(), 30) << EnumName(quality);
  }
}

TEST_F(Draw, InterfaceImagesAreSampledTopFirstAndTinted) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  Image image;
  image.width = 2, image.height = 2;
  image.rgba = {0, 255, 0, 255, 255, 255, 255, 255,   // top: green, white
                0, 0,   0, 255, 255, 255, 0,   255};  // bottom: black, yellow
  image.version = 1;
  UiDrawList ui;
  const Color tint{1, 0.5f, 1, 1};
  ui.vertices = {{{0, 0}, {0, 0}, tint}, {{96, 0}, {1, 0}, tint}, {{96, 64}, {1, 1}, tint}, {{0, 64}, {0, 1}, tint}};
  ui.indices = {0, 1, 2, 0, 2, 3};
  ui.batches.push_back({.image = &image, .firstIndex = 0, .indexCount = 6});
  DrawAndRead(&ui);
  struct Case {
    int x, y;
    Rgb expected;
  };
  const Case cases[] = {{4, 4, {0, 128, 0}}, {92, 4, {255, 128, 255}}, {4, 60, {0, 0, 0}}, {92, 60, {255, 128, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const Rgb got = At(c.x, c.y);
    EXPECT_NEAR(got.r, c.expected.r, 2);
    EXPECT_NEAR(got.g, c.expected.g, 2);
    EXPECT_NEAR(got.b, c.expected.b, 2);
  }
  image.rgba[0] = 255;  // the top-left pixel turns yellow
  image.version = 2;
  DrawAndRead(&ui);
  EXPECT_NEAR(At(4, 4).r, 255, 2);
}

}  // namespace
}  // namespace engine::render
