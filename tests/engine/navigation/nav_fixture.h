#pragma once
// A small walled yard for the navigation tests: a 30 m floor with a 12 m wall across its middle
// (along z, at x = 0), baked at the default settings; worlds step at 60 frames a second.

#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace testnav {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;
inline const Vec3 kYardMin{-15, -2, -15}, kYardMax{15, 6, 15};

inline engine::SceneObject& Block(engine::World& w, std::string name, Vec3 at, Vec3 size) {
  auto& o = w.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  o.AddComponent<engine::BoxCollider>().size = size;
  return o;
}

// The floor's top is at y = 0; the wall stands 3 m high from z = -6 to 6.
inline void Yard(engine::World& w) {
  Block(w, "Floor", {0, -0.5f, 0}, {30, 1, 30});
  Block(w, "Wall", {0, 1.5f, 0}, {1, 3, 12});
}

inline bool Bake(engine::World& w, const std::vector<engine::NavAreaCost>& costs = {}) {
  return engine::Navigation::Of(w).Bake(kYardMin, kYardMax, engine::NavBakeSettings{}, costs);
}

inline engine::NavAgent& Walker(engine::World& w, std::string name, Vec3 at) {
  auto& o = w.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  return o.AddComponent<engine::NavAgent>();
}

inline void RunFor(engine::World& w, float seconds) {
  for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) w.Step(kFrame);
}

inline float PathLength(const std::vector<Vec3>& corners) {
  float total = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
  return total;
}

// Metres of the path that lie in the area, by samples every 10 cm along it.
inline float LengthInArea(const engine::Navigation& nav, const std::vector<Vec3>& corners, int area) {
  float inside = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const float length = glm::length(corners[i] - corners[i - 1]);
    const int steps = std::max(1, static_cast<int>(length / 0.1f));
    for (int k = 0; k < steps; ++k) {
      const Vec3 p = glm::mix(corners[i - 1], corners[i], (static_cast<float>(k) + 0.5f) / static_cast<float>(steps));
      const auto hit = nav.SamplePosition(p, 0.5f);
      if (hit && hit->area == area) inside += length / static_cast<float>(steps);
    }
  }
  return inside;
}

}  // namespace testnav
