// The motorbike's companions: the nitrous boost, the rider's ragdoll, the rider's crash
// colliders and the skid marks.

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/builder.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/rider_ik.h"
#include "game/vehicles/skid_manager.h"
#include "game/vehicles/trigger_to_collider.h"

namespace Tarsel {

// Nitrous ------------------------------------------------------------------------------------

namespace {
// Both timers move by this amount a step, so a 2 second tank lasts 100 physics steps.
constexpr float kNitrousTick = 0.02f;  // seconds of boost a physics step, whatever the step's length
}  // namespace

void NitrousManager::Describe(engine::TypeBuilder<NitrousManager>&) {}

void NitrousManager::OnStart() {
  rbScript = GetComponent<BikeController>();
  if (!hasNitrous) return;
  // The starting values become the full marks: later steps drain and refill the live timers,
  // measure them against these, and stop adding tanks at ogNoTanks.
  ogTimeToRefilTanks = timeToRefil;
  ogTimeToEmptyTanks = timeToEmptyTank;
  ogNoTanks = static_cast<float>(numberOfTanks);
  if (vfx) vfx->SetActive(false);
}

// Called on every physics step, so the sound is started only when it is not already playing;
// otherwise it would restart each step. BikeController reads isBoosting to add the nitrous power.
void NitrousManager::ShowBoost(bool on) {
  if (vfx) vfx->SetActive(on);
  if (nitrousSFX) {
    if (!on) nitrousSFX->Stop();
    else if (!nitrousSFX->isPlaying()) nitrousSFX->Play();
  }
  isBoosting = on;
}

void NitrousManager::OnUpdate() {
  if (!hasNitrous || rbScript->isCrashed) return;
  // The keyboard itself: there is no on-screen nitrous button.
  isHoldingNitrous = engine::Input::Of(world()).GetKey(engine::KeyCode::LeftAlt);
  if (!isHoldingNitrous) return;
  // Stays set after the key is released. With saveNitrous off, one press therefore burns until
  // OnPhysicsStep clears it at the end of the tank.
  startBoost = true;
  if (numberOfTanks == 0) {
    if (nitrousSFX) nitrousSFX->Stop();
    if (vfx) vfx->SetActive(false);
  }
}

void NitrousManager::OnPhysicsStep() {
  if (!hasNitrous) return;
  // With saveNitrous the boost lasts only while the key is held, and the rest of the tank is kept.
  const bool wanted = saveNitrous ? isHoldingNitrous : startBoost;
  if (wanted && !rbScript->isCrashed) {
    if (timeToEmptyTank > 0 && numberOfTanks >= 1) {
      ShowBoost(true);
      timeToEmptyTank -= kNitrousTick;
      // Drains in proportion, so both timers reach 0 together. With a refill time of 10 and a tank
      // of 2, each step takes 0.1 and 0.02. Stopping halfway leaves 5 and 1, which is what the
      // refill branch needs, as it works the tank out from timeToRefil.
      timeToRefil -= kNitrousTick * ogTimeToRefilTanks / ogTimeToEmptyTanks;
    } else {
      ShowBoost(false);
    }
    // One tank is used up: the next starts with full timers.
    if (timeToEmptyTank <= 0 && numberOfTanks > 0) {
      numberOfTanks -= 1;
      timeToEmptyTank = ogTimeToEmptyTanks;
      timeToRefil = ogTimeToRefilTanks;
      if (!saveNitrous) {
        startBoost = false;
        // The last tank is kept in the count but with both timers at 0. It cannot boost while
        // empty, and the refill branch fills it from nothing.
        if (numberOfTanks == 0) {
          numberOfTanks = 1;
          timeToRefil = 0;
          timeToEmptyTank = 0;
        }
      }
    }
  } else {
    ShowBoost(false);
    if (timeToRefil < ogTimeToRefilTanks) timeToRefil += kNitrousTick;
    const float part = ogTimeToRefilTanks > 0 ? std::clamp(timeToRefil / ogTimeToRefilTanks, 0.0f, 1.0f) : 1.0f;
    timeToEmptyTank = ogTimeToEmptyTanks * part;
    // The exact comparison works because the clamp at the end of the step brings timeToRefil to
    // exactly the full mark; the next step then sees them equal. A tank is added and the timers
    // restart from 0 until the count is back at ogNoTanks.
    if (timeToRefil == ogTimeToRefilTanks && static_cast<float>(numberOfTanks) != ogNoTanks) {
      numberOfTanks += 1;
      timeToRefil = 0;
      timeToEmptyTank = 0;
    }
  }
  // Also keeps the last tick of a drain from leaving a timer below 0. The inner max guards
  // std::clamp, which needs its upper bound to be no less than its lower.
  timeToRefil = std::clamp(timeToRefil, 0.0f, std::max(ogTimeToRefilTanks, 0.0f));
  timeToEmptyTank = std::clamp(timeToEmptyTank, 0.0f, std::max(ogTimeToEmptyTanks, 0.0f));
}

// Rider ragdoll ------------------------------------------------------------------------------

void RagdollManager::Describe(engine::TypeBuilder<RagdollManager>&) {}

void RagdollManager::OnStart() {
  // Cleared first so that running this again does not list the same parts twice.
  colliders.clear();
  rbs.clear();
  ikScripts.clear();
  for (engine::Collider* c : object().GetComponentsInChildren<engine::Collider>(engine::Search::IncludeInactive))
    colliders.emplace_back(c);
  for (engine::Rigidbody* b : object().GetComponentsInChildren<engine::Rigidbody>(engine::Search::IncludeInactive))
    rbs.emplace_back(b);
  for (IK* ik : object().GetComponentsInChildren<IK>(engine::Search::IncludeInactive)) ikScripts.emplace_back(ik);
  rbScript = object().GetComponentInParent<BikeController>();
  bikeRB = rbScript->GetComponent<engine::Rigidbody>();
  // Records the local pose of everything below this object, at any depth, walking with a stack
  // instead of recursion. The object itself is not recorded. This is the pose Seated returns to,
  // so it must be taken while the rider still sits as placed.
  seat_.clear();
  std::vector<engine::Transform*> open(transform().children());
  while (!open.empty()) {
    engine::Transform* t = open.back();
    open.pop_back();
    seat_.push_back({t, t->localPosition(), t->localRotation()});
    open.insert(open.end(), t->children().begin(), t->children().end());
  }
  // A seated rider is carried by the bike: kinematic bodies ignore forces, and trigger colliders
  // detect contact without pushing.
  for (auto& b : rbs) b->isKinematic = true;
  for (auto& c : colliders) c->isTrigger = true;
}

void RagdollManager::OnEnable() {
  // The list is empty until OnStart has filled it, so an enable before then has no pose to
  // restore.
  if (!seat_.empty()) Seated();
}

// Runs on every frame of a crash. The flags can be set repeatedly without harm, but the throw must
// happen once, or the rider would be pulled back to the bike's speed each frame; velocitySet
// ensures that.
void RagdollManager::Limp() {
  for (auto& ik : ikScripts)
    if (ik) ik->hasCrashed = true;
  for (auto& c : colliders)
    if (c) c->isTrigger = false;
  for (auto& b : rbs)
    if (b) b->isKinematic = false;
  // Only the first body is thrown with the bike; the others follow through their joints.
  if (!velocitySet && !rbs.empty() && rbs.front()) {
    // Comes after isKinematic is cleared and before the velocity is given, since a kinematic body
    // is not moved by its velocity.
    rbs.front()->ApplySettings();
    rbs.front()->SetVelocity(bikeRB->velocity());
    velocitySet = true;
  }
}

void RagdollManager::Seated() {
  // Arms the throw for the next crash.
  velocitySet = false;
  for (auto& ik : ikScripts)
    if (ik) ik->hasCrashed = false;
  for (auto& c : colliders)
    if (c) c->isTrigger = true;
  for (auto& b : rbs)
    if (b) b->isKinematic = true;
  // Local poses put each limb back relative to its parent, so the rider sits correctly wherever
  // the bike now stands.
  for (Seat& s : seat_)
    if (s.part) s.part->SetLocalPosition(s.position), s.part->SetLocalRotation(s.rotation);
}

void RagdollManager::OnUpdate() {
  if (rbScript->isCrashed) Limp();
  // Tested after the crash, so when both are set in one frame the rider ends up seated. The flag
  // is a single request and is cleared once served.
  if (resetRider) {
    rbScript->isCrashed = false;
    Seated();
    resetRider = false;
  }
}

// Rider colliders ----------------------------------------------------------------------------

void TriggerToCollider::OnStart() {
  rbScript = object().GetComponentInParent<BikeController>();
  ragdollManager = object().GetComponentInParent<RagdollManager>();
  theCollider = GetComponent<engine::Collider>();
}

void TriggerToCollider::OnTriggerEnter(engine::Collider& other) {
  // The bike's own parts, the rider's other limbs among them, overlap the rider where they
  // join; sitting on the bike is no crash, and nor is riding into a zone (another trigger).
  const bool ownBike = other.transform().IsChildOf(rbScript->transform());
  if (!ownBike && !other.isTrigger && !other.object().CompareTag(dontCollideWithTag)) rbScript->isCrashed = true;
  // With a ragdoll manager, Limp and Seated control isTrigger and it is left alone here. Without
  // one, the collider turns solid itself on any contact.
  if (!ragdollManager) theCollider->isTrigger = false;
}

void TriggerToCollider::OnTriggerExit(engine::Collider&) {
  if (!ragdollManager) theCollider->isTrigger = true;
}

// Skids --------------------------------------------------------------------------------------

namespace {
constexpr float kMarkLife = 30;         // seconds a finished mark stays
constexpr float kMarkBelowTyre = 0.1f;  // metres below the tyre a mark is laid
}  // namespace

void SkidManager::Describe(engine::TypeBuilder<SkidManager>&) {}

void SkidManager::OnStart() {
  rbController = GetComponent<BikeController>();
  for (auto& smoke : skidSmoke) {
    // One smoke system for each slot, kept stopped because OnUpdate emits its particles by hand.
    // smokePrefab must be set even when enableSkidSettings is off, as it is used here regardless.
    engine::SceneObject& o = engine::Instantiate(world(), *smokePrefab);
    smoke = o.GetComponentInChildren<engine::graphics::ParticleSystem>();
    smoke->Stop();
  }
}

void SkidManager::OnUpdate() {
  if (!enableSkidSettings) return;
  const float dt = world().deltaTime();
  // Counts the wheels found skidding so far this frame; the sound's timer depends on it.
  int k = 0;
  const auto& wheels = rbController->wheelColliders;
  for (std::size_t i = 0; i < 2 && i < wheels.size(); ++i) {
    engine::WheelCollider& wheel = *wheels[i];
    engine::WheelHit hit;
    const bool grounded = wheel.GetGroundHit(hit);
    // Without ground contact the slips are taken as 0, and hit is not read.
    const float forwardSlip = grounded ? hit.forwardSlip : 0, sidewaysSlip = grounded ? hit.sidewaysSlip : 0;
    const bool skids = (grounded && std::fabs(forwardSlip) >= minForwadSlipForSkid) ||
                       std::fabs(sidewaysSlip) >= minSidewaysSlipForSkid;
    if (skids) {
      // Counted before the front wheel check, so a front skid that leaves no mark still keeps a
      // playing sound from timing out.
      ++k;
      if (i == 0 || frontWheelSkids) {
        StartMark(i);
        engine::graphics::ParticleSystem& smoke = *skidSmoke[i];
        // The wheel's centre moved down its own up axis by the radius, which is where the tyre
        // meets the ground.
        smoke.transform().SetPosition(wheel.transform().position() - wheel.transform().up() * wheel.radius);
        smoke.Emit(1);
        if (!skidSound->isPlaying()) skidSound->Play();
        skidMarkTimer = 0;
      }
    } else {
      // A short moment of grip does not break the mark, but leaving the ground ends it at once.
      // The timer is shared: two quiet wheels both add to it, so a 0.2 second delay at 0.02 second
      // frames passes in 5 frames, not 10.
      skidMarkTimer = std::min(skidMarkTimer + dt, skidMarkStopDelay);
      if (skidMarkTimer >= skidMarkStopDelay || !grounded) EndMark(i);
    }
    // After each wheel, so two quiet wheels run the sound's timer twice a frame.
    if (k > 0) {
      soundTimer = 0;
    } else if (skidSound->isPlaying()) {
      soundTimer = std::min(soundTimer + dt, soundStopDelay);
      if (soundTimer >= soundStopDelay) skidSound->Stop();
    } else {
      soundTimer = 0;
    }
  }
}

// Called on every skidding frame, but makes a trail only when the slot is empty; otherwise the
// same trail goes on. As a child of the wheel it draws along the wheel's path.
void SkidManager::StartMark(std::size_t i) {
  engine::WheelCollider& wheel = *rbController->wheelColliders[i];
  if (!skidTrails[i]) skidTrails[i] = &engine::Instantiate(world(), *skidTrail).transform();
  engine::Transform& trail = *skidTrails[i];
  trail.SetParent(&wheel.transform(), false);
  trail.SetLocalEulerAngles({90, 0, 0});
  // With a radius of 0.3 the trail sits 0.4 below the wheel's centre.
  trail.SetLocalPosition({0, -(wheel.radius + kMarkBelowTyre), 0});
}

void SkidManager::EndMark(std::size_t i) {
  // Called on every quiet frame once the delay is over, so an empty slot is the usual case.
  if (!skidTrails[i]) return;
  engine::Transform& trail = *skidTrails[i];
  // Emptied now, although the object lives on for a while, so that the next skid starts a new
  // trail instead of moving this one.
  skidTrails[i] = nullptr;
  // Detached with its world position kept, so the mark stays where it was laid while the wheel
  // rolls on.
  trail.SetParent(nullptr, true);
  trail.SetEulerAngles({90, 0, 0});
  world().Destroy(trail.object(), kMarkLife);
}

}  // namespace Tarsel
