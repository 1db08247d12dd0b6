// World poses down a chain of parents: the figures must be exactly those of the full matrix
// products, translate * rotate * scale at each level, since play is repeated from a seed.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Mat4 Reference(const Transform& t) {
  const Mat4 local = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                     glm::scale(Mat4(1), t.localScale());
  return t.parent() ? Reference(*t.parent()) * local : local;
}

// Same floats; a zero may differ in sign, which == allows.
void ExpectSame(const Mat4& a, const Mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(a[c][r], b[c][r]) << "column " << c << ", row " << r;
}

TEST(Transform, WorldPosesDownAChainAreThoseOfTheFullMatrixProducts) {
  World world;
  Random random(7);
  const auto any = [&](float lo, float hi) { return random.Range(lo, hi); };
  // Five chains six deep, with turns, uneven scales (one negative) and offsets far from the origin.
  for (int chain = 0; chain < 5; ++chain) {
    std::vector<Transform*> levels;
    Transform* parent = nullptr;
    for (int depth = 0; depth < 6; ++depth) {
      Transform& t = world.CreateObject("Level", parent).transform();
      t.SetLocalPosition({any(-500, 500), any(-20, 20), any(-500, 500)});
      t.SetLocalEulerAngles({any(0, 360), any(0, 360), any(0, 360)});
      t.SetLocalScale(depth == 3 ? Vec3(-1, 1, 1) : Vec3(any(0.5f, 2), any(0.5f, 2), any(0.5f, 2)));
      levels.push_back(parent = &t);
    }
    for (Transform* t : levels) {
      SCOPED_TRACE(chain);
      const Mat4 m = Reference(*t);
      ExpectSame(t->LocalToWorld(), m);
      const Vec3 p{any(-3, 3), any(-3, 3), any(-3, 3)};
      const Vec3 seen = t->TransformPoint(p), expected = Vec3(m * Vec4(p, 1));
      for (int i = 0; i < 3; ++i) EXPECT_EQ(seen[i], expected[i]);
      const Vec3 at = t->position();
      const Vec3 atExpected =
          t->parent() ? Vec3(Reference(*t->parent()) * Vec4(t->localPosition(), 1)) : t->localPosition();
      for (int i = 0; i < 3; ++i) EXPECT_EQ(at[i], atExpected[i]);
    }
  }
}

}  // namespace
}  // namespace engine
