// Contact and trigger reports after each step: enter, stay and exit, to the components of
// both objects (and of the body's object when the collider sits on a child).

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "engine/physics/physics_state.h"

namespace engine {

namespace {

// The hooks are protected in Component; naming them through a derived class reaches them.
struct Hooks : Component {
  using TriggerHook = void (Component::*)(Collider&);
  using CollisionHook = void (Component::*)(const Collision&);
  static constexpr TriggerHook kTrigger[3] = {&Hooks::OnTriggerEnter, &Hooks::OnTriggerStay, &Hooks::OnTriggerExit};
  static constexpr CollisionHook kCollision[3] = {&Hooks::OnCollisionEnter, &Hooks::OnCollisionStay,
                                                  &Hooks::OnCollisionExit};
  static constexpr ContactHook kTriggerBit[3] = {kTriggerEnterHook, kTriggerStayHook, kTriggerExitHook};
  static constexpr ContactHook kCollisionBit[3] = {kCollisionEnterHook, kCollisionStayHook, kCollisionExitHook};
};

enum Phase { kEnter, kStay, kExit };

// A contact closer than this counts as touching, metres.
constexpr float kTouching = 0.005f;

// The receivers are listed before the first call, so that components added by a call wait for
// the next report. Plain pointers do: the world frees what it destroys only at the end of the
// frame, and IsAlive tells a destroyed one. spare lends its storage, so that the hundreds of
// stays a step allocate nothing.
// Most events (a walker staying in a zone) have nobody to call on either object, known
// without listing them.
template <class F>
void ForReceivers(Collider& self, std::vector<Component*>& spare, Component::ContactHook hook, F&& call) {
  Rigidbody* b = self.attachedRigidbody();
  SceneObject* carrier = b && &b->object() != &self.object() ? &b->object() : nullptr;
  if (self.object().NoneTakes(hook) && (!carrier || carrier->NoneTakes(hook))) return;
  std::vector<Component*> receivers = std::move(spare);
  receivers.clear();
  for (auto& c : self.object().components()) receivers.push_back(c.get());
  if (carrier)
    for (auto& c : carrier->components()) receivers.push_back(c.get());
  for (Component* r : receivers) {
    if (r->lacks(hook) || !r->IsAlive() || !r->isActiveAndEnabled()) continue;
    try {
      call(*r);
    } catch (const std::exception& e) {
      log::Error("{}: {}", DescribeComponent(r), e.what());
    } catch (...) {
      log::Error("{}: unknown error", DescribeComponent(r));
    }
  }
  spare = std::move(receivers);
}

struct TouchEvent {
  Ref<Collider> a, b;
  Phase phase;
  Collision forA, forB;
};

Vec3 VelocityBefore(const Collider& c) {
  Rigidbody* b = c.attachedRigidbody();
  return b ? b->velocity() : Vec3(0);
}

Collision MakeCollision(Collider& other, Vec3 relative, Vec3 own) {
  Collision c;
  c.velocityBefore = own;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.object = &other.object();
  c.relativeVelocity = relative;
  return c;
}

PairKey Key(const Collider* a, const Collider* b) {
  return a->serial() < b->serial() ? PairKey{a->serial(), b->serial()} : PairKey{b->serial(), a->serial()};
}

// Whether a trigger that is one box holds the whole of another object's bounds. Zones are
// mostly large boxes with walkers deep inside them, where finding a contact point is the
// dearest case of all and tells nothing more.
bool BoxHolds(const btCollisionObject& zone, const btCollisionObject& other) {
  const btCollisionShape* shape = zone.getCollisionShape();
  btTransform frame = zone.getWorldTransform();
  // By shape type rather than dynamic casts, which cost more than the rest: these are the
  // only classes of those two types.
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() != 1) return false;
    shape = compound->getChildShape(0);
    frame = frame * compound->getChildTransform(0);
  }
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto* box = static_cast<const btBoxShape*>(shape);
  const btVector3 half = box->getHalfExtentsWithMargin();
  btVector3 lo, hi;
  other.getCollisionShape()->getAabb(other.getWorldTransform(), lo, hi);
  // The bounds' centre in the box's frame, and how far their corners reach from it along each
  // of the box's axes: the farthest corner along each axis decides.
  const btVector3 centre = frame.invXform((lo + hi) * btScalar(0.5)), extent = (hi - lo) * btScalar(0.5);
  for (int k = 0; k < 3; ++k) {
    const btVector3 axis = frame.getBasis().getColumn(k);
    const btScalar reach =
        std::abs(axis.x()) * extent.x() + std::abs(axis.y()) * extent.y() + std::abs(axis.z()) * extent.z();
    if (std::abs(centre[k]) + reach > half[k]) return false;
  }
  return true;
}

