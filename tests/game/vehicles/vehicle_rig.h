#pragma once
// Small rigs for the vehicle controllers: a flat floor, a small taxi on four wheels and a
// scooter on two, built in code and stepped by a fixed clock. The controllers keep their
// defaults; the rigs' values (mass, torque multiplier, springs, drag) are what give the feel.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/world.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "support/game_types.h"

namespace vehicletest {

using engine::SceneObject;
using engine::Vec3;

// What content may name, for the templates the kit parts make objects from.
inline const engine::TypeRegistry& Types() { return testsupport::GameTypes<>(); }

class VehicleWorld : public ::testing::Test {
 protected:
  // With a store, templates and models come from it (the real content, for instance).
  explicit VehicleWorld(engine::AssetStore* assets = nullptr) : world({.types = &Types(), .assets = assets}) {
    world.MakeCurrent();
    auto& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {600, 1, 600};
  }

  // A mix without a sound card, and a steady tone of some seconds for the rig's sources to play.
  std::unique_ptr<audio::AudioClip> HearWith(const char* name, float seconds) {
    world.AddService(audio::AudioService::OpenLoopback(kSampleRate));
    audio::SoundData tone;
    tone.sampleRate = kSampleRate;
    tone.samples.assign(static_cast<std::size_t>(seconds * kSampleRate), 1000);
    return audio::AudioClip::FromSound(std::move(tone), name);
  }
  static constexpr int kSampleRate = 48000;

  SceneObject& Child(SceneObject& parent, std::string name, Vec3 at) {
    auto& o = world.CreateDormantObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(at);
    return o;
  }

  // A 1100 kg taxi: its shell on a child, four wheels of 0.33 m, the centre of mass low.
  VantorCarController& Car(Vec3 at = {0, 0.5f, 0}) {
    SceneObject& root = world.CreateDormantObject("Car");
    root.transform().SetPosition(at);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = 1100;
    body.angularDrag = 0.5f;
    Child(root, "Shell", {0, 0.55f, 0}).AddComponent<engine::BoxCollider>().size = {1.7f, 0.8f, 4.1f};
    auto& engineSound = Child(root, "Engine", {0, 0.5f, 1.5f}).AddComponent<audio::AudioSource>();
    engineSound.loop = true;
    auto& screech = Child(root, "Screech", {0, 0, 0}).AddComponent<audio::AudioSource>();
    auto& car = root.AddComponent<VantorCarController>();
    car.accelerationMultiplier = 6;  // 300 N m a wheel at full throttle
    car.bodyMassCenter = {0, 0.15f, 0.1f};
    car.carEngineSound = &engineSound;
    car.tireScreechSound = &screech;
    car.useSounds = true;
    const Vec3 places[4] = {{-0.75f, 0.1f, 1.3f}, {0.75f, 0.1f, 1.3f}, {-0.75f, 0.1f, -1.25f}, {0.75f, 0.1f, -1.25f}};
    engine::Ref<engine::WheelCollider>* colliders[4] = {&car.frontLeftCollider, &car.frontRightCollider,
                                                        &car.rearLeftCollider, &car.rearRightCollider};
    engine::Ref<SceneObject>* meshes[4] = {&car.frontLeftMesh, &car.frontRightMesh, &car.rearLeftMesh,
                                           &car.rearRightMesh};
    for (int i = 0; i < 4; ++i) {
      auto& wheel = Child(root, "Wheel " + std::to_string(i), places[i]).AddComponent<engine::WheelCollider>();
      wheel.radius = 0.33f;
      wheel.suspensionDistance = 0.2f;
      *colliders[i] = &wheel;
      *meshes[i] = &Child(root, "Mesh " + std::to_string(i), places[i]);
    }
    world.Awaken(root);
    return car;
  }

  // A 250 kg scooter with its rider: wheels of 0.28 m, 1.3 m apart, angular drag 3.
  Tarsel::BikeController& Bike(Vec3 at = {0, 0.45f, 0}) {
    SceneObject& root = world.CreateDormantObject("Bike");
    root.transform().SetPosition(at);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = 250;
    body.angularDrag = 3;
    Child(root, "Body", {0, 0.55f, 0}).AddComponent<engine::BoxCollider>().size = {0.4f, 0.6f, 1.5f};
    root.AddComponent<audio::AudioSource>().loop = true;
    root.AddComponent<Tarsel::Input_Manager>();
    auto& bike = root.AddComponent<Tarsel::BikeController>();
    bike.cog = &Child(root, "Centre", {0, 0.35f, -0.2f}).transform();  // the rider sits back
    bike.dotForAutoLevel = 0.05f;                                      // self-levelling down to 3 degrees of lean
    bike.forkPivot = &Child(root, "Fork", {0, 0.6f, 0.55f});
    const Vec3 places[2] = {{0, 0.2f, -0.65f}, {0, 0.2f, 0.65f}};
    for (int i = 0; i < 2; ++i) {
      auto& wheel = Child(root, i == 0 ? "Rear" : "Front", places[i]).AddComponent<engine::WheelCollider>();
      wheel.radius = 0.28f;
      wheel.mass = 10;
      wheel.suspensionDistance = 0.15f;
      wheel.suspensionSpring = {20000, 2500, 0.5f};
      // A soft rear tyre that still pulls when spun up: a bike dropped on its wheels with the
      // throttle open lands spinning, and 500 N m must not leave it in a burnout.
      if (i == 0) wheel.forwardFriction = {0.4f, 1, 0.8f, 0.8f, 1.5f};
      bike.wheelColliders.emplace_back(&wheel);
      bike.wheels.emplace_back(&Child(root, i == 0 ? "Rear Mesh" : "Front Mesh", places[i]));
    }
    world.Awaken(root);
    return bike;
  }

  void Press(engine::KeyCode key) {
    engine::Input::Of(world).Queue({.kind = engine::InputEventKind::KeyDown, .key = key});
  }
  void Release(engine::KeyCode key) {
    engine::Input::Of(world).Queue({.kind = engine::InputEventKind::KeyUp, .key = key});
  }

  void Play(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) world.Step(1.0f / static_cast<float>(fps));
  }
  // Steps until the condition holds or the time runs out; the seconds it took, or -1.
  template <class F>
  float Until(float seconds, F condition) {
    const double start = world.time();
    while (!condition()) {
      if (world.time() - start > seconds) return -1;
      world.Step(1.0f / static_cast<float>(fps));
    }
    return static_cast<float>(world.time() - start);
  }

  static float Speed(const engine::Component& c) {
    return glm::length(c.object().GetComponent<engine::Rigidbody>()->velocity());
  }

  int fps = 60;
  engine::World world;
};

}  // namespace vehicletest
