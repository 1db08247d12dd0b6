#pragma once
// A walker on the world's navigation mesh: given a destination it plans a path and walks its
// object along it in the shared crowd, which steers agents round each other. The crowd moves
// the object's transform once a frame; give the object a kinematic body and a collider, and it
// sets off triggers as it walks.
//
// An agent is on the mesh once it has been placed on it: when enabled (or when the mesh is
// baked) it snaps to the nearest mesh point within a couple of metres; farther away it stays
// off the mesh, and SetDestination fails, until Warp puts it on.

#include "engine/base/maths.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace engine {

class NavAgent : public Component {
 public:
  float speed = 1.4f;          // m/s at most along the path
  float angularSpeed = 360;    // degrees a second the object turns to face its way
  float acceleration = 6;      // m/s²
  float stoppingDistance = 0;  // metres: it stops this short of the destination
  float radius = 0.3f;         // metres, for avoidance
  float height = 1.8f;
  int areaMask = -1;           // the areas it may walk
  int avoidancePriority = 50;  // 0 to 99: lower ones are given way to
  bool updateRotation = true;  // the object turns to face the way it walks
  KORVANI_TYPE(NavAgent, Component, speed, angularSpeed, acceleration, stoppingDistance, radius, height, areaMask,
               avoidancePriority, updateRotation)

  // Plans a path to the mesh point nearest target. False when the agent is off the mesh or the
  // target has no mesh point near it; the old path then stays.
  bool SetDestination(Vec3 target);
  // Drops the path; the agent stands.
  void ResetPath();
  // Puts the agent on the mesh at the point nearest position, without walking.
  bool Warp(Vec3 position);

  // While stopped the agent keeps its path but does not walk.
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped);

  bool isOnNavMesh() const;
  // True between SetDestination and the frame its path is known.
  bool pathPending() const;
  bool hasPath() const;
  // Metres left along the path; 0 without a path.
  float remainingDistance() const;
  // The same where it could be within reach metres. A path farther off is not walked corner by
  // corner: it answers with the straight line to its end, which is then more than reach. For
  // asking every frame whether a walker is near its end.
  float remainingDistanceWithin(float reach) const;
  // Where the path ends; the agent's own position without a path.
  Vec3 destination() const;
  Vec3 velocity() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  friend struct Navigation::State;
  int crowdIndex_ = -1;  // its slot in the world's crowd; -1 off the mesh
  bool stopped_ = false;
  bool moving_ = false;  // a destination is set and has not been dropped
  bool failed_ = false;  // the crowd found no path to it
  Vec3 target_{0};       // the mesh point asked for
  Vec3 written_{0};      // where the crowd last put the object; a move elsewhere is a warp
  float appliedSpeed_ = -1, appliedRadius_ = -1, appliedHeight_ = -1, appliedAcceleration_ = -1;
  int appliedPriority_ = -1, appliedMask_ = 0;
};

}  // namespace engine
