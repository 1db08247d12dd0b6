#pragma once
// Lights the scene by the sky: on the sun's object (with its Light and, if it has one, its
// Environment) it follows SkyManager's look every frame. The light turns towards the sun by
// day and the moon by night, takes their colour and strength, the ambient light and the haze
// follow the hour and the weather, and every camera's clear colour becomes the sky overhead.
// Lamps are the scene's own: its scripts light them on the sky's onNight and put them out on
// onDay.
//
//   - SkyLighting: {ambientScale: 1.4, hazeScale: 0.3}

#include "engine/scene/component.h"

namespace sky {

struct SkyLook;

class SkyLighting : public engine::Component {
 public:
  float ambientScale = 1;  // 0 and up: the look's ambient light times this, so night stays readable
  float hazeScale = 1;     // 0 and up: how far the haze reaches, times the look's own distance

  KORVANI_TYPE(SkyLighting, engine::Component, ambientScale, hazeScale)

  // Applies a look at once; the component does this itself each frame from the scene's sky.
  void Apply(const SkyLook& look);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
};

}  // namespace sky
