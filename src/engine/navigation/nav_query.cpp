// Queries on the baked mesh: the nearest point, and the corners of the cheapest path.

#include <algorithm>

#include "engine/navigation/nav_state.h"

namespace engine {

namespace {
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 2048;
// How far up and down from a position a path's ends look for the mesh, metres.
constexpr Vec3 kEndExtents{2, 4, 2};
}  // namespace

void Navigation::State::ApplyCosts(dtQueryFilter& filter, int mask) const {
  filter.setIncludeFlags(NavFlagsOfMask(mask));
  filter.setExcludeFlags(0);
  for (int a = 0; a < kMaxNavAreas; ++a) filter.setAreaCost(a, costs[static_cast<std::size_t>(a)]);
}

dtPolyRef Navigation::State::Nearest(Vec3 position, Vec3 halfExtents, const dtQueryFilter& filter, float* point) const {
  if (!query) return 0;
  const auto p = ToNav(position);
  const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  dtPolyRef ref = 0;
  if (dtStatusFailed(query->findNearestPoly(p.data(), ext, &filter, &ref, point))) return 0;
  return ref;
}

std::optional<NavHit> Navigation::SamplePosition(Vec3 position, float maxDistance, int areaMask) const {
  if (!s_->query || !(maxDistance > 0)) return std::nullopt;
  dtQueryFilter filter;
  s_->ApplyCosts(filter, areaMask);
  float at[3];
  const dtPolyRef ref = s_->Nearest(position, Vec3(maxDistance), filter, at);
  if (!ref) return std::nullopt;
  // The search box is a cube; the sphere of maxDistance is what counts.
  const Vec3 found = FromNav(at);
  const float distance = glm::length(found - position);
  if (distance > maxDistance) return std::nullopt;
  unsigned char area = 0;
  s_->mesh->getPolyArea(ref, &area);
  return NavHit{found, distance, area};
}

std::vector<Vec3> Navigation::CalculatePath(Vec3 from, Vec3 to, int areaMask, bool* partial) const {
  if (partial) *partial = false;
  if (!s_->query) return {};
  dtQueryFilter filter;
  s_->ApplyCosts(filter, areaMask);
  float start[3], end[3];
  const dtPolyRef startRef = s_->Nearest(from, kEndExtents, filter, start);
  const dtPolyRef endRef = s_->Nearest(to, kEndExtents, filter, end);
  if (!startRef || !endRef) return {};
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  const dtStatus status =
      s_->query->findPath(startRef, endRef, start, end, &filter, polys.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return {};
  // A path that stops short ends at the nearest point of its last polygon.
  const bool stopsShort = polys[static_cast<std::size_t>(count - 1)] != endRef;
  float goal[3] = {end[0], end[1], end[2]};
  if (stopsShort) s_->query->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)], end, goal, nullptr);
  if (partial) *partial = stopsShort || dtStatusDetail(status, DT_PARTIAL_RESULT);
  std::vector<float> corners(static_cast<std::size_t>(kMaxCorners) * 3);
  int ncorners = 0;
  s_->query->findStraightPath(start, goal, polys.data(), count, corners.data(), nullptr, nullptr, &ncorners,
                              kMaxCorners);
  std::vector<Vec3> out;
  out.reserve(static_cast<std::size_t>(ncorners));
  for (int i = 0; i < ncorners; ++i) out.push_back(FromNav(&corners[static_cast<std::size_t>(i) * 3]));
  return out;
}

}  // namespace engine
