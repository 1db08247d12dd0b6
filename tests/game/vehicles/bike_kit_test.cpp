// The motorbike's companions on the scooter rig: skid marks, smoke and sound from a sliding
// wheel; the rider's colliders crashing the bike; the ragdoll going limp and coming back.

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/base/data_node.h"
#include "engine/content/yaml_reader.h"
#include "engine/scene/asset.h"
#include "game/vehicles/skid_manager.h"
#include "game/vehicles/trigger_to_collider.h"
#include "vehicle_rig.h"

namespace {

using Tarsel::BikeController;
using vehicletest::Vec3;

engine::DataNode Yaml(const std::string& text) {
  engine::Diagnostics diagnostics;
  auto node = content::ParseYaml(text, "kit.yaml", diagnostics);
  if (!node) throw std::runtime_error("broken test YAML");
  return *node;
}

class BikeKit : public vehicletest::VehicleWorld {
 protected:
  BikeKit() {
    hissClip = HearWith("hiss", 0.1f);
    trail.name = "test/skid";
    trail.description = Yaml("name: Skid\ncomponents: [TrailRenderer: {}]\n");
    smoke.name = "test/smoke";
    smoke.description = Yaml("name: Smoke\ncomponents: [ParticleSystem: {}]\n");
  }

  Tarsel::SkidManager& Skids(BikeController& bike) {
    auto& skids = bike.object().AddComponent<Tarsel::SkidManager>();
    skids.skidTrail = &trail;
    skids.smokePrefab = &smoke;
    auto& sound = world.CreateObject("Skid Sound").AddComponent<audio::AudioSource>();
    sound.clip = hissClip.get();
    sound.loop = true;
    skids.skidSound = &sound;
    return skids;
  }

  // Pushes the bike sideways for some seconds, as a slide would.
  void Slide(BikeController& bike, float seconds, float speed) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * fps)); ++i) {
      bike.rb->SetVelocity({speed, 0, 0});
      world.Step(1.0f / fps);
    }
  }

  engine::Template trail, smoke;
  std::unique_ptr<audio::AudioClip> hissClip;
};

TEST_F(BikeKit, ASlidingRearWheelLeavesAMarkAndSmokeThatEndWhenItGrips) {
  BikeController& bike = Bike();
  Tarsel::SkidManager& skids = Skids(bike);
  Play(1);
  ASSERT_TRUE(skids.skidSmoke[0] && skids.skidSmoke[1]);
  EXPECT_FALSE(skids.skidTrails[0]);
  Slide(bike, 0.3f, 3);
  ASSERT_TRUE(skids.skidTrails[0]) << "the rear wheel marks the ground";
  EXPECT_FALSE(skids.skidTrails[1]) << "the front only with frontWheelSkids";
  EXPECT_EQ(skids.skidTrails[0]->parent(), &bike.wheelColliders[0]->transform());
  EXPECT_NEAR(skids.skidTrails[0]->localPosition().y, -(0.28f + 0.1f), 1e-5f);
  EXPECT_FALSE(skids.skidSmoke[0]->particles().empty());
  EXPECT_TRUE(skids.skidSmoke[1]->particles().empty());
  EXPECT_TRUE(skids.skidSound->isPlaying());
  engine::Transform* mark = skids.skidTrails[0].get();

  // Gripping again: each quiet wheel runs the sound's timer and the marks' one shared timer,
  // twice a frame in all, so both the sound and the mark stop after half their delays (within a
  // frame); the mark is left lying on the ground.
  float quiet = -1, soundStop = -1, markEnd = -1;
  for (int i = 1; i <= 2 * fps && markEnd < 0; ++i) {
    world.Step(1.0f / fps);
    const float t = static_cast<float>(i) / fps;
    if (skids.skidMarkTimer == 0) quiet = -1;  // still sliding
    else if (quiet < 0) quiet = t - 1.0f / fps;
    if (soundStop < 0 && !skids.skidSound->isPlaying()) soundStop = t;
    if (!skids.skidTrails[0]) markEnd = t;
  }
  ASSERT_GE(quiet, 0);
  EXPECT_NEAR(soundStop - quiet, 0.25f, 1.5f / fps);
  EXPECT_NEAR(markEnd - quiet, 0.25f, 1.5f / fps);
  EXPECT_EQ(mark->parent(), nullptr);
  EXPECT_NEAR(mark->eulerAngles().x, 90, 0.01f);
  Play(30);
  EXPECT_EQ(world.Find("Skid"), nullptr) << "gone 30 s later";
}

