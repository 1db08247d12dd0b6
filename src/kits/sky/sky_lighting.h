#pragma once
// Lights the scene by the sky: on the sun's object (with its Light and, if it has one, its
// Environment) it follows SkyManager's look every frame. The light turns towards the sun by
// day and the moon by night, takes their colour and strength, the ambient light and the haze
// follow the hour and the weather, every camera's clear colour becomes the sky overhead, and
// the listed materials glow (EMISSION) while the lamps are lit.
//
//   - SkyLighting: {lampMaterials: [materials/lamp_glow], ambientScale: 1.4, hazeScale: 0.3}

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace sky {

struct SkyLook;

class SkyLighting : public engine::Component {
 public:
  std::vector<engine::AssetRef<engine::graphics::Material>> lampMaterials;
  float ambientScale = 1;  // 0 and up: the look's ambient light times this, so night stays readable
  float hazeScale = 1;     // 0 and up: how far the haze reaches, times the look's own distance
  float lampsOnAt = 0.5f;  // 0 to 1: the look's lamp glow from which the materials glow and point lights shine

  KORVANI_TYPE(SkyLighting, engine::Component, lampMaterials, ambientScale, hazeScale, lampsOnAt)

  // Applies a look at once; the component does this itself each frame from the scene's sky.
  void Apply(const SkyLook& look);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
};

}  // namespace sky
