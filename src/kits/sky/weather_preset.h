#pragma once
// A weather, as content defines it: how it changes the sky's look and what it sounds like.
//
//   asset: WeatherPreset
//   cloudCover: 0.8
//   ambientSound: sounds/street_ambience
//   weatherSound: sounds/rain_loop

#include "engine/audio/audio_clip.h"
#include "engine/base/maths.h"
#include "engine/scene/asset.h"

namespace sky {

class WeatherPreset : public engine::Asset {
 public:
  float cloudCover = 0;                             // 0 clear to 1 overcast: greys the sky and softens the sun
  float rain = 0;                                   // 0 to 1, for the renderer's drops and wet look
  float lightScale = 1;                             // sun and moon light x this
  float fogScale = 1;                               // fog density x this
  engine::AssetRef<audio::AudioClip> ambientSound;  // looped under everything; none for silence
  engine::AssetRef<audio::AudioClip> weatherSound;  // looped, rain and the like; none for silence

  KORVANI_TYPE(WeatherPreset, engine::Asset, cloudCover, rain, lightScale, fogScale, ambientSound, weatherSound)
};

}  // namespace sky
