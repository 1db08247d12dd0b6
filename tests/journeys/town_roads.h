#pragma once
// The town's roads as a driver knows them: two streets crossing at the origin, whose four arms
// end at the ring road 80 m out; traffic keeps left, 2 m from the middle of the street. A route
// runs along the lanes, turns at the crossroads, and turns round in a circle of 4 m, at the
// crossroads or where an arm meets the ring.

#include <cmath>
#include <vector>

#include "driving.h"

namespace journey {

struct Arm {
  Vec3 out;   // along the arm, away from the crossroads
  Vec3 left;  // to the left of `out`
  bool operator==(const Arm& o) const { return out == o.out; }
};

inline Arm ArmOf(Vec3 p) {
  if (std::abs(p.x) > std::abs(p.z)) return p.x > 0 ? Arm{{1, 0, 0}, {0, 0, 1}} : Arm{{-1, 0, 0}, {0, 0, -1}};
  return p.z > 0 ? Arm{{0, 0, 1}, {-1, 0, 0}} : Arm{{0, 0, -1}, {1, 0, 0}};
}
// The lane s metres out along the arm: outbound (away from the crossroads) or inbound.
inline Vec3 Lane(const Arm& a, float s, bool outbound) { return a.out * s + a.left * (outbound ? 2.0f : -2.0f); }

// From p, heading h, to a stop's marker m across an arm: on the outbound lane, or, inbound,
// turning round at the ring first so as to stop there facing the crossroads.
inline std::vector<Waypoint> RouteTo(Vec3 p, Vec3 h, Vec3 m, bool inbound = false, float cruise = 14) {
  using W = Waypoint;
  p.y = h.y = m.y = 0;
  const Arm from = ArmOf(p), to = ArmOf(m);
  const float along = glm::dot(p, from.out), target = glm::dot(m, to.out);
  std::vector<W> route;
  // A half circle to the right, from centre - r * side to centre + r * side, bulging toward
  // `ahead`, then straightening out into the lane beyond.
  const float r = 3.6f, d = r * 0.7071f;
  const auto turnRound = [&](Vec3 centre, Vec3 side, Vec3 ahead, Vec3 lane) {
    route.push_back({centre - side * r, 3, 2});
    route.push_back({centre - side * d + ahead * d, 2.5f, 2});
    route.push_back({centre + ahead * r, 2.5f, 2});
    route.push_back({centre + side * d + ahead * d, 2.5f, 2});
    route.push_back({centre + side * r, 3, 1.5f});
    route.push_back({lane, 4, 3});
  };
  if (inbound && !(from == to && glm::dot(h, from.out) < 0 && target < along - 10)) {
    // out along the stop's arm and round at its end, then in to the stop
    std::vector<Waypoint> out = RouteTo(p, h, Lane(to, 72, true), false, cruise);
    out.pop_back();
    turnRound(to.out * 79.0f, -to.left, to.out, Lane(to, 73, false));
    route.insert(route.begin(), out.begin(), out.end());
    route.push_back({Lane(to, target + 8, false), cruise, 4});
    route.push_back({Lane(to, target, false), cruise, 2});
    return route;
  }
  if (glm::dot(h, from.out) > 0) {  // outbound
    if (from == to && target > along + 10) return {{Lane(to, target - 6, true), cruise, 5}, {m, cruise, 2}};
    // round at the ring, from the outbound lane to the inbound one
    route.push_back({Lane(from, 72, true), 6, 3});
    turnRound(from.out * 79.0f, -from.left, from.out, Lane(from, 73, false));
  }
  const float in = std::min(along, 73.0f);
  if (from == to && target < in - 10) {  // on the way in: the marker spans the street
    route.push_back({Lane(to, target + 8, false), cruise, 4});
    route.push_back({Lane(to, target, false), cruise, 2});
    return route;
  }
  route.push_back({Lane(from, 10, false), cruise, 4});
  if (from == to) {  // round at the crossroads, back out along the same arm
    turnRound(from.out * 1.5f, from.left, -from.out, Lane(from, 8, true));
  } else {
    route.push_back({Lane(from, 4.5f, false), 5, 2});
    route.push_back({Lane(to, 4.5f, true), 5, 2});
  }
  route.push_back({Lane(to, target - 8, true), cruise, 4});
  route.push_back({m, cruise, 2});
  return route;
}

}  // namespace journey
