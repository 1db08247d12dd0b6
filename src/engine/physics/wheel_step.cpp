// The wheel's step, before the bodies are integrated: a ray down the suspension, the spring and
// damper, the wheel's spin under motor and brake, and the tyre impulses of all of one body's
// wheels solved together over a few passes.
//
// Forward the tyre is a velocity constraint: it makes the contact patch roll with the rim, with
// an impulse no larger than the load times the extremum's grip while the slip stays within the
// curve's extremum, and times the curve's falling grip beyond it (a spinning or locked wheel).
// Sideways it is elastic (see SideImpulse), and near rest it holds outright, so a parked car
// stands dead still. Gravity joins the velocity the tyres work on, so a body held on a slope
// does not slip a step's pull downhill each step.
//
// The ground takes no reaction: a wheel on another body pushes only its own.

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_state.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int kPasses = 8;
// Ground speeds below this count as this when forward slip is taken as a fraction of them,
// so a wheel spinning at standstill shows a large but finite slip. m/s.
constexpr float kSlipSpeedFloor = 1.0f;
// A suspension pressed past its travel is pushed out at this fraction of the overshoot a step.
constexpr float kBumpStopRecovery = 0.2f;
// Below these the tyre holds sideways outright, so a parked car on a camber does not creep:
// ground speed along the wheel and sideways slip, m/s.
constexpr float kHoldSpeed = 1.0f;
constexpr float kHoldSlip = 0.1f;
// Ground steeper than this cosine against the suspension's axis (60 degrees) is the side of a
// kerb or a step, not a surface a tyre stands on.
constexpr float kSteepestGround = 0.5f;
// Such a side within 30 degrees of square across the wheel's way: a cosine against its forward.
// A side met more obliquely pushes the wheel off, as a kerb does a tyre that scrubs along it.
constexpr float kHeadOn = 0.866f;

// Grip as a fraction of the load: the extremum's while the slip is within it.
float Grip(const WheelFrictionCurve& c, float slip) {
  if (std::fabs(slip) <= c.extremumSlip) return std::max(c.extremumValue * c.stiffness, 0.0f);
  return std::max(c.Evaluate(slip), 0.0f);
}

Vec3 Mul(const btMatrix3x3& m, Vec3 v) { return FromBt(m * ToBt(v)); }

}  // namespace

void Physics::AddWheel(WheelCollider& w) {
  if (std::find(s_->wheels.begin(), s_->wheels.end(), &w) == s_->wheels.end()) s_->wheels.push_back(&w);
}

void Physics::RemoveWheel(WheelCollider& w) { std::erase(s_->wheels, &w); }

void Physics::State::StepWheels(float step) {
  for (WheelCollider* w : wheels) w->PhysicsUpdate(step);
  // Each body's wheels together, bodies in the order of their first wheel.
  std::vector<WheelCollider*> group;
  std::vector<bool> done(wheels.size(), false);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (done[i] || !wheels[i]->stepped_) continue;
    const Rigidbody* body = wheels[i]->attachedRigidbody();
    group.clear();
    for (std::size_t j = i; j < wheels.size(); ++j)
      if (!done[j] && wheels[j]->stepped_ && wheels[j]->attachedRigidbody() == body) {
        group.push_back(wheels[j]);
        done[j] = true;
      }
    WheelCollider::SolveTyres(group.data(), group.size(), step);
    for (WheelCollider* w : group) w->FinishStep(step);
  }
}

