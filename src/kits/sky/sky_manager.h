#pragma once
// The sky of a scene: the game clock, day and night, the weather and its sounds. The scene
// holds one SkyManager; everyone else finds it with Instance().
//
// The clock runs on game time (it follows the time scale): a game day lasts dayLength real
// seconds, twelve minutes by default. Each hour and each day that passes raises its event
// once, in order, however big the frame; at midnight the hour comes before the day. Days count
// 0 to daysPerYear - 1: a new year starts again at day 0. Setting the time is a jump, not a
// passage: it raises nothing. Skipping to a time (a night slept through) is a jump that raises
// what it stands for, in short. Crossing dusk or dawn raises onNight or onDay; after restoring
// a clock the game raises the right one itself with RaiseNight or RaiseDay.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/event.h"
#include "kits/sky/sky_look.h"
#include "kits/sky/weather_preset.h"

namespace sky {

struct TimeRecord {
  int year = 2024;
  int day = 1;     // of the year, from 0
  int hour = 7;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
  KORVANI_RECORD(TimeRecord, year, day, hour, minute, second)
};

KORVANI_ENUM(ClockProgress, None, Simulated)

class SkyManager : public engine::Component {
 public:
  TimeRecord time;  // where the clock stands; content sets where it starts
  ClockProgress progress = ClockProgress::Simulated;
  float dayLength = 720;  // real seconds a game day lasts; 0 or less stands the clock still
  int daysPerYear = 365;
  float dawnHour = 6;  // night lasts from duskHour to dawnHour
  float duskHour = 18;
  engine::AssetRef<WeatherPreset> weather;  // the current weather
  float ambientVolume = 1;                  // 0 to 1, the weather's ambient loop
  float weatherVolume = 1;                  // 0 to 1, the weather's own loop (rain)
  engine::Event<int> onHourPassed;          // the new hour
  engine::Event<int> onDayPassed;           // the new day of the year
  engine::Event<> onNight;
  engine::Event<> onDay;

  KORVANI_TYPE(SkyManager, engine::Component, time, progress, dayLength, daysPerYear, dawnHour, duskHour, weather,
               ambientVolume, weatherVolume, onHourPassed, onDayPassed, onNight, onDay)
  static void Describe(engine::TypeBuilder<SkyManager>& type);

  // The current world's sky, or nullptr when the scene has none.
  static SkyManager* Instance();

  // Jumps to a time; raises nothing. Values out of range carry into the next larger unit, as a
  // clock would: hour 31 of day 120 is 07:00 of day 121, minute -5 is 55 of the hour before,
  // and a day past the year's last starts the next year.
  void SetTime(int year, int day, int hour, int minute, int second);
  // The same jump, then what it stands for, so that whoever counts days or goes by the hour sees
  // it: forwards, the day event of every midnight jumped over, in order; then the new hour's event
  // when the hour or the day changed; then dusk or dawn when night became day or the other way.
  // The hours in between raise nothing (no call to prayer at the moment of waking).
  void SkipTo(int year, int day, int hour, int minute, int second);
  // Moves the clock on by game seconds, raising every hour, day, dusk and dawn on the way.
  void Advance(double gameSeconds);
  int currentHour() const { return time.hour; }
  double hourOfDay() const;  // 0 to 24, with the fractions
  bool IsNight() const;
  void RaiseNight() { onNight.Invoke(); }
  void RaiseDay() { onDay.Invoke(); }

  // The weather changes at once, sounds and all; none leaves the sky clear and silent.
  void ChangeWeather(WeatherPreset* preset);
  WeatherPreset* currentWeather() const { return weather.get(); }
  SkyLook look() const { return LookAt(hourOfDay(), weather.get()); }

  // The two looping sources, on a child object "SkySounds" that the sky makes for them.
  audio::AudioSource* ambientSource() const { return ambient_.get(); }
  audio::AudioSource* weatherSource() const { return weatherLoop_.get(); }

  // English weekday names: day 1 of the year is a Sunday, so day 0 is a Saturday.
  static std::string WeekdayName(int day);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Place(int year, int day, int hour, int minute, int second);
  long long DaysSinceYearZero() const;
  void PassHour();
  void NoteNight();
  void ApplySounds();
  static void Loop(audio::AudioSource& source, audio::AudioClip* clip, float volume);

  double fraction_ = 0;  // of the current second
  bool night_ = false;   // as last noted, for raising dusk and dawn
  engine::Ref<audio::AudioSource> ambient_, weatherLoop_;
};

}  // namespace sky
