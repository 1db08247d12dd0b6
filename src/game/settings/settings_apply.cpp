// SettingsManager::SetData: every setting reaches what it steers, in a fixed order.

#include "engine/audio/audio_mix.h"
#include "engine/graphics/components.h"
#include "engine/graphics/display_settings.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/settings/settings_components.h"
#include "game/settings/settings_manager.h"
#include "kits/scripting/hotspot.h"
#include "kits/sky/sky_manager.h"

namespace Korvani {

namespace {
// The preset's value for 0, 1 or 2; none for any other preset.
template <class T>
const T* Preset(int preset, const T& low, const T& med, const T& high) {
  switch (preset) {
    case 0: return &low;
    case 1: return &med;
    case 2: return &high;
    default: return nullptr;
  }
}
}  // namespace

void SettingsManager::SetData() {
  ApplySound();
  ApplyScreen();
  ApplyCamera();
  ApplyLanguageAndDebug();
  RunQualityEvents();
}

void SettingsManager::ApplySound() {
  engine::World& w = world();
  audio::SetListenerVolume(w, volumeMaster);
  using audio::AudioChannel;
  for (AudioChannel c : {AudioChannel::Master, AudioChannel::SoundEffects, AudioChannel::Speech})
    audio::SetChannelVolume(w, c, volumeMaster);
  for (AudioChannel c : {AudioChannel::UI, AudioChannel::Ambient, AudioChannel::Music})
    audio::SetChannelVolume(w, c, volumeBackground);
  if (sky::SkyManager* skyManager = sky::SkyManager::Instance()) {
    // The street's ambience sits well under the rain, as it was mixed.
    skyManager->ambientVolume = volumeBackground / 5;
    skyManager->weatherVolume = volumeBackground;
  }
}

void SettingsManager::ApplyScreen() {
  using namespace engine::graphics;
  DisplaySettings& display = DisplaySettings::Of(world());
  if (quality >= 0 && quality <= 2) display.quality = static_cast<QualityLevel>(quality);
  if (const int* fps = Preset(framerate, fpsLowQuality, fpsMedQuality, fpsHighQuality)) display.targetFps = *fps;
  // The width is the preset's; the height keeps the screen's shape, in whole pixels. Until a
  // host has told the screen's size there is no shape to keep.
  const int screenWidth = static_cast<int>(display.screenSize.x), screenHeight = static_cast<int>(display.screenSize.y);
  if (const int* width = Preset(resolution, resLowQuality, resMedQuality, resHighQuality);
      width && screenWidth > 0 && screenHeight > 0) {
    display.pictureWidth = *width;
    display.pictureHeight = *width * screenHeight / screenWidth;
  }
  switch (valShadow) {
    case 0: display.shadows = ShadowLimit::None; break;
    case 1: display.shadows = ShadowLimit::HardOnly; break;
    case 2: display.shadows = ShadowLimit::All; break;
    default: break;
  }
}

void SettingsManager::ApplyCamera() {
  engine::graphics::Camera* camera = scripting::MainCamera(world());
  if (!camera) return;
  camera->colorGrading = postProcessing != 0;
  camera->ambientOcclusion = postProcessing != 0;
  if (const float* far = Preset(renderDistance, renderDistanceLow, renderDistanceMed, renderDistanceHig))
    camera->farClip = *far;
}

void SettingsManager::ApplyLanguageAndDebug() {
  Translation::Instance().SetLanguageByID(valLanguage);  // no translation: the missing-manager error
  if (!GameManager::HasReference()) return;
  if (valDebug == 1) GameManager::Instance().InitDebug(true, true);
  else if (valDebug == 0) GameManager::Instance().InitDebug(false, false);
}

void SettingsManager::RunQualityEvents() {
  for (SettingsEvents* events : world().FindComponents<SettingsEvents>(engine::Search::IncludeInactive))
    events->RunEvent(quality);
}

}  // namespace Korvani
