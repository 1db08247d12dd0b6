#pragma once
// Skid marks, tyre smoke and the skid sound of a motorbike, from its wheels' slips. On the
// bike's object. A wheel skids on a forward slip (on the ground) or a sideways slip beyond its
// threshold; only the rear wheel leaves marks and smoke unless frontWheelSkids is on. A mark
// ends when its wheel has not skidded for skidMarkStopDelay, or at once when the wheel leaves
// the ground, and fades away 30 s later.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/graphics/effects.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Tarsel {

class BikeController;

class SkidManager : public engine::Component {
  KORVANI_TYPE(SkidManager, engine::Component, enableSkidSettings, frontWheelSkids, minForwadSlipForSkid,
               minSidewaysSlipForSkid, skidTrail, smokePrefab, skidSound, soundStopDelay, skidMarkStopDelay)
  static void Describe(engine::TypeBuilder<SkidManager>& type);

 public:
  bool enableSkidSettings = true;
  bool frontWheelSkids = false;
  float minForwadSlipForSkid = 0.4f;    // forward slip, in units of the ground speed
  float minSidewaysSlipForSkid = 0.4f;  // sideways slip, m/s
  engine::Ref<BikeController> rbController;
  engine::AssetRef<engine::Template> skidTrail;              // a trail renderer's object
  std::array<engine::Ref<engine::Transform>, 2> skidTrails;  // live marks: rear (0), front (1)
  engine::AssetRef<engine::Template> smokePrefab;            // a particle system's object
  std::array<engine::Ref<engine::graphics::ParticleSystem>, 2> skidSmoke;
  engine::Ref<audio::AudioSource> skidSound;
  float soundStopDelay = 0.5f;     // seconds
  float skidMarkStopDelay = 0.5f;  // seconds
  float soundTimer = 0;
  float skidMarkTimer = 0;  // one timer for both wheels

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartMark(std::size_t wheel);
  void EndMark(std::size_t wheel);
};

}  // namespace Tarsel
