#pragma once
// The route line: the navigation path from a start object (the player on foot, the vehicle
// while driving) to a destination, drawn through the line renderer on its object a little
// above the ground and recomputed at an interval while shown. The game manager is its only
// user: it sets the destination, stops the line and moves the start.
//
// A destination of (0, 0, 0) means none and is never drawn. Start and end are put down on the
// ground layers at the height of the hit object's origin, not of the hit point, so the ground
// object's origin should lie on its surface.
//
//   - name: RouteLine
//     components:
//       - LineRenderer: {width: 0.5}
//       - NavmeshPathDraw: {recalculationTime: 1, groundLayers: 1, offsetHeight: 0.2}

#include <vector>

#include "engine/base/maths.h"
#include "engine/graphics/effects.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

class NavmeshPathDraw : public engine::Component {
  KORVANI_TYPE(NavmeshPathDraw, engine::Component, target, destination, recalculatePath, recalculationTime,
               groundLayers, offsetHeight)
  static void Describe(engine::TypeBuilder<NavmeshPathDraw>& type);

 public:
  engine::Ref<engine::Transform> target;  // the start; none starts at this object
  engine::Vec3 destination{0};            // world metres; zero is no destination
  bool recalculatePath = true;
  float recalculationTime = 1;  // seconds between recomputations; 0 is every frame
  engine::LayerMask groundLayers = engine::kDefaultRaycastLayers;
  float offsetHeight = 0.1f;  // metres added to each corner's height

  // targetObject, when given, becomes the start.
  void SetDestination(engine::Vec3 newDestination, engine::SceneObject* targetObject);
  // Ignored while stopped, without a destination or without newTarget.
  void UpdateTargetObject(engine::Transform* newTarget);
  void Stop();
  void Draw();

  // State, for tests.
  std::vector<engine::Vec3> path;  // the last path's corners, on the ground
  engine::Ref<engine::graphics::LineRenderer> lr;
  float time = 0;  // seconds since the last recomputation
  bool stopped = false;

  // The point below position on the ground layers at the hit object's origin height; position
  // itself when nothing is below.
  engine::Vec3 GroundPoint(engine::Vec3 position) const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Recompute();
};

// A demo obstacle that spins about its own up axis.
class moveObstacle : public engine::Component {
  KORVANI_TYPE(moveObstacle, engine::Component, speed)

 public:
  float speed = 5;  // degrees a second

 protected:
  void OnUpdate() override;
};

// A demo of the route line from the keyboard: S stops it, A draws it to destinationTransform.
class DrawAndStopInputs : public engine::Component {
  KORVANI_TYPE(DrawAndStopInputs, engine::Component, destinationTransform, navmeshDraw)

 public:
  engine::Ref<engine::Transform> destinationTransform;
  engine::Ref<NavmeshPathDraw> navmeshDraw;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};
