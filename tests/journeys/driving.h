#pragma once
// Driving the town's vehicles as a player does: W and S, A and D, and Space, pressed and let go
// frame by frame by a driver who watches only the road ahead (where the vehicle is, which way
// it points, how fast it goes) and decides from that.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "journey.h"

namespace journey {

class DrivingJourney : public Journey {
 protected:
  engine::SceneObject* Vehicle() const { return Korvani::GameManager::Instance().GetCurrentVehicle(); }
  bool Driving() const { return Korvani::GameManager::Instance().isDriving; }

  // m/s along the vehicle's forward axis; negative reversing.
  float Speed() const {
    engine::SceneObject* v = Vehicle();
    if (!v) return 0;
    const auto* body = v->GetComponent<engine::Rigidbody>();
    return body ? glm::dot(body->velocity(), v->transform().forward()) : 0;
  }

  // Writes save.json with these values over a new game's, as {"key": {"kind": value}, ...}.
  static void WriteSave(const std::string& values) {
    std::filesystem::create_directories(save::DataFolder());
    std::ofstream(save::DataFolder() / "save.json") << R"({"version": 1, "values": {)" << values << "}}";
  }

  void Press(const char* key, bool down) {
    bool& held = held_[key];
    if (held != down) Key(key, down);
    held = down;
  }
  void LetGo() {
    for (const char* key : {"W", "S", "A", "D", "Space"}) Press(key, false);
  }

  // Steers for the point: right when it lies to the right, left when to the left, straight
  // within a few degrees, looking a little ahead by the rate of turn.
  void SteerFor(Vec3 point) {
    engine::SceneObject* v = Vehicle();
    const Vec3 at = v->transform().position(), forward = v->transform().forward();
    const float want = glm::degrees(std::atan2(point.x - at.x, point.z - at.z));
    const float have = glm::degrees(std::atan2(forward.x, forward.z));
    const auto* body = v->GetComponent<engine::Rigidbody>();
    const float turning = body ? glm::degrees(body->angularVelocity().y) : 0;  // degrees a second, right positive
    const float error = Apart(want, have) - turning * 0.25f;
    Press("D", error > 3);
    Press("A", error < -3);
  }

  // Holds the speed near target (m/s): gas below it, brake well above it, coasting between.
  void KeepSpeed(float target) {
    const float speed = Speed();
    Press("W", speed < target - 0.3f);
    Press("S", speed > target + 1.5f && speed > 1.2f);
  }

  // Drives through each point in turn at cruise m/s, slowing for bends and, at the last, to a
  // stop within `within` metres of it. Fails when the vehicle stops getting closer.
  void DriveTo(const std::vector<Vec3>& route, float cruise = 11, float within = 2.5f, bool stop = true) {
    ASSERT_TRUE(Driving()) << "not driving";
    for (std::size_t i = 0; i < route.size(); ++i) {
      const Vec3 point = route[i];
      const bool last = i + 1 == route.size();
      float best = 1e9f;
      int stalled = 0;
      for (int frame = 0; frame < 60 * 180; ++frame) {
        engine::SceneObject* v = Vehicle();
        ASSERT_NE(v, nullptr) << "thrown out of the vehicle on the way to " << point.x << ", " << point.z;
        const Vec3 to = point - v->transform().position();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        if (flat < (last ? within : 6.0f)) break;
        if (flat < best - 0.05f) best = flat, stalled = 0;
        ASSERT_LT(++stalled, 60 * 6) << "stuck at " << v->transform().position().x << ", "
                                     << v->transform().position().z << " on the way to " << point.x << ", " << point.z;
        SteerFor(point);
        // slow for what comes: a bend at the next point, or the stop at the last
        float target = cruise;
        if (last && stop) target = std::min(cruise, 1.2f + 0.45f * flat);
        else if (!last && flat < 22) target = std::min(cruise, 7.0f);
        KeepSpeed(target);
        Frames();
      }
    }
    if (stop) StopVehicle();
    LetGo();
  }

  // Brakes to a standstill and lets go.
  void StopVehicle() {
    Press("A", false), Press("D", false), Press("W", false);
    for (int frame = 0; frame < 60 * 10 && std::abs(Speed()) > 1.2f; ++frame) {
      Press("S", Speed() > 1.2f);
      Frames();
    }
    Press("S", false);
    WaitFor(8, [&] { return std::abs(Speed()) < 0.3f; });
  }

 private:
  std::map<std::string, bool> held_;
};

}  // namespace journey
