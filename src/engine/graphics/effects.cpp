// Placeholder bodies; the simulation arrives with the effects work.
#include "engine/graphics/effects.h"

#include <algorithm>

namespace engine::graphics {

void ParticleSystem::Play() { playing_ = true; }
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Emit(int) {}
void ParticleSystem::Clear() { particles_.clear(); }
Color ParticleSystem::ColorAt(const Particle&) const { return startColor; }
float ParticleSystem::SizeAt(const Particle&) const { return startSize; }
void ParticleSystem::OnStart() {
  if (playOnStart) Play();
}
void ParticleSystem::OnLateUpdate() {}
void ParticleSystem::Spawn() {}

void TrailRenderer::Clear() { points_.clear(), breaks_.clear(); }
void TrailRenderer::Break() { broken_ = true; }
void TrailRenderer::OnLateUpdate() {}

void LineRenderer::SetPositionCount(int count) {
  const Vec3 last = positions.empty() ? Vec3(0) : positions.back();
  positions.resize(static_cast<std::size_t>(std::max(0, count)), last);
}
void LineRenderer::SetPosition(int index, Vec3 point) {
  if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = point;
}
Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 p = positions.at(static_cast<std::size_t>(index));
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine::graphics
