#pragma once
// The motorbike yard's own parts: the gauges (speed, gear and nitrous), the orbit camera that a
// mouse turns round the ridden bike, the yard's keys (R starts the yard again, F puts a crashed
// bike back on its wheels) and the buttons that pick one of the yard's four bikes.

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"  // complete for the field list
#include "engine/scene/component.h"

namespace engine {
namespace text {
class Label;
}
namespace ui {
class Slider;
}
}  // namespace engine

namespace Tarsel {

class BikeController;
class NitrousManager;
class RagdollManager;
class VehicleSelect;

// The ridden bike's speed in its display unit ("… Kmph" or "… Mph") and its gear ("Gear 1" for
// the first). Shows nothing new without a bike.
class Speedometer : public engine::Component {
  KORVANI_TYPE(Speedometer, engine::Component, controller, mph, gear)
  static void Describe(engine::TypeBuilder<Speedometer>&) {}

 public:
  engine::Ref<BikeController> controller;
  engine::Ref<engine::text::Label> mph;
  engine::Ref<engine::text::Label> gear;

  // The speed label's text for a speed in m/s: whole units, halves to even.
  static std::string SpeedText(float metresPerSecond, float toUnit, bool kmph);

 protected:
  void OnUpdate() override;
};

// The nitrous gauge: a slider of the boost time left in the current tank, and the tanks left
// ("3x").
class NitrousUI : public engine::Component {
  KORVANI_TYPE(NitrousUI, engine::Component, nitrousScript, vehicleSelect, tankNo, slider, inTestScene)
  static void Describe(engine::TypeBuilder<NitrousUI>&) {}

 public:
  engine::Ref<NitrousManager> nitrousScript;
  engine::Ref<VehicleSelect> vehicleSelect;
  engine::Ref<engine::text::Label> tankNo;
  engine::Ref<engine::ui::Slider> slider;
  bool inTestScene = false;  // find the bike picker above and the slider below at start

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

// An orbit camera round lookAt, turned by the mouse ("Mouse X" and "Mouse Y"); it moves after
// every frame's updates, so it sees the bike where the frame left it.
class ThirdPersonCamera : public engine::Component {
  KORVANI_TYPE(ThirdPersonCamera, engine::Component, minYAngle, MaxYAngle, lookAt, camTransform, distance, currentX,
               currentY, mouseSens)
  static void Describe(engine::TypeBuilder<ThirdPersonCamera>&) {}

 public:
  float minYAngle = -20;  // degrees of pitch, positive looking down
  float MaxYAngle = 80;
  engine::Ref<engine::Transform> lookAt;
  engine::Ref<engine::Transform> camTransform;  // its own object's when unset
  float distance = 5;                           // metres from lookAt
  float currentX = 0;                           // yaw, in mouse units
  float currentY = 45;                          // pitch, in mouse units
  float mouseSens = 1;                          // degrees a mouse unit

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
};

// The yard's keys: R loads the scene again; F puts the current bike back when it has crashed.
// The cursor is free until there is a bike to ride, then locked for the mouse to turn the camera.
class KeyBoardShortCuts : public engine::Component {
  KORVANI_TYPE(KeyBoardShortCuts, engine::Component, currentBike, sceneName, bikeRB, rbController, ragdollManager)
  static void Describe(engine::TypeBuilder<KeyBoardShortCuts>&) {}

 public:
  engine::Ref<engine::Transform> currentBike;
  std::string sceneName;  // the active scene's, at start
  // The current bike's, looked up every frame while there is one.
  engine::Ref<engine::Rigidbody> bikeRB;
  engine::Ref<BikeController> rbController;
  engine::Ref<RagdollManager> ragdollManager;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

// The yard's four bikes and what follows the one ridden. Select (a button's, or the keys 1 to 4)
// gets off the bike ridden, wakes the chosen bike's boost, rides it, and points the camera, the
// shortcuts and both gauges at it.
class VehicleSelect : public engine::Component {
  KORVANI_TYPE(VehicleSelect, engine::Component, bikes, cameraPoints, demoCamera, shortCuts, speedometer, nitrousUI,
               startBike)
  static void Describe(engine::TypeBuilder<VehicleSelect>& type);

 public:
  std::vector<engine::Ref<BikeController>> bikes;            // four
  std::vector<engine::Ref<engine::Transform>> cameraPoints;  // what the camera looks at, on each bike
  engine::Ref<ThirdPersonCamera> demoCamera;
  engine::Ref<KeyBoardShortCuts> shortCuts;
  engine::Ref<Speedometer> speedometer;
  engine::Ref<NitrousUI> nitrousUI;
  int startBike = 0;  // ridden from the start; -1 for none until a button is pressed
  int current = -1;

  void Select(int bike);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool started_ = false;
};

}  // namespace Tarsel
