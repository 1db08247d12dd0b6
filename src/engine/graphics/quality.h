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
  int occlusionPairs = 2;     // pairs of depth taps a pixel for ambient occlusion: 2 or 4
};

// Medium is the default: a 1024 shadow map, hard shadows, and the post passes. Soft shadows
// read nine filtered taps a pixel and occlusion's diagonal pairs four more, which only High
// affords.
inline QualitySettings SettingsFor(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low: return {512, false, false, 40, 2};
    case QualityLevel::Medium: return {1024, false, true, 60, 2};
    case QualityLevel::High: return {2048, true, true, 90, 4};
  }
  return {};
}

}  // namespace engine::graphics