void WheelCollider::PhysicsUpdate(float step) {
  stepped_ = false;
  compressionBefore_ = compression_;
  spinAngleBefore_ = spinAngle_;
  forwardImpulse_ = sideImpulse_ = brakeImpulse_ = load_ = 0;
  Rigidbody* body = attachedRigidbody();
  PhysicsRecord* record = body ? body->record_ : nullptr;
  btRigidBody* rb = record ? record->rigid() : nullptr;
  if (!rb || body->isKinematic || step <= 0) {
    grounded_ = false;
    return;
  }
  if (motorTorque_ != 0) rb->activate(true);
  if (!rb->isActive()) return;  // asleep: it stands as it stood
  stepped_ = true;

  const float r = std::max(radius, 0.01f);
  const float travel = std::max(suspensionDistance, 0.0f);
  const Transform& t = transform();
  const Quat rot = t.rotation();
  const Vec3 up = rot * kUp;
  const Vec3 top = t.TransformPoint(center);
  const Vec3 bottom = top - up * (travel + r);

  Physics& physics = Physics::Of(world());
  const LayerMask mask = physics.CollisionMaskOf(body->object().layer());
  const auto hits = physics.s_->RayHits(ToBt(top), ToBt(bottom), [&](const PhysicsRecord& g) {
    return &g != record && !g.trigger() && (mask & LayerBit(g.owner->layer() & 31));
  });
  grounded_ = !hits.empty();
  if (!grounded_) {
    compression_ = 0;
    hit_ = WheelHit{};
    return;
  }
  const ShapeHit& ray = hits.front();

  const float distance = ray.fraction * (travel + r);
  compression_ = std::clamp(travel + r - distance, 0.0f, travel);
  const float overshoot = std::max(r - distance, 0.0f);  // pressed past the end of travel
  Vec3 n = FromBt(ray.normal);
  n = glm::length(n) > 1e-6f ? glm::normalize(n) : up;
  if (glm::dot(n, up) < 0) n = -n;
  const Quat steered = rot * glm::angleAxis(glm::radians(steerAngle_), kUp);
  // A ray leaning into a kerb or a step ahead or behind meets its side: pushing along that
  // side's normal would hold the car off it, however hard it drives. A tyre rides up over
  // such an edge, so the suspension then pushes along its own axis.
  if (glm::dot(n, up) < kSteepestGround && std::fabs(glm::dot(steered * kForward, n)) > kHeadOn) n = up;
  Vec3 fwd = steered * kForward;
  fwd -= n * glm::dot(fwd, n);
  fwd = glm::length(fwd) > 1e-6f ? glm::normalize(fwd) : glm::normalize(glm::cross(steered * kRight, n));
  hit_.point = top - up * distance;
  hit_.normal = n;
  hit_.forwardDir = fwd;
  hit_.sidewaysDir = glm::cross(n, fwd);
  const PhysicsRecord* ground = ray.record;
  hit_.collider = ground ? ground->ColliderAt(ray.child) : nullptr;
  forcePoint_ = hit_.point + n * forceAppPointDistance;

  // Spring and damper along the ground's normal, never pulling.
  const btVector3 com = rb->getCenterOfMassPosition();
  const Vec3 arm = forcePoint_ - FromBt(com);
  Vec3 groundVelocity{0};
  if (ground && ground->rigid())
    groundVelocity =
        FromBt(ground->rigid()->getVelocityInLocalPoint(ToBt(hit_.point) - ground->rigid()->getCenterOfMassPosition()));
  groundVelocity_ = groundVelocity;
  const Vec3 relative = FromBt(rb->getVelocityInLocalPoint(ToBt(arm))) - groundVelocity;
  const float closing = -glm::dot(relative, n);  // m/s, positive while the suspension goes in
  const Vec3 ra = glm::cross(arm, n);
  const float k = rb->getInvMass() * glm::dot(n, FromBt(rb->getLinearFactor()) * n) +
                  glm::dot(ra, Mul(rb->getInvInertiaTensorWorld(), ra));
  const float spring =
      suspensionSpring.spring * (compression_ - std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f) * travel);
  float damper = suspensionSpring.damper * closing;
  // An explicit damper stronger than the body is light would throw it back: at most it stops
  // the closing motion in this step.
  if (k > 0) damper = std::clamp(damper, -std::fabs(closing) / (k * step), std::fabs(closing) / (k * step));
  float impulse = std::max(spring + damper, 0.0f) * step;
  if (overshoot > 0 && k > 0) impulse += std::max(closing + kBumpStopRecovery * overshoot / step, 0.0f) / k;
  if (!std::isfinite(impulse)) impulse = 0;
  load_ = impulse;
  hit_.force = impulse / step;
  rb->applyImpulse(ToBt(n * impulse), ToBt(arm));

  // Slip as it stands, for the grip the tyre has this step.
  const Vec3 v = FromBt(rb->getVelocityInLocalPoint(ToBt(arm))) - groundVelocity;
  const float along = glm::dot(v, fwd);
  const float forwardSlip = (angularVelocity_ * r - along) / std::max(std::fabs(along), kSlipSpeedFloor);
  const float sideSlip = glm::dot(v, hit_.sidewaysDir);
  forwardLimit_ = load_ * Grip(forwardFriction, forwardSlip);
  sideLimit_ = load_ * std::max(sidewaysFriction.extremumValue * sidewaysFriction.stiffness, 0.0f);
  sideHold_ = std::fabs(along) < kHoldSpeed && std::fabs(sideSlip) < kHoldSlip;
}