// Pairs whose cores come within this of the margins' sum are left to GJK, metres: the cheap
// checks below decide only where GJK's own error could not make it answer otherwise.
constexpr btScalar kUndecided = 1e-3f;

// The core of a sphere or a capsule as a segment in world space (a sphere's is a point); its
// margin is its radius. False for other shapes.
bool CoreSegment(const btConvexShape& shape, const btTransform& frame, btVector3& p, btVector3& q) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    p = q = frame.getOrigin();
    return true;
  }
  if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  const btVector3 half = frame.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  p = frame.getOrigin() - half, q = frame.getOrigin() + half;
  return true;
}

// The distance between segments p1q1 and p2q2, by their closest points.
btScalar SegmentDistance(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
  const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length();
  if (a <= SIMD_EPSILON) {
    t = btClamped(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denom = a * e - b * b;
      s = denom > 0 ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) t = 0, s = btClamped(-c / a, btScalar(0), btScalar(1));
      else if (t > 1) t = 1, s = btClamped((b - c) / a, btScalar(0), btScalar(1));
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).length();
}

// Whether a point lies inside a box's core (the box less its margin), by more than kUndecided.
bool InsideCore(const btBoxShape& box, const btTransform& frame, const btVector3& point) {
  const btVector3 local = frame.invXform(point), half = box.getHalfExtentsWithoutMargin();
  for (int i = 0; i < 3; ++i)
    if (std::abs(local[i]) >= half[i] - kUndecided) return false;
  return true;
}

// The answer of the exact test where a cheap one is sure of it: two spheres or capsules by the
// distance of their cores, and a box by holding the other's centre in its core (the cores then
// meet). -1 when it cannot tell.
int CheapOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b, const btTransform& bt) {
  btVector3 p1, q1, p2, q2;
  const bool segmentA = CoreSegment(a, at, p1, q1), segmentB = CoreSegment(b, bt, p2, q2);
  if (segmentA && segmentB) {
    const btScalar gap = SegmentDistance(p1, q1, p2, q2) - (a.getMargin() + b.getMargin());
    return gap < -kUndecided ? 1 : gap > kUndecided ? 0 : -1;
  }
  const auto centreOf = [](const btConvexShape& s, const btTransform& t, bool segment) {
    return segment || s.getShapeType() == BOX_SHAPE_PROXYTYPE ? std::optional(t.getOrigin()) : std::nullopt;
  };
  if (a.getShapeType() == BOX_SHAPE_PROXYTYPE)
    if (auto c = centreOf(b, bt, segmentB); c && InsideCore(static_cast<const btBoxShape&>(a), at, *c)) return 1;
  if (b.getShapeType() == BOX_SHAPE_PROXYTYPE)
    if (auto c = centreOf(a, at, segmentA); c && InsideCore(static_cast<const btBoxShape&>(b), bt, *c)) return 1;
  return -1;
}

// Whether two convex shapes overlap, by GJK: their cores (the shapes without margins) meet, or
// come closer than the two margins. Bullet's contact path would also find how deep they go
// (EPA), which a trigger never asks and which costs most when a walker stands well inside a
// small zone.
bool GjkOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b, const btTransform& bt) {
  btGjkEpaSolver2::sResults result;
  // Not separated: the cores meet, or GJK could not tell, which happens when they just touch.
  if (!btGjkEpaSolver2::Distance(&a, at, &b, bt, bt.getOrigin() - at.getOrigin(), result)) return true;
  return result.distance <= a.getMargin() + b.getMargin();
}

// Whether the trigger's shape overlaps one child of another record: by the cheap checks where
// they are sure, else from the memo while the two keep their frames and shapes, else by GJK.
// The cheap checks come first: walkers passing each other are capsules that are never still,
// and a memo of them only costs a look-up and a node.
bool ChildOverlap(const Physics::State& s, const PhysicsRecord& zone, const btConvexShape& zoneShape,
                  const btTransform& zoneFrame, const PhysicsRecord& other, int child, const btConvexShape& shape,
                  const btTransform& frame) {
  if (const int sure = CheapOverlap(zoneShape, zoneFrame, shape, frame); sure >= 0) return sure == 1;
  OverlapMemo& memo = zone.overlaps[MemoKey{&other, child}];
  memo.report = s.reports;
  if (memo.zoneShapes == zone.shapesBuilt && memo.shapes == other.shapesBuilt && memo.zoneFrame == zoneFrame &&
      memo.frame == frame)
    return memo.overlap;
  memo.overlap = GjkOverlap(zoneShape, zoneFrame, shape, frame);
  memo.zoneFrame = zoneFrame, memo.frame = frame;
  memo.zoneShapes = zone.shapesBuilt, memo.shapes = other.shapesBuilt;
  return memo.overlap;
}

