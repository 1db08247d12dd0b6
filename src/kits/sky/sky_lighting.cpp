/*
 * Copies the sky manager's current look onto this object's rotation, light and environment and
 * onto the cameras. It runs in the late update, and once at start so that the scene is lit from
 * the beginning. Without a sky manager nothing is touched.
 */
#include "kits/sky/sky_lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "kits/sky/sky_manager.h"

namespace sky {

namespace {

using engine::Color;

// Euler degrees (pitch, yaw) that point an object's forward axis along a direction.
engine::Vec3 AnglesAlong(engine::Vec3 forward) {
  // A positive pitch looks down: the direction (0, -1, 0) gives 90 degrees. The clamp keeps
  // rounding just past 1 from turning asin into NaN.
  const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
  const float yaw = std::atan2(forward.x, forward.z);
  return {glm::degrees(pitch), glm::degrees(yaw), 0};
}

// The haze's linear reach for an exponential density: where 95 % of the view is haze.
constexpr float kFullHaze = 3.0f;
constexpr float kHazeStartShare = 0.15f;

}  // namespace

void SkyLighting::OnStart() { OnLateUpdate(); }

void SkyLighting::OnLateUpdate() {
  if (const SkyManager* sky = SkyManager::Instance()) Apply(sky->look());
}

void SkyLighting::Apply(const SkyLook& look) {
  // One light serves both bodies, so the stronger one takes it, and a tie goes to the sun.
  const bool moonlit = look.sunIntensity < look.moonIntensity;
  const engine::Vec3 towardsBody = moonlit ? look.moonDirection : look.sunDirection;
  object().transform().SetEulerAngles(AnglesAlong(-towardsBody));
  if (auto* light = GetComponent<engine::graphics::Light>()) {
    light->color = moonlit ? look.moonColor : look.sunColor;
    light->intensity = moonlit ? look.moonIntensity : look.sunIntensity;
    light->ambientColor = look.ambientColor;
    light->ambientIntensity = std::max(ambientScale, 0.0f);
  }
  if (auto* env = GetComponent<engine::graphics::Environment>()) env->rain = look.rain;
  if (auto* env = GetComponent<engine::graphics::Environment>(); env && look.fogDensity > 0) {
    env->fogColor = look.fogColor;
    // A density of 0.006 at scale 1 ends the haze at 500 and starts it at 75. The test above keeps
    // the division from meeting zero.
    env->fogEnd = std::max(hazeScale, 0.0f) * kFullHaze / look.fogDensity;
    env->fogStart = env->fogEnd * kHazeStartShare;
  }
  for (engine::graphics::Camera* camera : world().FindComponents<engine::graphics::Camera>())
    camera->clearColor = look.skyZenith;
}

}  // namespace sky