TEST_F(BikeKit, AMarkEndsAsSoonAsItsWheelLeavesTheGround) {
  BikeController& bike = Bike();
  Tarsel::SkidManager& skids = Skids(bike);
  Play(1);
  Slide(bike, 0.3f, 3);
  ASSERT_TRUE(skids.skidTrails[0]);
  bike.transform().SetPosition(bike.transform().position() + Vec3(0, 2, 0));
  bike.rb->SetVelocity(Vec3(0));
  world.Step(1.0f / fps);
  world.Step(1.0f / fps);
  EXPECT_FALSE(skids.skidTrails[0]) << "well before the stop delay";
}

// A rider of two bodies on the bike: a torso that crashes the bike on contact, and a head.
struct Rider {
  Tarsel::RagdollManager* ragdoll;
  engine::Rigidbody *torso, *head;
  engine::Collider *torsoCollider, *headCollider;
};

TEST_F(BikeKit, TheRiderHitsAWallAndGoesLimpUntilTheBikeIsReset) {
  BikeController& bike = Bike();
  auto& root = world.CreateDormantObject("Rider", &bike.transform());
  auto& torsoObject = world.CreateDormantObject("Torso", &root.transform());
  torsoObject.transform().SetLocalPosition({0, 1.3f, -0.2f});  // above the bike's own body
  auto& headObject = world.CreateDormantObject("Head", &root.transform());
  headObject.transform().SetLocalPosition({0, 1.85f, -0.2f});
  Rider r{&root.AddComponent<Tarsel::RagdollManager>(), &torsoObject.AddComponent<engine::Rigidbody>(),
          &headObject.AddComponent<engine::Rigidbody>(), nullptr, nullptr};
  auto& torsoBox = torsoObject.AddComponent<engine::BoxCollider>();
  torsoBox.size = {0.4f, 0.6f, 0.3f};
  r.torsoCollider = &torsoBox;
  auto& headBall = headObject.AddComponent<engine::SphereCollider>();
  headBall.radius = 0.12f;
  r.headCollider = &headBall;
  torsoObject.AddComponent<Tarsel::TriggerToCollider>();
  world.Awaken(root);
  // A friend standing by and a low wall across the road, both only as high as the rider.
  auto& friendObject = world.CreateObject("Friend");
  friendObject.SetTag("Player");
  friendObject.transform().SetPosition({0, 1.5f, 8});
  friendObject.AddComponent<engine::BoxCollider>().size = {3, 0.6f, 0.4f};
  auto& wall = world.CreateObject("Beam");
  wall.transform().SetPosition({0, 1.5f, 20});
  wall.AddComponent<engine::BoxCollider>().size = {6, 0.6f, 0.4f};

  Play(1);
  EXPECT_TRUE(r.torso->isKinematic && r.head->isKinematic) << "carried by the bike";
  EXPECT_TRUE(r.torsoCollider->isTrigger && r.headCollider->isTrigger);
  bike.Drive();
  Press(engine::KeyCode::W);
  ASSERT_GT(Until(3, [&] { return bike.transform().position().z > 9; }), 0);
  EXPECT_FALSE(bike.isCrashed) << "a player's object does not crash the bike";
  const float crashAt = Until(5, [&] { return bike.isCrashed; });
  ASSERT_GT(crashAt, 0) << "the beam does";
  Release(engine::KeyCode::W);
  world.Step(1.0f / fps);
  EXPECT_FALSE(r.torso->isKinematic);
  EXPECT_FALSE(r.head->isKinematic);
  EXPECT_FALSE(r.torsoCollider->isTrigger);
  EXPECT_TRUE(r.ragdoll->velocitySet);
  EXPECT_TRUE(bike.rb->constraints.empty()) << "the bike falls as it will";

  bike.ResetBike();
  world.Step(1.0f / fps);
  EXPECT_FALSE(bike.isCrashed);
  EXPECT_FALSE(r.ragdoll->velocitySet);
  EXPECT_TRUE(r.torso->isKinematic && r.head->isKinematic);
  EXPECT_TRUE(r.torsoCollider->isTrigger && r.headCollider->isTrigger);
  EXPECT_NEAR(bike.transform().eulerAngles().z, 0, 0.01f) << "upright again";
}

}  // namespace