// The colliders of `other` that a trigger overlaps, added to found, when every shape of the
// two is convex; false otherwise, and the contact path decides.
bool ConvexProbe(const Physics::State& s, const PhysicsRecord& self, const PhysicsRecord& other,
                 std::vector<ProbeItem>& found) {
  const btCollisionObject& zone = *self.object;
  const btCollisionShape* zoneShape = zone.getCollisionShape();
  btTransform zoneFrame = zone.getWorldTransform();
  if (zoneShape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(zoneShape);
    if (compound->getNumChildShapes() != 1) return false;
    zoneShape = compound->getChildShape(0);
    zoneFrame = zoneFrame * compound->getChildTransform(0);
  }
  if (!zoneShape->isConvex() || !other.compound) return false;
  const btCompoundShape& shapes = *other.compound;
  for (int i = 0; i < shapes.getNumChildShapes(); ++i)
    if (!shapes.getChildShape(i)->isConvex()) return false;
  btVector3 zoneLo, zoneHi;
  zoneShape->getAabb(zoneFrame, zoneLo, zoneHi);
  const btTransform& otherFrame = other.object->getWorldTransform();
  for (int i = 0; i < shapes.getNumChildShapes(); ++i) {
    const auto* shape = static_cast<const btConvexShape*>(shapes.getChildShape(i));
    const btTransform frame = otherFrame * shapes.getChildTransform(i);
    btVector3 lo, hi;
    shape->getAabb(frame, lo, hi);
    if (!TestAabbAgainstAabb2(zoneLo, zoneHi, lo, hi)) continue;
    if (!ChildOverlap(s, self, *static_cast<const btConvexShape*>(zoneShape), zoneFrame, other, i, *shape, frame))
      continue;
    if (Collider* c = other.ColliderAt(i)) found.push_back({c, nullptr});
  }
  return true;
}

// Finds what one trigger overlaps now, by the cheap tests: the colliders found, and the
// records left to the contact path, in the order met. Probes of different triggers run side
// by side; the contact path, which takes from the dispatcher's shared pools, runs after them
// in one thread (ExactProbe).
struct TriggerProbe : btCollisionWorld::ContactResultCallback {
  const Physics::State& s;
  const PhysicsRecord& self;
  std::vector<ProbeItem>& found;
  bool inTurn;  // probed after the triggers before it were reported
  TriggerProbe(const Physics::State& state, const PhysicsRecord& r, std::vector<ProbeItem>& items, bool afterOthers)
      : s(state), self(r), found(items), inTurn(afterOthers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = Physics::State::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    // A body without colliders of its own (a walker's, whose capsule is a trigger of its own)
    // has nothing to be found.
    if (!other || other == &self || other->colliders.empty()) return false;
    if (!(self.movingNow || other->movingNow) || !s.Meets(self, *other)) return false;
    // Another trigger that already found this one in this report need not be tested again, as
    // the pair is reported once.
    if (inTurn && other->trigger() && other->probed == s.reports &&
        s.FoundInReport(Key(self.colliders[0], other->colliders[0])))
      return false;
    if (!BoxHolds(*self.object, *other->object)) {
      if (!ConvexProbe(s, self, *other, found)) found.push_back({nullptr, other});
      return false;
    }
    for (Collider* c : other->colliders)
      if (c) found.push_back({c, nullptr});
    return false;
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    return 0;  // needsCollision never lets a pair through
  }
};

// The contact path for a trigger and one record: the colliders touched, added to found.
struct ExactProbe : btCollisionWorld::ContactResultCallback {
  const PhysicsRecord& self;
  std::vector<Collider*>& found;
  ExactProbe(const PhysicsRecord& r, std::vector<Collider*>& list) : self(r), found(list) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > 0) return 0;
    const bool selfFirst = w0->getCollisionObject() == self.object.get();
    const auto* ow = selfFirst ? w1 : w0;
    auto* other = Physics::State::RecordOf(ow->getCollisionObject());
    Collider* c = other->ColliderAt(selfFirst ? i1 : i0);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

