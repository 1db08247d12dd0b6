// Joints on Bullet's constraints: a cone with twist for a ball joint, a hinge for a hinge.

#include "engine/physics/joint.h"

#include <cmath>

#include "engine/physics/physics_state.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The joint's frame in its own object's frame: x along the twist axis (ball) or z along the
// hinge axis, as Bullet's constraints measure them.
btTransform JointFrame(const Joint& j, bool hinge) {
  Vec3 a = glm::length(j.axis) > 1e-6f ? glm::normalize(j.axis) : Vec3(1, 0, 0);
  Vec3 s{0, 1, 0};
  if (auto* ball = dynamic_cast<const BallJoint*>(&j)) s = ball->swingAxis;
  s -= a * glm::dot(a, s);
  if (glm::length(s) < 1e-4f) s = std::fabs(a.y) < 0.9f ? Vec3(0, 1, 0) - a * a.y : Vec3(1, 0, 0) - a * a.x;
  s = glm::normalize(s);
  const Vec3 t = glm::cross(a, s);
  btMatrix3x3 basis;
  if (hinge)  // columns: s, t, a
    basis.setValue(s.x, t.x, a.x, s.y, t.y, a.y, s.z, t.z, a.z);
  else  // columns: a, s, t
    basis.setValue(a.x, s.x, t.x, a.y, s.y, t.y, a.z, s.z, t.z);
  return btTransform(basis, ToBt(j.anchor * j.transform().lossyScale()));
}

// From an object's frame into its body's centre-of-mass frame.
btTransform IntoBody(const PhysicsRecord& r, const btTransform& inObject) {
  const Vec3 com = r.body->centerOfMass * r.owner->transform().lossyScale();
  return btTransform(btQuaternion::getIdentity(), ToBt(-com)) * inObject;
}

constexpr int kJointPasses = 40;

float Radians(float degrees) { return degrees * 3.14159265f / 180; }

}  // namespace

void Joint::OnEnable() {
  // A joint from content has its connected body set by now, and its objects stand as built;
  // one added in code gets its rest pose when the physics first finds both bodies.
  if (connectedBody) TakeRest();
  Physics::Of(world()).AddJoint(*this);
}

bool Joint::TakeRest() {
  if (hasRest) return true;
  const Transform& self = transform();
  if (connectedBody.anchor()) {
    if (!connectedBody) return false;  // destroyed before it was ever built
    const Transform& other = connectedBody->transform();
    restPosition = self.InverseTransformPoint(other.position());
    restRotation = glm::inverse(self.rotation()) * other.rotation();
  } else {
    restPosition = self.position();
    restRotation = self.rotation();
  }
  hasRest = true;
  return true;
}

void Joint::OnDisable() { Physics::Of(world()).RemoveJoint(*this); }

Quat Joint::RelativeRotation() const {
  const Quat own = transform().rotation();
  if (!connectedBody.anchor()) return glm::inverse(restRotation) * own;
  if (!connectedBody) return Quat(1, 0, 0, 0);
  // The connected rotation the own body had at rest is own_rest * restRotation.
  return restRotation * glm::inverse(connectedBody->transform().rotation()) * own;
}

