// Baking: the collider triangles rasterised into voxels, tile by tile on several threads, each
// tile turned into Detour polygons; the tiles then join one mesh.

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/base/log.h"
#include "engine/navigation/nav_state.h"

namespace engine {

namespace {

// The free function is a template argument, so the deleter holds no state and each owner below is
// the size of one pointer. With these owners, any early return in BuildTile releases what was
// built up to then.
template <class T, void (*Free)(T*)>
struct RcFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RcFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RcFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RcFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RcFree<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, RcFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

constexpr int kMaxThreads = 8;
constexpr int kVertsPerPoly = 6;

// What every tile shares: the settings in voxels, and the tile grid.
struct TileJob {
  // Borrowed, not owned; the threads only read it, so it must stay unchanged until they have
  // joined.
  const NavGeometry* geometry = nullptr;
  // One entry per triangle, in step with the geometry's areas.
  std::vector<unsigned char> walkable;  // the area of each triangle, 0 where too steep
  rcConfig base{};
  float lower[3]{}, upper[3]{};  // the baked box, library axes
  float tileWorld = 0;
  int tilesX = 0, tilesZ = 0;
};

// Null data stands for an empty tile and for a failed build step alike. The pointer has no owner
// of its own: either the mesh takes it in addTile or BakeNavTiles frees it.
struct TileResult {
  unsigned char* data = nullptr;  // Detour tile data, freed by the mesh once added
  int size = 0, polys = 0;
};

// Rounds up to a power of two: 5 gives 8, 8 stays 8, and anything up to 1 gives 1.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds up as well: 8 gives 3, 1 gives 0.
int Log2(int v) {
  int b = 0;
  while ((1 << b) < v) ++b;
  return b;
}

// Runs on several threads at once, so it only reads the job and keeps its context, settings and
// buffers to itself.
TileResult BuildTile(const TileJob& job, int tx, int tz) {
  rcContext ctx(false);
  rcConfig cfg = job.base;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = job.lower[0] + static_cast<float>(tx) * job.tileWorld;
  cfg.bmin[2] = job.lower[2] + static_cast<float>(tz) * job.tileWorld;
  cfg.bmax[0] = cfg.bmin[0] + job.tileWorld;
  cfg.bmax[2] = cfg.bmin[2] + job.tileWorld;
  cfg.bmin[1] = job.lower[1], cfg.bmax[1] = job.upper[1];
  // Kept before the border widens the box, because Detour needs the bare tile bounds further down.
  const float tileMin[3] = {cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]};
  const float tileMax[3] = {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]};
  cfg.bmin[0] -= border, cfg.bmin[2] -= border;
  cfg.bmax[0] += border, cfg.bmax[2] += border;

