// The motorbike controller on its rig: standing, pulling away through the gears, leaning
// into circles, wheelies, crashes, a single gear, the speed with the engine off, nitrous and
// the input ramps.

#include <cstdio>

#include "vehicle_rig.h"

namespace {

using engine::KeyCode;
using Tarsel::BikeController;

class BikeRide : public vehicletest::VehicleWorld {
 protected:
  // Roll in degrees, signed: positive leans right.
  static float Lean(const BikeController& bike) {
    const float z = bike.transform().eulerAngles().z;
    return -(z > 180 ? z - 360 : z);
  }
  static float Heading(const BikeController& bike) { return bike.transform().eulerAngles().y; }
};

TEST_F(BikeRide, Explore) {
  for (int mode = 0; mode < 4; ++mode) {
    engine::World fresh;
    BikeController& bike = Bike({mode * 50.0f, 0.45f, 0});
    bike.dotForAutoLevel = 0.05f;
    Play(1);
    bike.Drive();
    const bool right = mode % 2 == 0;
    const bool mouse = mode >= 2;
    bool throttle = false;
    auto hold = [&](float target) {
      const bool want = bike.currentSpeed < target;
      if (want != throttle) want ? Press(KeyCode::W) : Release(KeyCode::W);
      throttle = want;
    };
    for (int i = 0; i < 3 * fps; ++i) hold(9), world.Step(1.0f / fps);
    Press(right ? KeyCode::D : KeyCode::A);
    if (mouse) Press(right ? KeyCode::Mouse1 : KeyCode::Mouse0);
    float turned = 0, last = Heading(bike), most = 0;
    float t = 0;
    while (std::fabs(turned) < 360 && t < 30) {
      hold(9);
      world.Step(1.0f / fps);
      t += 1.0f / fps;
      float h = Heading(bike), d = h - last;
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      turned += d;
      last = h;
      most = std::max(most, std::fabs(Lean(bike)));
    }
    std::printf("mode %d: turned %.0f in %.1f s, lean max %.1f now %.1f speed %.1f\n", mode, turned, t, most, Lean(bike), bike.currentSpeed);
    Release(right ? KeyCode::D : KeyCode::A);
    if (mouse) Release(right ? KeyCode::Mouse1 : KeyCode::Mouse0);
    for (int k = 0; k < 6; ++k) {
      for (int i = 0; i < fps / 2; ++i) hold(9), world.Step(1.0f / fps);
      std::printf("   after %.1f s: lean %.1f\n", (k + 1) * 0.5f, Lean(bike));
    }
    bike.object().SetActive(false);
  }
}

}  // namespace
