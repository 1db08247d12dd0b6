// World poses down a chain of parents: the figures must be exactly those of the full matrix
// products, translate * rotate * scale at each level, since play is repeated from a seed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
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

Quat ReferenceTurn(const Transform& t) {
  return t.parent() ? ReferenceTurn(*t.parent()) * t.localRotation() : t.localRotation();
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

// World poses are kept between reads: each change below comes after every level has been read,
// and every level must then read as the matrix products do from its new ancestors.
TEST(Transform, WorldPosesReadAfterAChangeAboveAreNew) {
  World world;
  std::vector<Transform*> levels;
  Transform* parent = nullptr;
  for (int depth = 0; depth < 4; ++depth) {
    Transform& t = world.CreateObject("Level", parent).transform();
    t.SetLocalPosition({1.5f * static_cast<float>(depth), 2, -1});
    t.SetLocalEulerAngles({10, 30.0f * static_cast<float>(depth), 5});
    levels.push_back(parent = &t);
  }
  Transform& other = world.CreateObject("Other").transform();
  other.SetPositionAndRotation({40, 0, -7}, QuatFromEuler({0, 90, 0}));
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"root moved",
       [&] {
         levels[0]->SetLocalPosition({3, 4, 5});
       }},
      {"middle turned",
       [&] {
         levels[1]->SetLocalEulerAngles({0, 75, 20});
       }},
      {"middle scaled",
       [&] {
         levels[2]->SetLocalScale({2, 0.5f, 1});
       }},
      {"root set in world space",
       [&] {
         levels[0]->SetRotation(QuatFromEuler({5, -40, 0}));
       }},
      {"middle moved under another", [&] { levels[1]->SetParent(&other, false); }},
      {"the other moved",
       [&] {
         other.SetPosition({-12, 1, 30});
       }},
      {"back to the top, keeping its pose", [&] { levels[1]->SetParent(nullptr); }},
  };
  for (const auto& [what, change] : changes) {
    for (Transform* t : levels) (void)t->LocalToWorld(), (void)t->rotation(), (void)t->position();
    change();
    for (std::size_t depth = 0; depth < levels.size(); ++depth) {
      SCOPED_TRACE(std::string(what) + ", level " + std::to_string(depth));
      const Transform& t = *levels[depth];
      const Mat4 m = Reference(t);
      EXPECT_LT(glm::length(t.position() - Vec3(m[3])), 1e-4f);
      EXPECT_GT(std::abs(glm::dot(t.rotation(), ReferenceTurn(t))), 1 - 1e-6f);
      for (int c = 0; c < 4; ++c) EXPECT_LT(glm::length(t.LocalToWorld()[c] - m[c]), 1e-4f) << "column " << c;
    }
  }
}

}  // namespace
}  // namespace engine
