// The town's pedestrian looks as content: each is a figure only (its root carries the
// animation player and nothing else), stands 1.5 to 1.8 m on its feet, keeps to a few hundred
// triangles, has the clips pedestrians ask for, and walks with arms swinging against its legs
// without a foot going into the ground. Half use each kind of player.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "apps/types/all_types.h"
#include "engine/animation/animation.h"
#include "engine/content/content_store.h"
#include "engine/graphics/components.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace {

constexpr std::size_t kTriangles = 600;  // a person; the town has a few dozen in view
const char* const kClips[] = {"idle", "idle_look", "idle_shift", "walk", "walk_slow"};

class PedestrianLooks : public testing::Test {
 protected:
  PedestrianLooks() { world.MakeCurrent(); }

  std::vector<std::string> Looks() const {
    std::vector<std::string> out;
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(KORVANI_CONTENT_DIR) / "templates/pedestrians"))
      if (f.path().stem().string().starts_with("look_")) out.push_back("pedestrians/" + f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // The lowest and highest points of every mesh under the figure, in world space.
  static std::pair<float, float> Heights(engine::SceneObject& figure) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (auto* r : figure.GetComponentsInChildren<engine::graphics::MeshRenderer>()) {
      const engine::Mat4 m = r->transform().LocalToWorld();
      for (const auto& v : r->model->mesh().vertices) {
        const float y = (m * engine::Vec4(v.position, 1)).y;
        low = std::min(low, y);
        high = std::max(high, y);
      }
    }
    return {low, high};
  }

  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  engine::Diagnostics faults;
};

TEST_F(PedestrianLooks, EachIsAFigureOfTheRightSizeWithTheClipsPedestriansPlay) {
  const std::vector<std::string> looks = Looks();
  ASSERT_GE(looks.size(), 6u);
  int blenders = 0, players = 0;
  float x = 0;
  for (const std::string& path : looks) {
    SCOPED_TRACE(path);
    auto* look = static_cast<engine::Template*>(store.Find(engine::Template::StaticType(), path, faults, {}));
    ASSERT_NE(look, nullptr) << faults.Text();
    engine::SceneObject& figure = engine::Instantiate(world, *look, {x += 3, 0, 0}, engine::Quat(1, 0, 0, 0));
    ASSERT_EQ(figure.components().size(), 1u) << "the root holds its player only";
    auto* blender = figure.GetComponent<engine::ClipBlender>();
    auto* player = figure.GetComponent<engine::ClipPlayer>();
    ASSERT_TRUE(blender || player);
    blenders += blender != nullptr;
    players += player != nullptr;
    EXPECT_EQ(blender ? blender->startClip : player->startClip, "idle");
    for (const char* clip : kClips) {
      const float length = blender ? blender->ClipLength(clip) : player->ClipLength(clip);
      EXPECT_TRUE(length >= 0.8f && length <= 3) << clip << " lasts " << length << " s";
    }
    std::size_t triangles = 0;
    for (auto* r : figure.GetComponentsInChildren<engine::graphics::MeshRenderer>())
      triangles += r->model->mesh().TriangleCount();
    EXPECT_LE(triangles, kTriangles);

    world.Step(0.02f);
    const auto [low, high] = Heights(figure);
    EXPECT_NEAR(low, 0, 0.03f) << "on its feet";
    EXPECT_TRUE(high >= 1.5f && high <= 1.8f) << "stands " << high << " m";
    world.Destroy(figure);
    world.Step(0.02f);
  }
  EXPECT_LE(std::abs(blenders - players), 1) << blenders << " blenders, " << players << " players";
}

TEST_F(PedestrianLooks, WalksSwingArmsAgainstLegsAndKeepFeetAboveGround) {
  for (const std::string& path : Looks()) {
    SCOPED_TRACE(path);
    auto* look = static_cast<engine::Template*>(store.Find(engine::Template::StaticType(), path, faults, {}));
    ASSERT_NE(look, nullptr) << faults.Text();
    engine::SceneObject& figure = engine::Instantiate(world, *look);
    auto* blender = figure.GetComponent<engine::ClipBlender>();
    auto* player = figure.GetComponent<engine::ClipPlayer>();
    for (const char* walk : {"walk", "walk_slow"}) {
      if (blender) blender->CrossFade(walk, 0);
      if (player) player->Play(walk);
      // The pitch of a limb against its rest pose, degrees; positive is back.
      auto pitch = [&](const char* part) {
        engine::Transform* t = figure.transform().Find(part);
        return t ? engine::EulerFromQuat(t->localRotation()).x : 0;
      };
      auto signed180 = [](float d) { return d > 180 ? d - 360 : d; };
      float lowest = 1;
      bool swung = false;
      for (int i = 0; i < 75; ++i) {  // 1.5 s: a whole stride of either walk
        world.Step(0.02f);
        lowest = std::min(lowest, Heights(figure).first);
        const float leg = signed180(pitch("Left Leg")), otherLeg = signed180(pitch("Right Leg"));
        const float arm = signed180(pitch("Body/Left Arm"));
        if (std::abs(leg) > 10) {
          swung = true;
          EXPECT_LT(leg * otherLeg, 0) << walk << ": the legs go against each other";
          EXPECT_LT(leg * arm, 0) << walk << ": an arm goes against the leg on its side";
        }
      }
      EXPECT_TRUE(swung) << walk;
      EXPECT_GT(lowest, -0.02f) << walk << ": a foot went into the ground";
    }
    world.Destroy(figure);
    world.Step(0.02f);
  }
}

}  // namespace