float Joint::CurrentTwist() const {
  const Quat d = RelativeRotation();
  const Vec3 a = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(1, 0, 0);
  const float along = glm::dot(Vec3(d.x, d.y, d.z), a);
  float angle = 2 * std::atan2(along, d.w) * 180 / 3.14159265f;
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

float Joint::CurrentSwing() const {
  const Vec3 a = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(1, 0, 0);
  const float c = std::clamp(glm::dot(RelativeRotation() * a, a), -1.0f, 1.0f);
  return std::acos(c) * 180 / 3.14159265f;
}

// The physics' side --------------------------------------------------------------------------

void Physics::AddJoint(Joint& j) {
  if (std::find(s_->joints.begin(), s_->joints.end(), &j) == s_->joints.end()) s_->joints.push_back(&j);
}

void Physics::RemoveJoint(Joint& j) {
  if (j.record_) s_->DropJoint(*j.record_);
  std::erase(s_->joints, &j);
}

void Physics::State::DropJoint(JointRecord& jr) {
  world.removeConstraint(jr.constraint.get());
  jr.joint->record_ = nullptr;
  std::erase_if(built, [&](auto& p) { return p.get() == &jr; });
}

void Physics::State::DropJointsOf(const PhysicsRecord& r) {
  std::vector<JointRecord*> gone;
  for (auto& jr : built)
    if (jr->own == &r || jr->connected == &r) gone.push_back(jr.get());
  for (JointRecord* jr : gone) DropJoint(*jr);
}

bool Physics::State::Linked(const PhysicsRecord& a, const PhysicsRecord& b) const {
  for (auto& jr : built)
    if (!jr->joint->enableCollision &&
        ((jr->own == &a && jr->connected == &b) || (jr->own == &b && jr->connected == &a)))
      return true;
  return false;
}

void Physics::State::BuildJoints() {
  for (Joint* j : joints) {
    if (j->record_) continue;
    Rigidbody* ownBody = j->GetComponent<Rigidbody>();
    PhysicsRecord* own = ownBody ? ownBody->record_ : nullptr;
    if (!own || !own->rigid()) continue;
    Insert(*own);  // a body kept out as idle joins the world with its first joint
    PhysicsRecord* connected = nullptr;
    if (j->connectedBody.anchor()) {
      Rigidbody* other = j->connectedBody.get();
      connected = other ? other->record_ : nullptr;
      if (!connected || !connected->rigid() || connected == own) continue;
      Insert(*connected);
    }
    if (!j->TakeRest()) continue;
    // Nothing to hold while neither side moves; built again when one does.
    if (!own->dynamic() && !(connected && connected->dynamic())) continue;

    const bool hinge = dynamic_cast<HingeJoint*>(j) != nullptr;
    const btTransform inOwn = JointFrame(*j, hinge);
    // The same frame seen from the connected object at rest, or from the world.
    const btTransform rest = ToBt(j->restPosition, j->restRotation);
    const btTransform frameOwn = IntoBody(*own, inOwn);
    const btTransform frameOther = connected ? IntoBody(*connected, rest.inverse() * inOwn) : rest * inOwn;
    btRigidBody& a = *own->rigid();
    btRigidBody& b = connected ? *connected->rigid() : btTypedConstraint::getFixedBody();

    auto jr = std::make_unique<JointRecord>();
    jr->joint = j, jr->own = own, jr->connected = connected;
    if (auto* h = dynamic_cast<HingeJoint*>(j)) {
      auto c = std::make_unique<btHingeConstraint>(a, b, frameOwn, frameOther);
      if (h->minAngle <= h->maxAngle) c->setLimit(Radians(h->minAngle), Radians(h->maxAngle), 0.9f, 0.3f, 1.0f);
      jr->constraint = std::move(c);
    } else {
      auto* ball = static_cast<BallJoint*>(j);
      // Bullet's twist limit is symmetric: the frames are turned to the middle of the range.
      const float lo = std::min(ball->twistMin, ball->twistMax), hi = std::max(ball->twistMin, ball->twistMax);
      const btTransform mid(btQuaternion(btVector3(1, 0, 0), -Radians((lo + hi) / 2)));
      auto c = std::make_unique<btConeTwistConstraint>(a, b, frameOwn * mid, frameOther);
      const float swing1 = std::clamp(ball->swing1, 0.0f, 180.0f), swing2 = std::clamp(ball->swing2, 0.0f, 180.0f);
      // Bullet's first span turns about the frame's z, the second about its y (our swingAxis).
      c->setLimit(Radians(swing2), Radians(swing1), Radians((hi - lo) / 2), 1.0f, 0.5f, 1.0f);
      jr->constraint = std::move(c);
    }
    // A limb stopped by its limit at speed needs more passes than contacts do to hold its pivot.
    jr->constraint->setOverrideNumSolverIterations(kJointPasses);

    world.addConstraint(jr->constraint.get(), !j->enableCollision);
    a.activate(true);
    if (connected) b.activate(true);
    j->record_ = jr.get();
    built.push_back(std::move(jr));
  }
}

}  // namespace engine
