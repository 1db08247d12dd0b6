// The motorbike yard's own parts on the bike rig: the speedometer's rounding and gear, the
// nitrous gauge finding its slider, and the keys with and without a bike.

#include "game/vehicles/bike_demo.h"

#include "engine/text/label.h"
#include "engine/ui/widgets.h"
#include "vehicle_rig.h"

namespace {

using Tarsel::BikeController;
using Tarsel::Speedometer;
using vehicletest::Vec3;

// Each row is a speed, a factor, a unit flag and the expected text. The exact halves tell
// half-to-even from half-up: 0.5 gives 0 and 2.5 gives 2, while 1.5 goes up to 2. The flag picks
// only the label; the factor does the conversion, so 3.5 with factor 1 reads "4 Kmph", and 70 /
// 2.237 * 3.6 = 112.65 reads "113 Kmph".
TEST(SpeedometerText, RoundsHalvesToEvenInTheBikesUnit) {
  const struct {
    float metresPerSecond, toUnit;
    bool kmph;
    const char* shown;
  } cases[] = {
      {0, 2.237f, false, "0 Mph"},
      {0.5f, 1, false, "0 Mph"},
      {1.5f, 1, false, "2 Mph"},
      {2.5f, 1, false, "2 Mph"},
      {2.5001f, 1, false, "3 Mph"},
      {3.5f, 1, true, "4 Kmph"},
      {70 / 2.237f, 2.237f, false, "70 Mph"},  // the default top speed, as set
      {70 / 2.237f, 3.6f, true, "113 Kmph"},   // the same, shown in km/h
  };
  for (const auto& c : cases)
    EXPECT_EQ(Speedometer::SpeedText(c.metresPerSecond, c.toUnit, c.kmph), c.shown) << c.metresPerSecond;
}

class BikeDemo : public vehicletest::VehicleWorld {};

TEST_F(BikeDemo, TheSpeedometerShowsTheGearCountedFromOne) {
  BikeController& bike = Bike();
  auto& panel = world.CreateObject("Speed");
  auto& speedometer = panel.AddComponent<Speedometer>();
  speedometer.mph = &world.CreateObject("Speed Text", &panel.transform()).AddComponent<engine::text::Label>();
  speedometer.gear = &world.CreateObject("Gear Text", &panel.transform()).AddComponent<engine::text::Label>();
  Play(0.1f);
  // The frames so far ran with no controller set, so the label must still hold its initial empty
  // text.
  EXPECT_EQ(speedometer.gear->text, "") << "nothing without a bike";
  speedometer.controller = &bike;
  // The stored gear counts from zero, so 0, 2 and 5 must read 1, 3 and 6, each after a single
  // frame.
  for (int gear : {0, 2, 5}) {
    bike.currentGear = gear;
    world.Step(1.0f / fps);
    EXPECT_EQ(speedometer.gear->text, "Gear " + std::to_string(gear + 1));
  }
  EXPECT_EQ(speedometer.mph->text, "0 Mph");
}

TEST_F(BikeDemo, FWithoutABikeIsIgnoredAndWithACrashedOneSetsItBack) {
  BikeController& bike = Bike();
  auto& keys = world.CreateObject("Keys").AddComponent<Tarsel::KeyBoardShortCuts>();
  // Locked beforehand, so that finding it free afterwards proves the component released it.
  engine::Input::Of(world).cursorLocked = true;
  Play(0.1f);
  EXPECT_FALSE(engine::Input::Of(world).cursorLocked) << "free until there is a bike";
  bike.isCrashed = true;
  Press(engine::KeyCode::F);
  Play(0.1f);
  Release(engine::KeyCode::F);
  EXPECT_TRUE(bike.isCrashed) << "F with no bike known did something";
  EXPECT_FALSE(keys.rbController);

  keys.currentBike = &bike.transform();
  // Heading and roll both start away from zero, so the checks below can tell a reset that clears
  // only the roll from one that clears the whole rotation.
  bike.transform().SetEulerAngles({0, 30, 80});  // on its side
  Play(0.1f);
  // Read after the frames above, because the tipped bike may have moved in them; the lift is
  // measured from here.
  const Vec3 lying = bike.transform().position();
  EXPECT_TRUE(engine::Input::Of(world).cursorLocked);
  EXPECT_EQ(keys.rbController.get(), &bike);
  Press(engine::KeyCode::F);
  // One frame only: more would let gravity pull the raised bike down before its height is checked.
  world.Step(1.0f / fps);
  Release(engine::KeyCode::F);
  EXPECT_FALSE(bike.isCrashed);
  EXPECT_NEAR(bike.transform().eulerAngles().y, 30, 0.5f) << "the heading is kept";
  EXPECT_GT(bike.transform().up().y, 0.999f) << "upright";
  EXPECT_NEAR(bike.transform().position().y, lying.y + 1, 0.15f) << "lifted by a metre";
}

TEST_F(BikeDemo, TheNitrousGaugeInTheYardFindsItsSliderAndShowsTheTanks) {
  BikeController& bike = Bike();
  auto& nitrous = bike.object().AddComponent<Tarsel::NitrousManager>();
  // The whole tree stays dormant until it is wired, so the gauge wakes with its slider and the
  // selector already in place; the test assigns neither to it.
  auto& hud = world.CreateDormantObject("HUD");
  auto& select = hud.AddComponent<Tarsel::VehicleSelect>();
  select.startBike = -1;
  auto& gauge = world.CreateDormantObject("Gauge", &hud.transform());
  auto& ui = gauge.AddComponent<Tarsel::NitrousUI>();
  ui.inTestScene = true;
  ui.tankNo = &world.CreateDormantObject("Tanks", &gauge.transform()).AddComponent<engine::text::Label>();
  auto& slider = world.CreateDormantObject("Slider", &gauge.transform()).AddComponent<engine::ui::Slider>();
  world.Awaken(hud);
  Play(0.1f);
  EXPECT_EQ(ui.vehicleSelect.get(), &select);
  EXPECT_EQ(ui.slider.get(), &slider);
  EXPECT_EQ(ui.tankNo->text, "") << "nothing without a bike's nitrous";
  // No tank count is set here, so the three tanks come from the component's own defaults.
  ui.nitrousScript = &nitrous;
  world.Step(1.0f / fps);
  EXPECT_EQ(ui.tankNo->text, "3x");
  EXPECT_FLOAT_EQ(slider.maxValue, 3);
  EXPECT_FLOAT_EQ(slider.value, 3);
}

}  // namespace