  // Only the triangles that reach into the tile and its border.
  const NavGeometry& g = *job.geometry;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  const int count = static_cast<int>(g.areas.size());
  for (int t = 0; t < count; ++t) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[static_cast<std::size_t>(g.triangles[3 * t + k]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    // Compares boxes in x and z only. A triangle that spans a seam goes to every tile it may
    // touch, so neighbours see the same ground along their shared edge.
    if (hi[0] < cfg.bmin[0] || lo[0] > cfg.bmax[0] || hi[1] < cfg.bmin[2] || lo[1] > cfg.bmax[2]) continue;
    const std::size_t at = static_cast<std::size_t>(t) * 3;
    tris.insert(tris.end(), {g.triangles[at], g.triangles[at + 1], g.triangles[at + 2]});
    areas.push_back(job.walkable[t]);
  }
  if (tris.empty()) return {};

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};
  // Spans whose tops lie within a climb of each other merge, the higher area winning, so the
  // walkable top of a box is not lost to its own sides.
  const int nverts = static_cast<int>(g.vertices.size() / 3);
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, tris.data(), areas.data(), static_cast<int>(areas.size()),
                            *solid, cfg.walkableClimb))
    return {};
  // This filter makes low obstacles walkable again when they can be stepped onto, so it runs
  // first; the next two then take away ledges and places without headroom, also among the spans it
  // restored.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
  // The compact field has all that the later steps need, so the larger one goes now; several tiles
  // may be in memory at once.
  solid.reset();
  // Pulls the walkable area back by the agent's radius, so that an agent's centre can follow the
  // mesh edge without its body entering a wall.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  // The region step reads these distances, so they must be built first.
  if (!rcBuildDistanceField(&ctx, *chf)) return {};
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  Contours cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
  if (cset->nconts == 0) return {};
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
  DetailMesh dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return {};
  if (pmesh->npolys == 0) return {};

  // Back to our own area numbers, with the flag that masks them.
  std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh->npolys));
  for (int i = 0; i < pmesh->npolys; ++i) {
    // GatherNavGeometry added the offset because Recast reads area 0 as not walkable. Past Recast
    // it is no longer needed, so area 3 comes out as 3 again.
    const int area = std::clamp(pmesh->areas[i] - kRecastAreaOffset, 0, kMaxNavAreas - 1);
    pmesh->areas[i] = static_cast<unsigned char>(area);
    flags[static_cast<std::size_t>(i)] = NavFlagOfArea(area);
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = flags.data();
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.tileX = tx;
  // Detour names the second grid axis y, though it runs along z.
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  // Exact tile bounds, free of the rounding from adding and removing the border. The height range
  // stays as Recast left it.
  params.bmin[0] = tileMin[0], params.bmin[2] = tileMin[2];
  params.bmax[0] = tileMax[0], params.bmax[2] = tileMax[2];
  // Turned back from whole voxels, so these are the rounded sizes: a radius of 0.3 with 0.2 cells
  // became 2 voxels and is stored as 0.4.
  params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
  params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
  params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  TileResult out;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
  out.polys = pmesh->npolys;
  return out;
}

}  // namespace