// Fewer triggers than this a thread are probed in one: waking the others would cost more.
constexpr std::size_t kProbesPerRange = 32;

}  // namespace

void Physics::State::Report(World&) {
  // Solid contacts, from the manifolds of the step.
  std::map<PairKey, PairState> now;
  std::vector<TouchEvent> events;
  std::map<PairKey, std::size_t> eventOf;
  const int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    auto* ra = RecordOf(manifold->getBody0());
    auto* rb = RecordOf(manifold->getBody1());
    if (!ra || !rb || ra->trigger() || rb->trigger()) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > kTouching) continue;
      Collider* a = ra->ColliderAt(pt.m_index0);
      Collider* b = rb->ColliderAt(pt.m_index1);
      if (!a || !b) continue;
      const PairKey key = Key(a, b);
      auto [it, fresh] = eventOf.try_emplace(key, events.size());
      if (fresh) {
        now[key] = {Ref<Collider>(*a), Ref<Collider>(*b)};
        const Phase phase = contacts.count(key) ? kStay : kEnter;
        const Vec3 va = ra->body ? ra->velocityBefore : Vec3(0), vb = rb->body ? rb->velocityBefore : Vec3(0);
        events.push_back({Ref<Collider>(*a), Ref<Collider>(*b), phase, MakeCollision(*b, vb - va, va),
                          MakeCollision(*a, va - vb, vb)});
      }
      TouchEvent& e = events[it->second];
      const Vec3 n = FromBt(pt.m_normalWorldOnB);  // from b towards a
      const bool sameOrder = e.a.get() == a;
      e.forA.contacts.push_back({FromBt(pt.getPositionWorldOnB()), sameOrder ? n : -n, pt.getDistance()});
      e.forB.contacts.push_back({FromBt(pt.getPositionWorldOnA()), sameOrder ? -n : n, pt.getDistance()});
      e.forA.impulse += (sameOrder ? n : -n) * pt.getAppliedImpulse();
      e.forB.impulse -= (sameOrder ? n : -n) * pt.getAppliedImpulse();
    }
  }
  for (auto& [key, pair] : contacts) {
    if (now.count(key) || !pair.a || !pair.b) continue;
    const Vec3 va = VelocityBefore(*pair.a), vb = VelocityBefore(*pair.b);
    events.push_back({pair.a, pair.b, kExit, MakeCollision(*pair.b, vb - va, va), MakeCollision(*pair.a, va - vb, vb)});
  }
  contacts = std::move(now);

  // Triggers, tested one by one against everything they overlap. A pair found in this report
  // carries its number; what keeps an older one has left.
  ++reports;
  // Plain pointers: the colliders live to the end of the frame at least (see ForReceivers).
  struct TriggerEvent {
    Collider *a, *b;
    Phase phase;
  };
  std::vector<TriggerEvent> triggerEvents;
  // A trigger that keeps still can only meet what moves, and the few that move are looked at
  // directly: the broadphase would walk every collider under a zone that covers the town.
  std::vector<PhysicsRecord*> moving;
  // The objects that carry a rigid body. A collider with none of them above it rides on
  // nothing, which settles moving() for the thousands of still colliders without searching
  // the components of each one's ancestors (a search of dynamic casts).
  std::vector<const SceneObject*> carriers;
  for (auto& r : records)
    if (r->body) carriers.push_back(r->owner);
  std::sort(carriers.begin(), carriers.end());
  const auto underCarrier = [&](const SceneObject* o) {
    for (; o; o = o->parent())
      if (std::binary_search(carriers.begin(), carriers.end(), o)) return true;
    return false;
  };
  for (auto& r : records) {
    Collider* first = r->colliders.empty() ? nullptr : r->colliders[0];
    r->movingNow =
        r->body || (first && (first->MovesItself() || (underCarrier(r->owner) && first->attachedRigidbody())));
    if (r->movingNow && r->inWorld && !r->colliders.empty() && r->object->getBroadphaseHandle())
      moving.push_back(r.get());
  }
  std::vector<PhysicsRecord*> zones;
  for (auto& r : records)
    if (r->trigger() && r->inWorld) zones.push_back(r.get());
  if (probeItems.size() < zones.size()) probeItems.resize(zones.size());
  // Few triggers are probed in turn, each one's finds reported before the next is probed, so
  // that a pair of triggers the first found is not tested again from the second. Many are
  // probed side by side, all before any is reported, and such a pair is tested from both;
  // the second finding is passed over as before.
  const bool sideBySide = zones.size() >= 2 * kProbesPerRange && ParallelThreads() > 1;
  const auto probe = [&](std::size_t i) {
    const PhysicsRecord& r = *zones[i];
    probeItems[i].clear();
    TriggerProbe probe(*this, r, probeItems[i], !sideBySide);
    btBroadphaseProxy* zone = r.object->getBroadphaseHandle();
    if (r.movingNow || !zone) return world.contactTest(r.object.get(), probe);
    for (PhysicsRecord* other : moving) {
      btBroadphaseProxy* proxy = other->object->getBroadphaseHandle();
      if (TestAabbAgainstAabb2(zone->m_aabbMin, zone->m_aabbMax, proxy->m_aabbMin, proxy->m_aabbMax))
        probe.needsCollision(proxy);
    }
  };
  std::vector<Collider*> found;
  const auto report = [&](std::size_t i) {
    PhysicsRecord& r = *zones[i];
    r.probed = reports;
    found.clear();
    for (const ProbeItem& item : probeItems[i]) {
      if (!item.collider) {
        ExactProbe exact(r, found);
        world.contactPairTest(r.object.get(), item.exact->object.get(), exact);
      } else if (std::find(found.begin(), found.end(), item.collider) == found.end()) {
        found.push_back(item.collider);
      }
    }
    Collider* self = r.colliders[0];
    for (Collider* other : found) {
      auto [it, fresh] = triggers.try_emplace(Key(self, other));
      PairState& pair = it->second;
      if (!fresh && pair.report == reports) continue;  // two triggers see each other once
      if (fresh) {
        pair.a = Ref<Collider>(*self), pair.b = Ref<Collider>(*other);
      } else if (pair.a.get() != self) {
        std::swap(pair.a, pair.b);  // the pair is reported from the trigger that found it
      }
      pair.report = reports;
      triggerEvents.push_back({self, other, fresh ? kEnter : kStay});
    }
  };
  if (sideBySide) {
    ParallelFor(zones.size(), kProbesPerRange, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) probe(i);
    });
    for (std::size_t i = 0; i < zones.size(); ++i) report(i);
  } else {
    for (std::size_t i = 0; i < zones.size(); ++i) probe(i), report(i);
  }
  std::vector<std::pair<PairKey, PairState>> left;
  for (auto it = triggers.begin(); it != triggers.end();)
    if (it->second.report != reports) left.emplace_back(it->first, std::move(it->second)), it = triggers.erase(it);
    else ++it;
  std::sort(left.begin(), left.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [key, pair] : left)
    if (pair.a && pair.b) triggerEvents.push_back({pair.a.get(), pair.b.get(), kExit});
  // Now and then, forget the pairs no longer tested: records that left, walkers gone apart.
  if (reports % 64 == 0)
    for (PhysicsRecord* r : zones)
      std::erase_if(r->overlaps, [&](const auto& m) { return m.second.report + 64 < reports; });

  // Each hook is taken from its table before the calls: an indexed member pointer called in
  // place is miscompiled by GCC 12 with bounds checking, which then reads an index never stored.
  std::vector<Component*> receivers;
  for (TouchEvent& e : events) {
    if (!e.a || !e.b) continue;
    const Hooks::CollisionHook hook = Hooks::kCollision[e.phase];
    const Component::ContactHook bit = Hooks::kCollisionBit[e.phase];
    ForReceivers(*e.a, receivers, bit, [&](Component& c) { (c.*hook)(e.forA); });
    if (!e.a || !e.b) continue;
    ForReceivers(*e.b, receivers, bit, [&](Component& c) { (c.*hook)(e.forB); });
  }
  for (TriggerEvent& e : triggerEvents) {
    if (!e.a->IsAlive() || !e.b->IsAlive()) continue;
    const Hooks::TriggerHook hook = Hooks::kTrigger[e.phase];
    const Component::ContactHook bit = Hooks::kTriggerBit[e.phase];
    ForReceivers(*e.a, receivers, bit, [&](Component& c) { (c.*hook)(*e.b); });
    if (!e.a->IsAlive() || !e.b->IsAlive()) continue;
    ForReceivers(*e.b, receivers, bit, [&](Component& c) { (c.*hook)(*e.a); });
  }
}

}  // namespace engine
