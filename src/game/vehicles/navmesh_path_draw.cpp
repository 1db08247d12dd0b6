/*
 * Keeps a navigation route on a line renderer. Setting a destination, moving the start, calling
 * Draw and the interval timer all lead to Recompute, which grounds both ends, asks navigation for
 * the corners and hands a raised copy to the renderer. The stopped flag joins them: Stop sets it
 * and empties the line, Draw clears it. Two small components follow, one spinning its object and
 * one driving the route from keys.
 */
#include "game/vehicles/navmesh_path_draw.h"

#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace {
constexpr const char* kMaterialPath = "materials/path_mat";
constexpr float kRayLength = 1e6f;  // metres: as good as unlimited in a town

// The engine's vector equality: closer than 1e-5 m to the origin.
bool IsZero(engine::Vec3 v) { return glm::dot(v, v) < 1e-10f; }
}  // namespace

void NavmeshPathDraw::Describe(engine::TypeBuilder<NavmeshPathDraw>& type) {
  type.Operation("Stop", &NavmeshPathDraw::Stop).Operation("Draw", &NavmeshPathDraw::Draw);
}

void NavmeshPathDraw::OnCreate() {
  lr = GetComponent<engine::graphics::LineRenderer>();
  if (lr) {
    lr->useWorldSpace = true;
    // A material already in the first slot is kept; just an empty list or a null first entry is
    // filled.
    if ((lr->materials.empty() || !lr->materials.front()) && world().assets()) {
      engine::graphics::Material* material = world().assets()->Find<engine::graphics::Material>(kMaterialPath);
      if (lr->materials.empty()) lr->materials.emplace_back(material);
      else lr->materials.front() = material;
    }
  }
  path.clear();
  // Comes after lr is fetched, since Stop empties the line through it.
  Stop();
}

void NavmeshPathDraw::SetDestination(engine::Vec3 newDestination, engine::SceneObject* targetObject) {
  if (targetObject) target = &targetObject->transform();
  destination = newDestination;
  Draw();
}

void NavmeshPathDraw::UpdateTargetObject(engine::Transform* newTarget) {
  // An ignored start is not remembered: after a stop, Draw still begins at the earlier target.
  if (stopped || IsZero(destination) || !newTarget) return;
  engine::log::Info("The route now starts at {}", newTarget->object().Path());
  target = newTarget;
  Recompute();
}

void NavmeshPathDraw::Stop() {
  stopped = true;
  if (lr) lr->SetPositionCount(0);
}

void NavmeshPathDraw::Draw() {
  if (IsZero(destination)) return;
  stopped = false;
  Recompute();
}

void NavmeshPathDraw::Recompute() {
  const engine::Vec3 end = GroundPoint(destination);
  const engine::Vec3 start = GroundPoint(target ? target->position() : transform().position());
  path = engine::Navigation::Of(world()).CalculatePath(start, end, engine::kAllNavAreas);
  // Raising a copy leaves path itself on the ground.
  std::vector<engine::Vec3> points = path;
  for (engine::Vec3& p : points) p.y += offsetHeight;
  if (lr) lr->SetPositions(points);
}

engine::Vec3 NavmeshPathDraw::GroundPoint(engine::Vec3 position) const {
  const auto hit = engine::Physics::Of(world()).Raycast(position, -engine::kUp, kRayLength, groundLayers);
  if (!hit) return position;
  return {position.x, hit->collider->object().transform().position().y, position.z};
}

// The clock runs only while shown, so a stop keeps the time gathered so far.
void NavmeshPathDraw::OnUpdate() {
  if (!recalculatePath) return;
  if (!stopped) time += world().deltaTime();
  // The surplus is dropped, not carried over: with 0.3 s frames and an interval of 1, it redraws
  // every 1.2 s.
  if (time >= recalculationTime && !stopped) {
    time = 0;
    Draw();
  }
}

void moveObstacle::OnUpdate() {
  transform().SetLocalRotation(transform().localRotation() *
                               engine::QuatFromEuler(engine::Vec3(0, speed * world().deltaTime(), 0)));
}

void DrawAndStopInputs::OnStart() {
  // The position is read once, so later moves of destinationTransform are not followed.
  if (navmeshDraw && destinationTransform) navmeshDraw->destination = destinationTransform->position();
}

void DrawAndStopInputs::OnUpdate() {
  if (!navmeshDraw) return;
  const engine::Input& input = engine::Input::Of(world());
  if (input.GetKeyDown(engine::KeyCode::S)) navmeshDraw->Stop();
  if (input.GetKeyDown(engine::KeyCode::A)) navmeshDraw->Draw();
}
