#pragma once
// A small figure to animate (a body with an arm under it, and a leg beside it, each posed
// away from identity so that a lost rest pose shows) and clips made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/world.h"

namespace animtest {

using engine::AnimationClip;
using engine::ClipKey;
using engine::ClipTrack;
using engine::Quat;
using engine::Vec3;

inline std::unique_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop,
                                           std::vector<ClipTrack> tracks) {
  auto clip = std::make_unique<AnimationClip>();
  clip->name = name;
  clip->path = "clips/" + name;
  clip->length = length;
  clip->loop = loop;
  clip->tracks = std::move(tracks);
  return clip;
}

// A track turning about x from 0 at the start to degrees halfway, back to 0 at the end.
inline ClipTrack Swing(std::string part, float length, float degrees) {
  return {std::move(part), {{0, Vec3(0)}, {length / 2, Vec3(degrees, 0, 0)}, {length, Vec3(0)}}};
}

// Rotations equal within about a tenth of a degree, either sign of the quaternion.
inline ::testing::AssertionResult SameTurn(const Quat& a, const Quat& b) {
  const float dot = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  if (dot > 1 - 1e-6f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "turns differ by " << glm::degrees(2 * std::acos(std::min(dot, 1.0f)))
                                       << " degrees";
}

inline Quat Pitch(float degrees) { return engine::QuatFromEuler({degrees, 0, 0}); }

class Figure : public ::testing::Test {
 protected:
  Figure() {
    world.MakeCurrent();
    root = &world.CreateDormantObject("Figure");
    body = &world.CreateDormantObject("Body", &root->transform());
    arm = &world.CreateDormantObject("Left Arm", &body->transform());
    leg = &world.CreateDormantObject("Left Leg", &root->transform());
    body->transform().SetLocalPosition({0, 0.9f, 0});
    arm->transform().SetLocalPosition({-0.27f, 0.5f, 0});
    arm->transform().SetLocalEulerAngles({0, 0, -4});
    leg->transform().SetLocalPosition({-0.1f, 0.87f, 0});
    leg->transform().SetLocalEulerAngles({0, 0, 3});
  }

  // A clip set of the clips, kept for the test's length.
  engine::ClipSet* Set(const std::vector<const AnimationClip*>& list) {
    auto& set = *sets.emplace_back(std::make_unique<engine::ClipSet>());
    for (const AnimationClip* c : list) set.clips.emplace_back(const_cast<AnimationClip*>(c));
    return &set;
  }

  // A player of type T on the figure with the clips (in a set of its own for a ClipPlayer),
  // enabled as content would be.
  template <class T>
  T& Player(const std::vector<const AnimationClip*>& list, const std::string& start = {}) {
    auto& p = root->AddComponent<T>();
    if constexpr (std::is_same_v<T, engine::ClipPlayer>) p.clipSet = Set(list);
    else
      for (const AnimationClip* c : list) p.clips.emplace_back(const_cast<AnimationClip*>(c));
    p.startClip = start;
    world.Awaken(*root);
    return p;
  }

  // Frames of 0.05 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.05f);
  }

  engine::Transform& Arm() { return arm->transform(); }
  engine::Transform& Leg() { return leg->transform(); }
  engine::Transform& Body() { return body->transform(); }
  Quat armRest = engine::QuatFromEuler({0, 0, -4});
  Quat legRest = engine::QuatFromEuler({0, 0, 3});

  std::vector<std::unique_ptr<engine::ClipSet>> sets;  // before the world, which points into them
  engine::World world;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* body = nullptr;
  engine::SceneObject* arm = nullptr;
  engine::SceneObject* leg = nullptr;
};

}  // namespace animtest
