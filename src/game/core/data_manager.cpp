/*
 * Moves the game clock and weather between the sky manager and the save store, logs impacts, and
 * plays a sound at chosen hours. Load and Save keep the same order: the scene's DataEvents, then
 * clock and weather, then the auto-save component. Without a sky manager the middle step is
 * skipped and the other two still run. The hourly sound works apart from saving, through a
 * connection to the sky manager's hour signal made at start.
 */
#include "game/core/data_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collision.h"
#include "game/nodes/gameplay/data_events.h"
#include "kits/save/auto_save.h"
#include "kits/save/save_store.h"
#include "kits/sky/sky_manager.h"

namespace Korvani {

namespace {
// Ties a save key to a field of the time record, so Load and Save share one table and can't drift
// apart. Renaming a key makes values saved under the old name unreachable.
struct ClockKey {
  const char* key;
  int sky::TimeRecord::*value;
};
// In the order they are read and written.
constexpr ClockKey kClockKeys[] = {{"GameDays", &sky::TimeRecord::day},
                                   {"GameHours", &sky::TimeRecord::hour},
                                   {"GameMinutes", &sky::TimeRecord::minute},
                                   {"GameSeconds", &sky::TimeRecord::second}};
constexpr const char* kWeatherKey = "GameWeather";

save::AutoSave* AutoSaveOf(engine::World& world) { return world.FindComponent<save::AutoSave>(); }
}  // namespace

void DataManager::Describe(engine::TypeBuilder<DataManager>& type) {
  type.Operation("Load", &DataManager::Load).Operation("Save", &DataManager::Save);
}

void DataManager::OnStart() { Load(); }

void DataManager::Load() {
  for (DataEvents* events : world().FindComponents<DataEvents>(engine::Search::IncludeInactive)) events->OnLoad();
  save::SaveStore& store = save::SaveStore::Of(world());
  if (sky::SkyManager* skyManager = sky::SkyManager::Instance()) {
    for (const ClockKey& k : kClockKeys) store.TryLoad(k.key, skyManager->time.*k.value);
    sky::WeatherPreset* weather = nullptr;
    // Restored through ChangeWeather, not by assigning the field, and only when the key was found.
    if (store.TryLoad(kWeatherKey, weather)) skyManager->ChangeWeather(weather);
    // Comes after the clock keys, so listeners to the day or night signal find the restored time
    // in place.
    if (skyManager->IsNight()) skyManager->RaiseNight();
    else skyManager->RaiseDay();
  }
  if (save::AutoSave* autoSave = AutoSaveOf(world())) autoSave->Load();
}

void DataManager::Save() {
  for (DataEvents* events : world().FindComponents<DataEvents>(engine::Search::IncludeInactive)) events->OnSave();
  save::SaveStore& store = save::SaveStore::Of(world());
  if (sky::SkyManager* skyManager = sky::SkyManager::Instance()) {
    for (const ClockKey& k : kClockKeys) store.Save(k.key, skyManager->time.*k.value);
    store.Save(kWeatherKey, skyManager->weather);
  }
  if (save::AutoSave* autoSave = AutoSaveOf(world())) autoSave->Save();
}

void OnImpactVelocity::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Vec3 v = collision.relativeVelocity;
  engine::log::Info("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace Korvani

void AdzanTime::OnStart() {
  audioSource = GetComponent<audio::AudioSource>();
  // A content fault: told once here rather than thrown at every prayer hour, where it would
  // also keep the hour's later listeners (the shops' opening hours) from hearing it.
  if (!audioSource)
    engine::log::Error("{}: AdzanTime needs an AudioSource on its object to play the call", object().Path());
  // The lambda holds this, so the connection is kept in a member that goes away with the
  // component. With no sky manager at start nothing is connected, and no later step tries again.
  if (sky::SkyManager* skyManager = sky::SkyManager::Instance())
    hourPassed_ = skyManager->onHourPassed.code.Connect([this](int) { OnHourPassed(); });
}

void AdzanTime::OnHourPassed() {
  const sky::SkyManager* skyManager = sky::SkyManager::Instance();
  if (!skyManager) return;
  const int hour = skyManager->currentHour();
  // With dhuhur 12, hour 12 goes on to play and hour 13 returns, unless another field matches it.
  // A field left at its default 0 matches midnight.
  if (hour != shubuh && hour != dhuhur && hour != ashar && hour != maghrib && hour != isya) return;
  // Silent here, since OnStart has already logged the absent source.
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->clip = adzanSound;
  audioSource->Play();
}
