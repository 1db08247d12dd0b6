#pragma once
// A wheel of a vehicle body: a ray cast down its suspension, a spring and damper that carry
// the body, a spinning wheel with its own inertia, and a tyre that grips by slip along two
// friction curves. It needs a rigid body on its object or above; the ray ignores that body.
//
// The wheel's frame is its object's: it rolls forward along +z, its axle is x, and its
// suspension runs down -y from the object's position plus center. Steering turns the frame
// about its up axis by steerAngle. Torques are in newton metres about the axle; positive
// motor torque drives the vehicle forward.
//
// Every 0.02 s step, before the body is integrated, each grounded wheel pushes the body up
// with its suspension force and along the ground with its tyre force, limited by that load
// times the friction curve. A parked body on its wheels stands still, with no creep.

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Rigidbody;
struct WheelState;

// Tyre grip against slip: rising from 0 at no slip to extremumValue at extremumSlip, then
// falling to asymptoteValue at asymptoteSlip and staying there; every value times stiffness.
// Forward slip is in units of the ground speed (a spinning or locked wheel); sideways slip is
// the sideways speed of the contact patch in m/s. The value is the fraction of the load.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;
  KORVANI_RECORD(WheelFrictionCurve, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)

  // The grip for a slip of either sign, as a fraction of the load.
  float Evaluate(float slip) const;
};

struct JointSpring {
  float spring = 35000;         // N/m
  float damper = 4500;          // N s/m
  float targetPosition = 0.5f;  // 0 fully out to 1 fully in, the rest position of the spring
  KORVANI_RECORD(JointSpring, spring, damper, targetPosition)
};

// Where a grounded wheel touches, from the last step.
struct WheelHit {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
  Vec3 forwardDir{0, 0, 1};   // along the ground, the way the wheel rolls
  Vec3 sidewaysDir{1, 0, 0};  // along the ground, to the wheel's right
  float force = 0;            // suspension force, N
  // Rim speed less ground speed, over the ground speed (at least 1 m/s): positive spinning,
  // -1 locked while moving forward. Near 0 while the tyre rolls.
  float forwardSlip = 0;
  float sidewaysSlip = 0;  // m/s the contact patch slides to the right (negative: left)
  Collider* collider = nullptr;
};

class WheelCollider : public Component {
  KORVANI_TYPE(WheelCollider, Component, center, radius, mass, wheelDampingRate, suspensionDistance,
               forceAppPointDistance, suspensionSpring, forwardFriction, sidewaysFriction)

 public:
  Vec3 center{0};                      // top of the suspension, in the object's frame
  float radius = 0.35f;                // metres, above 0
  float mass = 20;                     // kg, above 0: with the radius, the wheel's inertia
  float wheelDampingRate = 0.25f;      // N m s: spin lost to the bearings
  float suspensionDistance = 0.25f;    // metres of travel, 0 and up
  float forceAppPointDistance = 0.1f;  // tyre forces act this far above the contact (less roll)
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

  // Set by controllers each frame; kept until changed. Non-finite values are taken as 0.
  void SetMotorTorque(float newtonMetres);
  void SetBrakeTorque(float newtonMetres);  // 0 and up
  void SetSteerAngle(float degrees);        // positive steers right
  float motorTorque() const;
  float brakeTorque() const;
  float steerAngle() const;

  float rpm() const;  // wheel spin, revolutions per minute; positive rolls forward
  bool isGrounded() const;
  // False, with hit untouched, when the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Where the wheel is drawn: its centre on the suspension and its steered, spinning rotation,
  // between the last two steps like any body.
  void GetWorldPose(Vec3& position, Quat& rotation) const;
  Rigidbody* attachedRigidbody() const;

  // The physics service calls this before each step; game code does not. It casts the ray,
  // pushes the body with the suspension and turns the wheel by its motor; the tyres of all the
  // body's wheels are then solved together.
  void PhysicsUpdate(float step);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // The tyre impulses of one body's wheels, solved together over a few passes.
  static void SolveTyres(WheelCollider* const* wheels, std::size_t count, float step);
  void FinishStep(float step);
  float Inertia() const;  // kg m²
  float SideImpulse(float slip, float inverseMass) const;

  float motorTorque_ = 0, brakeTorque_ = 0, steerAngle_ = 0;
  float compression_ = 0;  // metres the suspension is pushed in
  float compressionBefore_ = 0;
  float angularVelocity_ = 0;                  // rad/s about the axle
  float spinAngle_ = 0, spinAngleBefore_ = 0;  // radians
  bool grounded_ = false;
  bool stepped_ = false;
  bool sideHold_ = false;
  bool skidding_ =
      false;  // the tyre gave all the forward grip it had in the last step  // nearly at rest: the tyre holds sideways
              // with its full grip  // the last PhysicsUpdate ran on a body (and left work for the solve)
  WheelHit hit_;
  // Within a step: where the tyre acts, and the impulses found so far (N s).
  Vec3 forcePoint_{0};
  Vec3 groundVelocity_{0};                  // of the body under the wheel, m/s
  float load_ = 0;                          // N s of suspension impulse this step
  float forwardLimit_ = 0, sideLimit_ = 0;  // N s the tyre can give
  float forwardImpulse_ = 0, sideImpulse_ = 0, brakeImpulse_ = 0;
};

}  // namespace engine
