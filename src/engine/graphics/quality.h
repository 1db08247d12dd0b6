#pragma once
// The three quality levels a player can choose. Software drawing is budgeted by triangles
// and by full-screen passes, so the levels trade shadow resolution and the post passes.

#include "engine/scene/field_codec.h"

namespace engine::graphics {

KORVANI_ENUM(QualityLevel, Low, Medium, High)

struct QualitySettings {
  int shadowMapSize = 1024;   // texels a side
  bool softShadows = true;    // false draws soft-shadow lights with hard shadows
  bool postEffects = true;    // colour grading and ambient occlusion, where a frame asks
  float shadowDistance = 60;  // metres from the camera that the sun's shadows cover
};

// Medium is the default: a 1024 shadow map, hard shadows, and the post passes. Soft shadows
// read nine filtered taps a pixel, which only High affords.
inline QualitySettings SettingsFor(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low: return {512, false, false, 40};
    case QualityLevel::Medium: return {1024, false, true, 60};
    case QualityLevel::High: return {2048, true, true, 90};
  }
  return {};
}

}  // namespace engine::graphics
