/*
 * Builds one-collider objects in a world, steps that world by whole frames and records the contact
 * calls an object receives. A test places its objects, adds a Listener where it wants to hear
 * reports, calls RunFor and then reads the log. The world owns what the helpers create; they
 * return plain references.
 */
#pragma once
// Small scenes for the physics tests: a world stepped at 60 frames a second.

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace testphysics {

using engine::Vec3;

// Without a body the box is a static collider. The default is the opposite of Ball's, which gets a
// body unless told otherwise.
inline engine::SceneObject& Box(engine::World& w, std::string name, Vec3 at, Vec3 size, bool body = false) {
  auto& o = w.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  o.AddComponent<engine::BoxCollider>().size = size;
  if (body) o.AddComponent<engine::Rigidbody>();
  return o;
}

inline engine::SceneObject& Ball(engine::World& w, std::string name, Vec3 at, float radius, bool body = true) {
  auto& o = w.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  o.AddComponent<engine::SphereCollider>().radius = radius;
  if (body) o.AddComponent<engine::Rigidbody>();
  return o;
}

// Rounds to the nearest frame, so 1.0f / 60 gives one step even if the product falls just short of
// 1; less than half a frame runs none.
inline void RunFor(engine::World& w, float seconds) {
  for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) w.Step(1.0f / 60);
}

// Writes down every contact and trigger call its object receives.
class Listener : public engine::Component {
  KORVANI_TYPE(Listener, engine::Component)

 public:
  struct Entry {
    std::string what;   // "TriggerEnter", "CollisionStay", ...
    std::string other;  // the other object's name
    // A copy, readable after the call has ended; trigger entries leave it default.
    engine::Collision collision;
  };
  std::vector<Entry> log;
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : log) n += e.what == what;
    return n;
  }
  // Null when there is no such entry. The pointer leads into log, so a later report that makes the
  // vector grow can invalidate it: fetch it again after stepping.
  const Entry* First(const std::string& what) const {
    for (auto& e : log)
      if (e.what == what) return &e;
    return nullptr;
  }

 protected:
  void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", c); }
  void OnTriggerStay(engine::Collider& c) override { Add("TriggerStay", c); }
  void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", c); }
  void OnCollisionEnter(const engine::Collision& c) override { log.push_back({"CollisionEnter", c.object->name(), c}); }
  void OnCollisionStay(const engine::Collision& c) override { log.push_back({"CollisionStay", c.object->name(), c}); }
  void OnCollisionExit(const engine::Collision& c) override { log.push_back({"CollisionExit", c.object->name(), c}); }

 private:
  // Logs the name of the collider's own object, so a trigger riding on a body appears under its
  // own name and not the body's.
  void Add(const char* what, engine::Collider& c) { log.push_back({what, c.object().name(), {}}); }
};

}  // namespace testphysics
