#pragma once
// The player's eleven settings. They are read from their own file of the save store when the
// manager is created; half a second of real time later the settings widgets of the scene are
// bound and shown the values, and every setting is applied. Saving, which only the "Save
// Settings" node asks for, takes the widgets' values back, applies them and writes the file;
// nothing else writes it, not even quitting.
//
// Applying reaches the sound (listener, channels, the sky's loops), the screen (quality level,
// frame rate, resolution, shadows: engine/graphics/display_settings.h), the main camera (post
// effects, far clip), the language and the game manager's debug read-outs, and fires every
// SettingsEvents of the scene with the quality preset.
//
// A value outside a setting's known range (a frame-rate preset 5) is kept and saved as it is,
// and applying it does nothing.

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/core/singleton.h"

namespace Korvani {

class SettingsComponents;

class SettingsManager : public Singleton<SettingsManager> {
 public:
  KORVANI_NESTED_ENUM(SettingsType, VolumeMaster, VolumeBackground, Sensitifity, Quality, PostProcessing, Language,
                      RenderDistance, Framerate, Shadow, Resolution, ShowDebug)

  std::string fileName = "Settings.vault";  // the settings file of the save store
  float volumeMaster = 1;                   // 0 to 1
  float volumeBackground = 1;               // 0 to 1: music, ambience, interface
  float sensitifity = 500;                  // stored and shown on its widget only
  int quality = 1;                          // 0 low, 1 medium, 2 high; also the quality events' preset
  int renderDistance = 2;                   // preset 0, 1, 2
  float renderDistanceLow = 25;             // metres of far clip for each preset
  float renderDistanceMed = 50;
  float renderDistanceHig = 350;
  int framerate = 1;  // preset 0, 1, 2
  int fpsLowQuality = 30;
  int fpsMedQuality = 60;
  int fpsHighQuality = 60;
  int resolution = 1;       // preset 0, 1, 2
  int resLowQuality = 720;  // picture width in pixels for each preset; the height keeps the screen's shape
  int resMedQuality = 1080;
  int resHighQuality = 1080;
  int valShadow = 1;                                        // 0 none, 1 hard only, 2 hard and soft
  int postProcessing = 1;                                   // 0 off, anything else on
  int valLanguage = 0;                                      // Translation::Language, 0 to 6
  int valDebug = 0;                                         // 0 off, 1 on
  std::vector<engine::Ref<SettingsComponents>> components;  // bound once, by the start-up routine

  KORVANI_TYPE(SettingsManager, SingletonBase, fileName, volumeMaster, volumeBackground, sensitifity, quality,
               renderDistance, renderDistanceLow, renderDistanceMed, renderDistanceHig, framerate, fpsLowQuality,
               fpsMedQuality, fpsHighQuality, resolution, resLowQuality, resMedQuality, resHighQuality, valShadow,
               postProcessing, valLanguage, valDebug, components)
  static void Describe(engine::TypeBuilder<SettingsManager>& type);

  // Reads every key the file has; run at creation.
  void LoadData();
  // 0.5 s of real time later: the widgets' values, applied, then saved.
  void UpdateSettings();
  // Applies every setting at once, in a fixed order.
  void SetData();
  // Writes all eleven keys, changed or not.
  void SaveData();

 protected:
  void OnCreate() override;

 private:
  engine::Task<> StartUp();
  engine::Task<> UpdateRoutine();
  // The steps of SetData.
  void ApplySound();
  void ApplyScreen();
  void ApplyCamera();
  void ApplyLanguageAndDebug();
  void RunQualityEvents();
};

}  // namespace Korvani

// The widget list's field needs the widget's full type wherever the manager's is used.
#include "game/settings/settings_components.h"  // IWYU pragma: export
