// The motorbike yard, played through keys and the mouse: the gauges, the nitrous, skids, a
// crash into the wall and the reset, and starting the yard again. The yard is the real scene;
// a test looks at the world only to see what a player would see (the gauges, where the bike
// is) and to check what should hold (no body flying off, nothing left behind).

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/graphics/effects.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/widgets.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/bike_demo.h"
#include "game/vehicles/skid_manager.h"
#include "journey.h"

namespace {

using engine::Vec3;
using engine::host::EventKind;
using journey::kFrame;
using Tarsel::BikeController;

class BikeYard : public journey::ScenePlay {
 protected:
  BikeYard() { tapSettleFrames = 2; }
  void SetUp() override {
    world.SetSceneLoader(content::SceneLoaderFor(KORVANI_CONTENT_DIR));
    ASSERT_NO_FATAL_FAILURE(LoadScene("scenes/bike_demo.yaml"));
    Seconds(1);
  }
  void TapUi(const std::string& path) {
    engine::SceneObject* object = world.Find(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::graphics::UiRect& r = object->GetComponent<engine::ui::Element>()->rect();
    const float scale = object->GetComponentInParent<engine::ui::Canvas>()->scale();
    ASSERT_GT(r.width, 0) << path << " is not laid out";
    const float x = (r.x + r.width / 2) * scale, y = (r.y + r.height / 2) * scale;
    session.Hear({.kind = EventKind::PointerDown, .pointer = 0, .button = 1, .x = x, .y = y});
    Frames();
    session.Hear({.kind = EventKind::PointerUp, .pointer = 0, .button = 1, .x = x, .y = y});
    Frames(2);
  }

  BikeController& Bike(const std::string& name = "Manual") {
    engine::SceneObject* bike = world.Find("/Bikes/" + name);
    EXPECT_NE(bike, nullptr) << name;
    return *bike->GetComponent<BikeController>();
  }
  float Speed(const std::string& name = "Manual") { return glm::length(Bike(name).rb->velocity()); }
  std::string Text(const std::string& path) {
    engine::SceneObject* object = world.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<engine::text::Label>()->text : "";
  }
  engine::ui::Slider& Gauge() { return *world.Find("/Yard HUD/Nitrous/Gauge")->GetComponent<engine::ui::Slider>(); }
  std::vector<engine::SceneObject*> Marks() {
    std::vector<engine::SceneObject*> out;
    for (auto* trail : world.FindComponents<engine::graphics::TrailRenderer>()) out.push_back(&trail->object());
    return out;
  }
};

TEST_F(BikeYard, TheManualBikeIsRiddenFromTheStartWithItsGaugesShowing) {
  BikeController& bike = Bike();
  EXPECT_TRUE(bike.isDriving);
  EXPECT_FALSE(Bike("Automatic").isDriving);
  EXPECT_EQ(Text("/Yard HUD/Nitrous/Tanks"), "3x");
  EXPECT_FLOAT_EQ(Gauge().maxValue, 3);
  EXPECT_FLOAT_EQ(Gauge().value, 3);
  EXPECT_EQ(Text("/Yard HUD/Speed/Speed Text"), "0 Kmph");
  EXPECT_EQ(Text("/Yard HUD/Speed/Gear Text"), "Gear 1");
  EXPECT_TRUE(engine::Input::Of(world).cursorLocked) << "a bike to ride: the mouse turns the camera";

  // Riding off, the gauge follows the speed in km/h and the gear as the bike shifts up.
  Key("W", true);
  ASSERT_TRUE(WaitFor(6, [&] { return bike.currentGear >= 1; })) << "never shifted";
  Frames();
  EXPECT_EQ(Text("/Yard HUD/Speed/Gear Text"), "Gear " + std::to_string(bike.currentGear + 1));
  const long shown = std::lround(bike.currentSpeed * 3.6f);
  EXPECT_NEAR(std::stol(Text("/Yard HUD/Speed/Speed Text")), shown, 1);
  Key("W", false);

  // The mouse swings the camera round the bike, keeping its distance.
  auto& camera = *world.FindComponent<Tarsel::ThirdPersonCamera>();
  const Vec3 before = camera.transform().position() - camera.lookAt->position();
  session.Hear({.kind = EventKind::PointerMove, .pointer = 0, .x = 600, .y = 300, .dx = 200, .dy = 0});
  Frames();
  const Vec3 after = camera.transform().position() - camera.lookAt->position();
  EXPECT_NEAR(glm::length(after), camera.distance, 0.01f);
  EXPECT_GT(glm::length(after - before), 0.5f) << "the camera did not swing";
}

TEST_F(BikeYard, TheButtonsAndNumberKeysPickTheBikeThatEverythingFollows) {
  auto& camera = *world.FindComponent<Tarsel::ThirdPersonCamera>();
  const struct {
    const char* button;  // or, without one, the key
    const char* key;
    const char* bike;
  } picks[] = {{"/Yard HUD/Picker/Bicycle", nullptr, "Bicycle"},
               {nullptr, "2", "Automatic"},
               {"/Yard HUD/Picker/Wheelie", nullptr, "Wheelie"},
               {nullptr, "1", "Manual"}};
  for (const auto& pick : picks) {
    if (pick.button) TapUi(pick.button);
    else Tap(pick.key);
    Seconds(1);
    SCOPED_TRACE(pick.bike);
    for (const char* other : {"Manual", "Automatic", "Wheelie", "Bicycle"})
      EXPECT_EQ(Bike(other).isDriving, std::string(other) == pick.bike) << other;
    EXPECT_EQ(camera.lookAt.get(), &world.Find(std::string("/Bikes/") + pick.bike + "/Camera Point")->transform());
    EXPECT_EQ(world.FindComponent<Tarsel::Speedometer>()->controller.get(), &Bike(pick.bike));
    EXPECT_EQ(world.FindComponent<Tarsel::KeyBoardShortCuts>()->currentBike.get(), &Bike(pick.bike).transform());
  }
  // The bicycle has no nitrous; its pedals turn as it is ridden.
  Tap("4");
  Seconds(1);
  EXPECT_FALSE(world.FindComponent<Tarsel::NitrousUI>()->nitrousScript);
  engine::SceneObject& crank = *world.Find("/Bikes/Bicycle/Crank");
  const engine::Quat rest = crank.transform().localRotation();
  Key("W", true);
  Seconds(2);
  Key("W", false);
  EXPECT_FALSE(Bike("Bicycle").isCrashed);
  EXPECT_GT(Speed("Bicycle"), 1.5f);
  EXPECT_GT(std::abs(glm::dot(crank.transform().localRotation(), rest) - 1), 1e-3f) << "the crank did not turn";
}

TEST_F(BikeYard, HoldingLeftAltBoostsTheBikeEmptiesTheGaugeAndItRefills) {
  // Without the boost, then from the same start with it: a second and a half of throttle.
  Key("W", true);
  Seconds(1.5f);
  Key("W", false);
  const float plain = Speed();
  Tap("R");
  Seconds(1);
  ASSERT_TRUE(Bike().isDriving);
  Key("Left Alt", true);
  Key("W", true);
  Seconds(1.5f);
  Key("W", false);
  const float boosted = Speed();
  ASSERT_FALSE(Bike().isCrashed);
  EXPECT_GT(boosted, plain + 0.5f) << "the boost gave nothing";
  EXPECT_LT(Gauge().value, 2) << "the gauge empties as the tank burns";
  EXPECT_TRUE(world.Find("/Bikes/Manual/Boost")->activeSelf()) << "the flame shows";
  Key("Left Alt", false);
  Frames(3);
  EXPECT_FALSE(world.Find("/Bikes/Manual/Boost")->activeSelf());
  Key("S", true);
  ASSERT_TRUE(WaitFor(5, [&] { return Speed() < 0.3f; }));
  Key("S", false);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(Gauge().value, 3) << "refilled";
  EXPECT_EQ(Text("/Yard HUD/Nitrous/Tanks"), "3x") << "no tank was used up";

  // Held on the front brake against the push, from a full tank: after 3 s the tank is spent,
  // and the next one is full.
  Key("Space", true);
  Key("Left Alt", true);
  Seconds(2.9f);
  EXPECT_EQ(Text("/Yard HUD/Nitrous/Tanks"), "3x");
  ASSERT_TRUE(WaitFor(0.2f, [&] { return Text("/Yard HUD/Nitrous/Tanks") == "2x"; }));
  EXPECT_GT(Gauge().value, 2.9f);
  Seconds(1);
  ASSERT_FALSE(Bike().isCrashed);
  Key("Left Alt", false);
  Frames(3);
  EXPECT_FALSE(world.Find("/Bikes/Manual/Boost")->activeSelf());
  // Let go, the gauge fills again; once the refill is whole the spent tank is back and the
  // gauge starts again from empty, full 5 s later.
  const float low = Gauge().value;
  EXPECT_NEAR(low, 2, 0.1f);
  Seconds(1);
  EXPECT_GT(Gauge().value, low + 0.4f);
  ASSERT_TRUE(WaitFor(1, [&] { return Text("/Yard HUD/Nitrous/Tanks") == "3x"; }));
  EXPECT_LT(Gauge().value, 0.1f);
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(Gauge().value, 3);
  Key("Space", false);
}

TEST_F(BikeYard, HeldDownTheThreeTanksLastNineSecondsThenNothing) {
  auto& nitrous = *Bike().nitrousScript;
  Key("Space", true);  // on the front brake, so that the push does not take the bike off
  Key("Left Alt", true);
  float boosting = 0;
  for (int i = 0; i < 12 * 60; ++i) {
    Frames();
    if (nitrous.isBoosting) boosting += kFrame;
  }
  EXPECT_NEAR(boosting, 9, 0.1f);
  EXPECT_EQ(Text("/Yard HUD/Nitrous/Tanks"), "0x");
  EXPECT_FALSE(world.Find("/Bikes/Manual/Boost")->activeSelf()) << "no tank left: no flame";
  EXPECT_LT(Speed(), 0.5f) << "and no push";
  Key("Left Alt", false);
  Key("Space", false);
}

TEST_F(BikeYard, ABrakedSlideLeavesAMarkAndSmokeAndTheMarkGoesThirtySecondsLater) {
  auto& skids = *Bike().GetComponent<Tarsel::SkidManager>();
  Key("W", true);
  Seconds(2.5f);
  Key("W", false);
  // Full throttle spins the rear wheel too; coasting, that mark ends.
  ASSERT_TRUE(WaitFor(1, [&] { return !skids.skidTrails[0]; }));
  Key("S", true);
  Key("Space", true);
  ASSERT_TRUE(WaitFor(2, [&] { return bool(skids.skidTrails[0]); }))
      << "a hard brake at " << Speed() << " m/s left no mark";
  const engine::Ref<engine::SceneObject> mark = &skids.skidTrails[0]->object();
  EXPECT_FALSE(skids.skidSmoke[0]->particles().empty()) << "and no smoke";
  // Stopped, let go (S held on would spin the wheel backwards, and mark on).
  ASSERT_TRUE(WaitFor(6, [&] { return Speed() < 0.3f; }));
  Key("S", false);
  Key("Space", false);
  ASSERT_TRUE(WaitFor(2, [&] { return !skids.skidTrails[0]; })) << "the mark never ended";
  EXPECT_EQ(mark->transform().parent(), nullptr) << "left lying on the ground";
  Seconds(29.5f);
  EXPECT_TRUE(mark) << "a finished mark lies there for 30 s";
  Seconds(1);
  EXPECT_FALSE(mark) << "and is gone after";
}

TEST_F(BikeYard, ACrashIntoTheWallThrowsTheRiderAndFPutsTheBikeBack) {
  BikeController& bike = Bike();
  Tap("F");
  EXPECT_FALSE(bike.isCrashed) << "F does nothing to a bike that has not crashed";
  // Full throttle for the north wall, past the ramps.
  Key("W", true);
  float fastest = 0;
  const bool crashed = WaitFor(12, [&] {
    fastest = std::max(fastest, Speed());
    return bike.isCrashed;
  });
  Key("W", false);
  ASSERT_TRUE(crashed) << "rode on at " << bike.transform().position().z;
  EXPECT_GT(bike.transform().position().z, 30) << "crashed short of the wall";
  // The rider's bodies, if it has any, fly no faster than the bike went, and none sinks.
  engine::SceneObject& rider = *world.Find("/Bikes/Manual/Rider");
  for (int i = 0; i < 120; ++i) {
    Frames();
    for (auto* body : rider.GetComponentsInChildren<engine::Rigidbody>()) {
      const Vec3 p = body->transform().position(), v = body->velocity();
      ASSERT_TRUE(std::isfinite(p.x + p.y + p.z + v.x + v.y + v.z)) << body->object().Path();
      ASSERT_LT(glm::length(v), fastest + 4) << body->object().Path() << " flew off";
      // A limb pinned under the fallen bike is pressed a little into the ground by its weight,
      // within the contact solver's slop; sinking is going further.
      ASSERT_GT(p.y, -0.03f) << body->object().Path() << " sank into the ground";
    }
  }
  EXPECT_TRUE(bike.isCrashed) << "limp until reset";
  Tap("F");
  Seconds(1.5f);
  EXPECT_FALSE(bike.isCrashed);
  EXPECT_GT(bike.transform().up().y, 0.95f) << "upright again";
  for (auto* body : rider.GetComponentsInChildren<engine::Rigidbody>())
    EXPECT_TRUE(body->isKinematic) << body->object().Path() << " is seated again";
  // And it rides on: backed off the wall and round, back the way it came.
  const Vec3 from = bike.transform().position();
  Key("S", true);
  Seconds(3);
  Key("S", false);
  Key("A", true);
  Key("W", true);
  Seconds(3);
  Key("W", false);
  Key("A", false);
  EXPECT_GT(glm::length(bike.transform().position() - from), 4) << "the bike did not ride on";
  EXPECT_FALSE(bike.isCrashed);
}

struct Census {
  std::size_t objects = 0, components = 0, bodies = 0, sources = 0;
  bool operator==(const Census&) const = default;
};

TEST_F(BikeYard, RStartsTheYardAgainAndTwentyTimesLeaveNothingBehind) {
  const auto count = [&] {
    Census c;
    c.objects = world.ObjectCount();
    c.components = world.FindComponents<engine::Component>(engine::Search::IncludeInactive).size();
    c.bodies = engine::Physics::Of(world).CollisionObjectCount();
    c.sources = world.FindComponents<audio::AudioSource>(engine::Search::IncludeInactive).size();
    return c;
  };
  // A ride first, so the yard has marks and a moved bike to forget.
  Key("W", true);
  Seconds(2);
  Key("W", false);
  Tap("R");
  Seconds(1);
  EXPECT_LT(Bike().transform().position().z, 7) << "the bike is back at its start";
  EXPECT_EQ(Text("/Yard HUD/Nitrous/Tanks"), "3x");
  const Census first = count();
  for (int i = 2; i <= 20; ++i) {
    Tap("R");
    Seconds(i == 20 ? 1 : 0.5f);
  }
  const Census twentieth = count();
  EXPECT_EQ(first.objects, twentieth.objects);
  EXPECT_EQ(first.components, twentieth.components);
  EXPECT_EQ(first.bodies, twentieth.bodies);
  EXPECT_EQ(first.sources, twentieth.sources);
  EXPECT_TRUE(Bike().isDriving);
}

}  // namespace
