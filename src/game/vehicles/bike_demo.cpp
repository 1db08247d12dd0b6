// The motorbike yard's gauges, camera, keys and bike picker.

#include "game/vehicles/bike_demo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/widgets.h"
#include "game/vehicles/bike_controller.h"

namespace Tarsel {

// Gauges -------------------------------------------------------------------------------------

std::string Speedometer::SpeedText(float metresPerSecond, float toUnit, bool kmph) {
  // The flag only picks the word, so toUnit must be the matching factor: 10 m/s with 3.6 and the
  // flag set gives "36 Kmph". Halves go to the even number, so 2.5 shows 2 and 3.5 shows 4.
  return fmt::format("{} {}", static_cast<long>(engine::RoundHalfEven(metresPerSecond * toUnit)),
                     kmph ? "Kmph" : "Mph");
}

void Speedometer::OnUpdate() {
  if (!controller) return;
  if (mph) mph->text = SpeedText(controller->currentSpeed, controller->msToMph, controller->useKmph);
  // currentGear counts from 0.
  if (gear) gear->text = fmt::format("Gear {}", controller->currentGear + 1);
}

void NitrousUI::OnStart() {
  // Outside the test scene the references keep whatever they were given.
  if (!inTestScene) return;
  vehicleSelect = object().GetComponentInParent<VehicleSelect>();
  slider = object().GetComponentInChildren<engine::ui::Slider>();
}

void NitrousUI::OnUpdate() {
  if (!nitrousScript) return;
  if (slider) {
    // Refreshed every frame, and before the value, because picking another bike swaps
    // nitrousScript for one whose tank may last a different time.
    slider->maxValue = nitrousScript->ogTimeToEmptyTanks;
    slider->SetValueWithoutNotify(nitrousScript->timeToEmptyTank);
  }
  if (tankNo) tankNo->text = fmt::format("{}x", nitrousScript->numberOfTanks);
}

// Camera -------------------------------------------------------------------------------------

void ThirdPersonCamera::OnStart() {
  if (!camTransform) camTransform = &transform();
}

void ThirdPersonCamera::OnUpdate() {
  const engine::Input& input = engine::Input::Of(world());
  currentX += input.GetAxis("Mouse X");
  currentY += input.GetAxis("Mouse Y");
  // Clamping the stored value, and not just the angle used, means that pushing the mouse past a
  // limit builds up nothing to undo. The limits apply before mouseSens scales the value.
  currentY = std::clamp(currentY, minYAngle, MaxYAngle);
}

void ThirdPersonCamera::OnLateUpdate() {
  if (!lookAt || !camTransform) return;
  const engine::Quat turn = engine::QuatFromEuler({currentY * mouseSens, currentX * mouseSens, 0});
  const engine::Vec3 target = lookAt->position();
  // An arm of length distance pointing back is turned by the mouse angles and added to the target.
  // At distance 5, a pitch of 45 degrees puts the camera about 3.5 metres up and 3.5 back.
  const engine::Vec3 at = target + turn * engine::Vec3(0, 0, -distance);
  camTransform->SetPositionAndRotation(at, engine::LookRotation(target - at));
}

// Keys ---------------------------------------------------------------------------------------

void KeyBoardShortCuts::OnStart() {
  engine::Input::Of(world()).cursorLocked = false;
  sceneName = world().sceneName();
}

void KeyBoardShortCuts::OnUpdate() {
  engine::Input& input = engine::Input::Of(world());
  // Looked up again each frame because VehicleSelect changes currentBike when another bike is
  // picked.
  if (currentBike) {
    input.cursorLocked = true;
    engine::SceneObject& bike = currentBike->object();
    bikeRB = bike.GetComponent<engine::Rigidbody>();
    rbController = bike.GetComponent<BikeController>();
    ragdollManager = bike.GetComponentInChildren<RagdollManager>();
  }
  // Outside the block above, so the yard can be restarted with no bike chosen.
  if (input.GetKeyDown(engine::KeyCode::R)) world().LoadScene(sceneName);
  // ResetBike is the very reset asked for: onto the rider's place, upright, still, rider seated.
  if (input.GetKeyDown(engine::KeyCode::F) && rbController && rbController->isCrashed) rbController->ResetBike();
}

// Bike picker --------------------------------------------------------------------------------

void VehicleSelect::Describe(engine::TypeBuilder<VehicleSelect>& type) {
  type.Operation("Select", &VehicleSelect::Select);
}

void VehicleSelect::OnStart() {
  // Only reports the mismatch; the yard still runs, and Select checks the camera index itself.
  if (bikes.size() != cameraPoints.size())
    engine::log::Error("{}: {} bikes but {} camera points; each bike needs its own", engine::DescribeComponent(this),
                       bikes.size(), cameraPoints.size());
}

void VehicleSelect::OnUpdate() {
  // The first frame, once every bike has started: riding needs a bike's body looked up.
  if (!started_) {
    started_ = true;
    // Every boost is switched off before Select runs, since Select switches the chosen one on; the
    // other way round would silence the starting bike.
    for (auto& bike : bikes)  // only the ridden bike's boost listens to its key
      if (bike)
        if (auto* nitrous = bike->GetComponent<NitrousManager>()) nitrous->SetEnabled(false);
    if (startBike >= 0) Select(startBike);
  }
  static constexpr engine::KeyCode kKeys[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
                                              engine::KeyCode::Alpha4};
  const engine::Input& input = engine::Input::Of(world());
  // Keys 1 to 4 map to indices 0 to 3. A key with no bike behind it ends in Select's error
  // message.
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i)
    if (input.GetKeyDown(kKeys[i])) Select(i);
}

void VehicleSelect::Select(int bike) {
  // Checked before anything changes, so a bad index leaves the present ride as it was.
  if (bike < 0 || bike >= static_cast<int>(bikes.size()) || !bikes[bike]) {
    engine::log::Error("{}: there is no bike {} to ride", engine::DescribeComponent(this), bike);
    return;
  }
  // Picking the bike already ridden does nothing, which avoids getting off and on again.
  if (bike == current) return;
  // current is -1 until the first pick, when there is no bike to leave. The old bike is let go
  // before the new one is ridden, so two are not driven at once.
  if (current >= 0 && bikes[current]) {
    BikeController& old = *bikes[current];
    if (old.isDriving) old.UnDrive();
    if (auto* nitrous = old.GetComponent<NitrousManager>()) nitrous->SetEnabled(false);
  }
  current = bike;
  BikeController& chosen = *bikes[bike];
  // May be null for a bike without nitrous. The gauge is then given null too, and its update
  // returns early instead of showing the previous bike's tank.
  NitrousManager* nitrous = chosen.GetComponent<NitrousManager>();
  if (nitrous) nitrous->SetEnabled(true);
  chosen.Drive();
  // A bike with no camera point is still ridden; the camera keeps its earlier target.
  if (demoCamera && bike < static_cast<int>(cameraPoints.size())) demoCamera->lookAt = cameraPoints[bike];
  if (shortCuts) shortCuts->currentBike = &chosen.transform();
  if (speedometer) speedometer->controller = &chosen;
  if (nitrousUI) nitrousUI->nitrousScript = nitrous;
}

}  // namespace Tarsel