// Sideways the tyre is elastic: its grip grows with the slip up to the extremum and falls
// beyond it, so a larger extremum slip is a looser tyre. Nearly at rest it holds outright.
float WheelCollider::SideImpulse(float slip, float inverseMass) const {
  const float before = sideImpulse_;
  if (sideHold_) return std::clamp(before - slip / inverseMass, -sideLimit_, sideLimit_);
  const WheelFrictionCurve& c = sidewaysFriction;
  const float knee = std::max(c.extremumSlip, 1e-3f);
  const float stiffness = sideLimit_ / knee;  // N s of impulse per m/s of slip
  // The impulse that leaves a slip it is in proportion to, found in one go (stable for any
  // stiffness).
  const float elastic = before - (stiffness * slip + before) / (1 + stiffness * inverseMass);
  if (std::fabs(elastic) <= sideLimit_) return elastic;
  // Past the extremum: the curve's grip at the slip that the peak would leave.
  const float rest = slip + inverseMass * (-std::copysign(sideLimit_, slip) - before);
  const float grip = load_ * std::max(c.Evaluate(std::max(std::fabs(rest), knee)), 0.0f);
  return -std::copysign(grip, slip);
}

void WheelCollider::SolveTyres(WheelCollider* const* wheels, std::size_t count, float step) {
  if (count == 0) return;
  btRigidBody* rb = wheels[0]->attachedRigidbody()->record_->rigid();
  const float invMass = rb->getInvMass();
  const Vec3 linearFactor = FromBt(rb->getLinearFactor());
  const btMatrix3x3& invInertia = rb->getInvInertiaTensorWorld();
  const Vec3 com = FromBt(rb->getCenterOfMassPosition());
  const Vec3 gravity = FromBt(rb->getGravity()) * linearFactor * step;
  Vec3 v = FromBt(rb->getLinearVelocity()) + gravity;
  Vec3 w = FromBt(rb->getAngularVelocity());
  auto velocityAt = [&](Vec3 p) { return v + glm::cross(w, p - com); };
  auto inverseMassAlong = [&](Vec3 p, Vec3 d) {
    const Vec3 rc = glm::cross(p - com, d);
    return invMass * glm::dot(d, linearFactor * d) + glm::dot(rc, Mul(invInertia, rc));
  };
  auto push = [&](Vec3 p, Vec3 impulse) {
    v += impulse * invMass * linearFactor;
    w += Mul(invInertia, glm::cross(p - com, impulse));
  };

  struct Work {
    float kForward = 0, kSide = 0, inertia = 1, r = 0.35f;
    Vec3 groundVelocity{0};
  };
  std::vector<Work> work(count);
  for (std::size_t i = 0; i < count; ++i) {
    WheelCollider& wc = *wheels[i];
    Work& k = work[i];
    k.inertia = wc.Inertia();
    k.r = std::max(wc.radius, 0.01f);
    // The motor spins the wheel; the bearings slow it.
    wc.angularVelocity_ += wc.motorTorque_ * step / k.inertia;
    wc.angularVelocity_ /= 1 + std::max(wc.wheelDampingRate, 0.0f) * step / k.inertia;
    if (!wc.grounded_) continue;
    k.kForward = inverseMassAlong(wc.forcePoint_, wc.hit_.forwardDir);
    k.kSide = inverseMassAlong(wc.forcePoint_, wc.hit_.sidewaysDir);
    k.groundVelocity = wc.groundVelocity_;
  }

  // The brake holds the wheel still, with at most its torque. While the tyre grips the wheel
  // carries the body's share of mass, and the brake first works against both; the passes then
  // take back what a skidding tyre leaves the brake too much of, so a locked wheel ends still.
  for (std::size_t i = 0; i < count; ++i) {
    WheelCollider& wc = *wheels[i];
    const Work& k = work[i];
    const bool gripping = wc.grounded_ && !wc.skidding_ && k.kForward > 0;
    const float braking = gripping ? k.inertia + k.r * k.r / k.kForward : k.inertia;
    const float limit = wc.brakeTorque_ * step;
    wc.brakeImpulse_ = std::clamp(-wc.angularVelocity_ * braking, -limit, limit);
    wc.angularVelocity_ += wc.brakeImpulse_ / k.inertia;
  }
  auto brake = [&](WheelCollider& wc, const Work& k) {
    const float limit = wc.brakeTorque_ * step;
    const float before = wc.brakeImpulse_;
    wc.brakeImpulse_ = std::clamp(before - wc.angularVelocity_ * k.inertia, -limit, limit);
    wc.angularVelocity_ += (wc.brakeImpulse_ - before) / k.inertia;
  };

  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t i = 0; i < count; ++i) {
      WheelCollider& wc = *wheels[i];
      const Work& k = work[i];
      float& spin = wc.angularVelocity_;
      if (!wc.grounded_) {
        brake(wc, k);
        continue;
      }

      const Vec3 p = wc.forcePoint_;
      const Vec3 fwd = wc.hit_.forwardDir, side = wc.hit_.sidewaysDir;
      // Forward: the contact patch rolls with the rim.
      const float slip = glm::dot(velocityAt(p) - k.groundVelocity, fwd) - spin * k.r;
      const float forwardBefore = wc.forwardImpulse_;
      float forward =
          std::clamp(forwardBefore - slip / (k.kForward + k.r * k.r / k.inertia), -wc.forwardLimit_, wc.forwardLimit_);
      // Sideways: the patch does not slide.
      const float sideSlip = glm::dot(velocityAt(p) - k.groundVelocity, side);
      const float sideBefore = wc.sideImpulse_;
      float sideways = k.kSide > 0 ? wc.SideImpulse(sideSlip, k.kSide) : 0;
      // Together within the friction ellipse.
      if (wc.forwardLimit_ > 0 && wc.sideLimit_ > 0) {
        const float a = forward / wc.forwardLimit_, b = sideways / wc.sideLimit_;
        const float e = a * a + b * b;
        if (e > 1) {
          const float scale = 1 / std::sqrt(e);
          forward *= scale, sideways *= scale;
        }
      }
      push(p, fwd * (forward - forwardBefore) + side * (sideways - sideBefore));
      spin -= (forward - forwardBefore) * k.r / k.inertia;
      wc.forwardImpulse_ = forward;
      wc.sideImpulse_ = sideways;
      brake(wc, k);
    }
  }
  for (std::size_t i = 0; i < count; ++i)
    wheels[i]->skidding_ =
        wheels[i]->grounded_ && std::fabs(wheels[i]->forwardImpulse_) >= 0.999f * wheels[i]->forwardLimit_;

  for (std::size_t i = 0; i < count; ++i) {
    WheelCollider& wc = *wheels[i];
    if (!wc.grounded_) continue;
    const Vec3 at = velocityAt(wc.forcePoint_) - work[i].groundVelocity;
    const float along = glm::dot(at, wc.hit_.forwardDir);
    wc.hit_.forwardSlip = (wc.angularVelocity_ * work[i].r - along) / std::max(std::fabs(along), kSlipSpeedFloor);
    wc.hit_.sidewaysSlip = glm::dot(at, wc.hit_.sidewaysDir);
  }
  if (!std::isfinite(v.x + v.y + v.z + w.x + w.y + w.z)) return;
  rb->setLinearVelocity(ToBt(v - gravity));
  rb->setAngularVelocity(ToBt(w));
}

void WheelCollider::FinishStep(float step) {
  if (!std::isfinite(angularVelocity_)) angularVelocity_ = 0;
  spinAngle_ += angularVelocity_ * step;
  // Kept small so float steps stay fine; both angles move together so drawing does not jump.
  constexpr float kTurn = 6.28318531f;
  if (std::fabs(spinAngle_) > 64 * kTurn) {
    const float whole = std::trunc(spinAngle_ / kTurn) * kTurn;
    spinAngle_ -= whole;
    spinAngleBefore_ -= whole;
  }
}

}  // namespace engine
