#pragma once
// Driving the town's vehicles as a player does: W and S, A and D, and Space, pressed and let go
// frame by frame by a driver who watches only the road ahead (where the vehicle is, which way
// it points, how fast it goes) and decides from that.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "journey.h"

namespace journey {

// A point on the way: passed within `within` metres, at no more than `speed` m/s.
struct Waypoint {
  Vec3 at;
  float speed = 11;
  float within = 4;
};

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
    std::vector<Waypoint> points;
    for (std::size_t i = 0; i < route.size(); ++i)
      points.push_back({route[i], cruise, i + 1 == route.size() ? within : 6.0f});
    Follow(points, stop);
  }
  // Each frame of the drive also shows `watch` the road, as a player glancing at a gauge would.
  void Follow(const std::vector<Waypoint>& route, bool stop = true, const std::function<void()>& watch = {}) {
    ASSERT_TRUE(Driving()) << "not driving";
    for (std::size_t i = 0; i < route.size(); ++i) {
      const Waypoint& point = route[i];
      const bool last = i + 1 == route.size();
      float best = 1e9f;
      int stalled = 0;
      for (int f = 0; f < static_cast<int>(180 / frame); ++f) {
        engine::SceneObject* v = Vehicle();
        ASSERT_NE(v, nullptr) << "thrown out of the vehicle on the way to " << point.at.x << ", " << point.at.z;
        const Vec3 to = point.at - v->transform().position();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        if (flat < point.within) break;
        // a point close by and behind has been passed: circling back for it is no way to drive
        const Vec3 ahead = v->transform().forward();
        if (!last && flat < 8 &&
            std::abs(Apart(glm::degrees(std::atan2(to.x, to.z)), glm::degrees(std::atan2(ahead.x, ahead.z)))) > 100)
          break;
        if (flat < best - 0.05f) best = flat, stalled = 0;
        if (f % std::max(1, static_cast<int>(0.5f / frame)) == 0)
          trail_.push_back(fmt::format("({:.1f},{:.1f}) h{:.0f} v{:.1f} A{:d}D{:d}W{:d}S{:d}",
                                       v->transform().position().x, v->transform().position().z,
                                       glm::degrees(std::atan2(v->transform().forward().x, v->transform().forward().z)),
                                       Speed(), held_["A"], held_["D"], held_["W"], held_["S"]));
        const int patience = static_cast<int>(6 / frame);  // six seconds without getting closer
        if (++stalled == patience) Picture("stuck");
        ASSERT_LT(stalled, patience) << "stuck at " << v->transform().position().x << ", "
                                     << v->transform().position().z << " on the way to " << point.at.x << ", "
                                     << point.at.z << ", going " << Speed() << " m/s, heading "
                                     << glm::degrees(std::atan2(v->transform().forward().x, v->transform().forward().z))
                                     << "; lately: " << Lately();
        SteerFor(point.at);
        // slow for what comes: the next point's speed, or the stop at the last
        float target = point.speed;
        if (last && stop) target = std::min(target, 1.2f + 0.45f * flat);
        else if (!last && flat < 25) target = std::min(target, std::max(route[i + 1].speed, 0.6f * flat));
        KeepSpeed(target);
        Frames();
        if (watch) watch();
      }
    }
    if (stop) StopVehicle(watch);
    LetGo();
  }

  // Walks up to the vehicle's door (a point beside it), faces it until its prompt is the one in
  // focus, and taps E to get in.
  void GetIn(const std::string& path, Vec3 door) {
    engine::SceneObject* vehicle = world.Find(path);
    ASSERT_NE(vehicle, nullptr) << path;
    auto* prompt = world.Find(path + "/Interaction")->GetComponent<Korvani::InteractedObject>();
    ASSERT_NO_FATAL_FAILURE(WalkTo({door}));
    ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(vehicle->transform().position())));
    ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return prompt; }));
    Tap("E");
    Seconds(0.5f);
    ASSERT_TRUE(Driving()) << "the tap did not get the player in";
    ASSERT_EQ(Vehicle(), vehicle);
  }
  // A finger on the driving panel's way out.
  void GetOut() {
    TapUi(*world.Find("/Town/HUD/Gameplay/Vehicle Controls/Exit"));
    Seconds(1);
    ASSERT_FALSE(Driving());
  }

  // Brakes to a standstill and lets go.
  void StopVehicle(const std::function<void()>& watch = {}) {
    Press("A", false), Press("D", false), Press("W", false);
    for (int f = 0; f < static_cast<int>(10 / frame) && std::abs(Speed()) > 1.2f; ++f) {
      Press("S", Speed() > 1.2f);
      Frames();
      if (watch) watch();
    }
    Press("S", false);
    WaitFor(8, [&] {
      if (watch) watch();
      return std::abs(Speed()) < 0.3f;
    });
  }

 private:
  // The last few seconds of the drive, twice a second: where, heading, speed and keys.
  std::string Lately() const {
    std::string text;
    for (std::size_t k = trail_.size() > 8 ? trail_.size() - 8 : 0; k < trail_.size(); ++k) text += trail_[k] + " ";
    return text;
  }
  std::map<std::string, bool> held_;
  std::vector<std::string> trail_;
};

}  // namespace journey