// Clips the box, marks the walkable triangles, builds the tiles in parallel, then adds them on the
// calling thread. The result's mesh stays null when there is nothing to bake, the grid is too
// large, setup fails or no tile could be added.
BakedMesh BakeNavTiles(const NavGeometry& g, Vec3 boundsMin, Vec3 boundsMax, const NavBakeSettings& s) {
  BakedMesh baked;
  if (g.areas.empty()) return baked;
  TileJob job;
  job.geometry = &g;
  // The lower limits keep the divisions by cell size below away from zero.
  const float cs = std::max(s.cellSize, 0.02f), ch = std::max(s.cellHeight, 0.01f);
  // The box in the library's axes: z is mirrored, so its ends swap.
  const auto a = ToNav(boundsMin), b = ToNav(boundsMax);
  for (int i = 0; i < 3; ++i) job.lower[i] = std::min(a[i], b[i]), job.upper[i] = std::max(a[i], b[i]);
  // The voxel column needs only the height the colliders take, plus room to stand on top.
  job.lower[1] = std::max(job.lower[1], g.lower.y - ch);
  // Colliders reaching up to 10 under a box top of 100, with an agent 2 high, give a top of 12.
  job.upper[1] = std::min(job.upper[1], g.upper.y + s.agentHeight);
  if (job.upper[1] <= job.lower[1]) return baked;

  // Walkable triangles keep their area; steeper ones are solid but not stood on.
  const float cosSlope = std::cos(glm::radians(std::clamp(s.maxSlope, 0.0f, 90.0f)));
  job.walkable.resize(g.areas.size());
  for (std::size_t t = 0; t < g.areas.size(); ++t) {
    const float* v0 = &g.vertices[static_cast<std::size_t>(g.triangles[3 * t]) * 3];
    const float* v1 = &g.vertices[static_cast<std::size_t>(g.triangles[3 * t + 1]) * 3];
    const float* v2 = &g.vertices[static_cast<std::size_t>(g.triangles[3 * t + 2]) * 3];
    const Vec3 e0{v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]}, e1{v2[0] - v0[0], v2[1] - v0[1], v2[2] - v0[2]};
    // The library is right-handed, so its upward face is e0 x e1 by the right-hand rule.
    const Vec3 n = glm::cross(e0, e1);
    const float len = glm::length(n);
    // n.y / len is the cosine of the slope. With a limit of 45 degrees (0.707), a 30 degree face
    // (0.866) keeps its area. Faces pointing down get 0, and so do triangles without surface,
    // which have no normal to divide.
    job.walkable[t] = len > 0 && n.y / len > cosSlope ? g.areas[t] : 0;
  }

  rcConfig& cfg = job.base;
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so rounding never lets the agent through
  // where it would not fit. With 0.25 voxels, a height of 1.8 takes 8 and a climb of 0.4 takes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cs);
  cfg.maxSimplificationError = 1.3f;
  // Counted in cells: smaller isolated regions are dropped, and those under the next limit are
  // merged into a neighbour where possible. With 0.1 cells, 64 of them cover 0.64 m².
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = cs * 6;
  cfg.detailSampleMaxError = ch;
  cfg.tileSize = std::max(static_cast<int>(std::ceil(std::max(s.tileSize, 1.0f) / cs)), 8);
  // Erosion also eats inward from the edge of the voxel field. The border must be wider than that,
  // or gaps would open along the tile seams.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  // Taken from whole voxels, so it can exceed the size asked for: 10 m with 0.3 cells becomes 34
  // voxels, 10.2 m.
  job.tileWorld = static_cast<float>(cfg.tileSize) * cs;
  job.tilesX = std::max(1, static_cast<int>(std::ceil((job.upper[0] - job.lower[0]) / job.tileWorld)));
  job.tilesZ = std::max(1, static_cast<int>(std::ceil((job.upper[2] - job.lower[2]) / job.tileWorld)));
  const int tiles = job.tilesX * job.tilesZ;
  const int tileBits = Log2(NextPow2(tiles));
  // Tile and polygon numbers share 22 bits of a reference, so 14 bits for tiles still leave 8, or
  // 256 polygons a tile.
  if (tileBits > 14) {
    log::Error("navigation: {} tiles of {} m is too many; give the surface a larger tile size", tiles, job.tileWorld);
    return baked;
  }

  // One slot per tile, sized before the threads start, so they write without a lock and the tiles
  // are added in the same order whichever finishes first.
  std::vector<TileResult> results(static_cast<std::size_t>(tiles));
  std::atomic<int> next{0};
  auto work = [&] {
    // The atomic counter hands out each index once. Rows run along x: with 3 tiles across, index 7
    // is tile x 1, z 2.
    for (int i = next++; i < tiles; i = next++)
      results[static_cast<std::size_t>(i)] = BuildTile(job, i % job.tilesX, i / job.tilesX);
  };
  const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(kMaxThreads, tiles));
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too.
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  // The workers use locals by reference, so all must end before the results are read.
  for (auto& t : pool) t.join();

  dtNavMeshParams params{};
  // The same corner BuildTile measures from, so grid positions and tile bounds agree.
  rcVcopy(params.orig, job.lower);
  params.tileWidth = params.tileHeight = job.tileWorld;
  params.maxTiles = NextPow2(tiles);
  // 100 tiles round up to 128, 7 bits, which leaves 15 bits: 32768 polygons a tile. In a 32-bit
  // reference the other 10 bits are the salt, the fewest that init accepts.
  params.maxPolys = 1 << std::min(22 - tileBits, 16);
  std::unique_ptr<dtNavMesh, NavMeshFree> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    for (auto& r : results) dtFree(r.data);
    log::Error("navigation: the mesh could not be set up for {} tiles", tiles);
    return baked;
  }
  for (auto& r : results) {
    if (!r.data) continue;
    // The mesh owns the data only once addTile succeeds, so a refused tile is freed here and the
    // bake goes on without it.
    if (r.polys > params.maxPolys || dtStatusFailed(mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(r.data);
      continue;
    }
    ++baked.tiles;
    baked.polys += r.polys;
  }
  if (baked.tiles > 0) baked.mesh = std::move(mesh);
  return baked;
}

}  // namespace engine
