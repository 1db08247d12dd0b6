#pragma once
// Game time and weather kept in the default save file, the call to prayer at five hours of the
// game clock, and a collision logger.

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "kits/scripting/lists.h"

namespace audio {
class AudioSource;
}

namespace Korvani {

// Restores the clock's day, hour, minute and second and the weather at start; writes them when
// a scene script saves. Around both it runs every DataEvents of the scene, inactive ones too,
// and hands over to the save store's auto-save component. Keys: "GameDays", "GameHours",
// "GameMinutes", "GameSeconds" (ints), "GameWeather" (a weather preset).
class DataManager : public Singleton<DataManager> {
 public:
  KORVANI_TYPE(DataManager, SingletonBase)
  static void Describe(engine::TypeBuilder<DataManager>& type);

  // A missing key leaves the scene's value; the day or night signal is raised either way.
  void Load();
  void Save();

 protected:
  void OnStart() override;
};

// Collisions of its object, written to the log as their relative velocity.
class OnImpactVelocity : public engine::Component {
 public:
  scripting::InstructionList actions;  // kept for the scenes; never run
  KORVANI_TYPE(OnImpactVelocity, engine::Component, actions)

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Korvani

// Plays adzanSound on its own audio source whenever the game clock passes one of the five
// hours; a call still playing starts again from the beginning.
class AdzanTime : public engine::Component {
 public:
  int shubuh = 0;   // hour of the dawn call, 0 to 23
  int dhuhur = 0;   // noon
  int ashar = 0;    // afternoon
  int maghrib = 0;  // sunset
  int isya = 0;     // night
  engine::AssetRef<audio::AudioClip> adzanSound;
  engine::Ref<audio::AudioSource> audioSource;  // its own object's, taken at start
  KORVANI_TYPE(AdzanTime, engine::Component, shubuh, dhuhur, ashar, maghrib, isya, adzanSound)

  void OnHourPassed();

 protected:
  void OnStart() override;

 private:
  engine::Connection hourPassed_;  // lives as long as the component
};
