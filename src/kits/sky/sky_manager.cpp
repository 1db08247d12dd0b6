/*
 * Runs a game clock and calendar, raises events as hours, days and nights pass, and plays two
 * sound loops chosen by the weather. Advance walks the clock hour by hour so that each hour
 * crossed raises its events, SkipTo jumps and then reports the days crossed, and SetTime moves the
 * clock silently. They share night_, the last known state, which lets NoteNight raise night or day
 * only on a change. The sound sources are made in OnCreate, and ApplySounds does nothing until
 * they exist.
 */
#include "kits/sky/sky_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/world.h"

namespace sky {

void SkyManager::Describe(engine::TypeBuilder<SkyManager>& type) {
  type.Operation("RaiseNight", &SkyManager::RaiseNight);
  type.Operation("RaiseDay", &SkyManager::RaiseDay);
}

SkyManager* SkyManager::Instance() {
  if (!engine::World::HasCurrent()) return nullptr;
  return engine::World::Current().FindComponent<SkyManager>();
}

namespace {
// Floor division and its remainder, for values below zero carrying backwards.
long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
// For a positive b the result lies from 0 to b - 1: FloorMod(-1, 86400) is 86399.
long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }
}  // namespace

void SkyManager::Place(int year, int day, int hour, int minute, int second) {
  const long long perYear = std::max(daysPerYear, 1);
  // Folding everything into seconds lets any part be out of range. With 360 days a year, year 1,
  // day 0, hour -1 becomes year 0, day 359, hour 23.
  const long long seconds = ((static_cast<long long>(day) * 24 + hour) * 60 + minute) * 60 + second;
  const long long days = FloorDiv(seconds, 86400);
  const long long inDay = FloorMod(seconds, 86400);
  time.year = static_cast<int>(year + FloorDiv(days, perYear));
  time.day = static_cast<int>(FloorMod(days, perYear));
  time.hour = static_cast<int>(inDay / 3600);
  time.minute = static_cast<int>(inDay / 60 % 60);
  time.second = static_cast<int>(inDay % 60);
  fraction_ = 0;
}

long long SkyManager::DaysSinceYearZero() const {
  return static_cast<long long>(time.year) * std::max(daysPerYear, 1) + time.day;
}

void SkyManager::SetTime(int year, int day, int hour, int minute, int second) {
  Place(year, day, hour, minute, second);
  // Stored directly instead of through NoteNight, so setting the time raises no event.
  night_ = IsNight();
}

void SkyManager::SkipTo(int year, int day, int hour, int minute, int second) {
  // Taken before Place overwrites the time. Counting days across years keeps the comparison right
  // when the skip passes a year's end.
  const long long fromDay = DaysSinceYearZero();
  const int fromHour = time.hour;
  Place(year, day, hour, minute, second);
  const long long toDay = DaysSinceYearZero();
  const long long perYear = std::max(daysPerYear, 1);
  // Skipping from day 3, 22:00 to day 5, 06:00 raises days 4 and 5, then a single hour event for
  // 6. Handlers already see the final time. A skip backwards raises no day events.
  for (long long d = fromDay + 1; d <= toDay; ++d) onDayPassed.Invoke(static_cast<int>(FloorMod(d, perYear)));
  if (toDay != fromDay || time.hour != fromHour) onHourPassed.Invoke(time.hour);
  NoteNight();
}

double SkyManager::hourOfDay() const { return time.hour + time.minute / 60.0 + (time.second + fraction_) / 3600.0; }

bool SkyManager::IsNight() const {
  const double h = hourOfDay();
  // Dusk belongs to the night and dawn does not. With dusk 18 and dawn 6 the night spans midnight,
  // so 23 and 3 both count; with dusk 1 and dawn 5 it lies within one day. Equal hours give no
  // night.
  return duskHour > dawnHour ? (h >= duskHour || h < dawnHour) : (h >= duskHour && h < dawnHour);
}

void SkyManager::Advance(double gameSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(gameSeconds > 0)) return;
  double remaining = gameSeconds;
  while (true) {
    // Read again on each turn, because PassHour resets the clock and runs handlers that may change
    // it.
    const double intoHour = std::min(time.minute * 60.0 + time.second + fraction_, 3600.0);
    // Strictly less, so landing exactly on the hour passes it: 59:30 plus 30 seconds goes to
    // PassHour and then finishes at 0:00 with nothing remaining.
    if (remaining < 3600.0 - intoHour) {
      const double total = intoHour + remaining;
      time.minute = static_cast<int>(total / 60);
      time.second = std::min(static_cast<int>(total - time.minute * 60.0), 59);
      fraction_ = total - time.minute * 60.0 - time.second;
      break;
    }
    remaining -= 3600.0 - intoHour;
    PassHour();
  }
  NoteNight();
}

void SkyManager::PassHour() {
  time.minute = 0;
  time.second = 0;
  fraction_ = 0;
  const bool newDay = ++time.hour >= 24;
  if (newDay) {
    time.hour = 0;
    if (++time.day >= daysPerYear) {
      time.day = 0;
      ++time.year;
    }
  }
  // The clock is fully moved on before any event, so handlers read the new time. The night check
  // on every hour lets one long step raise both dusk and dawn.
  onHourPassed.Invoke(time.hour);
  if (newDay) onDayPassed.Invoke(time.day);
  NoteNight();
}

void SkyManager::NoteNight() {
  const bool night = IsNight();
  if (night == night_) return;
  // Updated before the event, so a handler that moves the clock does not raise the same change
  // again.
  night_ = night;
  if (night) RaiseNight();
  else RaiseDay();
}

void SkyManager::ChangeWeather(WeatherPreset* preset) {
  weather = preset;
  ApplySounds();
}

void SkyManager::Loop(audio::AudioSource& source, audio::AudioClip* clip, float volume) {
  source.volume = std::clamp(volume, 0.0f, 1.0f);
  // A clip that is already playing is left alone, so applying the same weather twice does not
  // restart its loop; only the volume changes.
  if (source.clip.get() == clip && (source.isPlaying() || !clip)) return;
  source.clip = clip;
  if (clip) source.Play();
  else source.Stop();
}

void SkyManager::ApplySounds() {
  if (!ambient_ || !weatherLoop_) return;
  WeatherPreset* preset = weather.get();
  Loop(*ambient_, preset ? preset->ambientSound.get() : nullptr, ambientVolume);
  Loop(*weatherLoop_, preset ? preset->weatherSound.get() : nullptr, weatherVolume);
}

// Two looping 2D sources on the ambient channel, on a child of their own, so that a component
// beside the sky that takes "the audio source on its object" never gets one of them.
void SkyManager::OnCreate() {
  engine::SceneObject& sounds = world().CreateObject("SkySounds", &transform());
  for (auto* slot : {&ambient_, &weatherLoop_}) {
    auto& source = sounds.AddComponent<audio::AudioSource>();
    source.loop = true;
    source.spatial = false;
    source.channel = audio::AudioChannel::Ambient;
    *slot = &source;
  }
}

void SkyManager::OnStart() {
  // Takes the starting state as known, so a scene that begins at night raises no night event for
  // it.
  night_ = IsNight();
  ApplySounds();
}

void SkyManager::OnUpdate() {
  // dayLength is the real seconds in a game day: at 1200, a frame of 0.5 seconds advances 36 game
  // seconds.
  if (progress == ClockProgress::Simulated && dayLength > 0) Advance(world().deltaTime() * 86400.0 / dayLength);
  // Set every frame, so changes to the volume fields are heard without a change of weather.
  if (ambient_) ambient_->volume = std::clamp(ambientVolume, 0.0f, 1.0f);
  if (weatherLoop_) weatherLoop_->volume = std::clamp(weatherVolume, 0.0f, 1.0f);
}

std::string SkyManager::WeekdayName(int day) {
  static constexpr std::array<const char*, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
  // Day 1 is a Sunday and day 0 a Saturday; adding 7 after the remainder keeps the index from
  // going negative.
  return kNames[static_cast<std::size_t>(((day - 1) % 7 + 7) % 7)];
}

}  // namespace sky
