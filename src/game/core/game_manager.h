#pragma once
// The scene's hub: the HUD and its panels, the notice templates and the tints other parts use,
// the clock labels, the fades and the interface sounds. It starts play (touch controls, debug
// line, ads, player) and every frame refreshes the clock labels.
//
// Every frame it then answers the interact key and button for the current interactable: a short
// press taps it, a press held for its hold time holds it (game_manager_interaction.cpp).
//
// Between the two, while driving, it refreshes the fuel gauge and the speed read-out
// (game_manager_driving.cpp, with getting in and out, the crash exit, refuelling from the
// hotbar and the route line's start). The speed shows as the vehicle measures it: km/h for the
// car, m/s for the motorbike, so the read-out carries no unit.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/singleton.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "kits/character/biped_ik.h"
#include "kits/sky/sky_manager.h"

namespace audio {
class AudioSource;
}
namespace scripting {
class Actions;
}
namespace Tarsel {
class BikeController;
}
class VantorCarController;

namespace Korvani {

class InteractedObject;

// An icon: a glyph picture that content names, shown by a UI image.
using Sprite = engine::ui::Sprite;
using LabelList = std::vector<engine::Ref<engine::text::Label>>;

class GameManager : public Singleton<GameManager> {
 public:
  KORVANI_NESTED_ENUM(NotificationType, Netral, Alert, Danger, Good)
  KORVANI_NESTED_ENUM(NotificationMode, InGame, Main, Side, LevelUp)
  KORVANI_NESTED_ENUM(UIPanel, UIGameplay, UIMerchant, UILowongan, UISettings, PanelMobileControl, PanelVehicleControl,
                      PanelInventory, PanelIndicator, PanelNotification)
  KORVANI_NESTED_ENUM(FadeType, FadeIdle, FadeIn, FadeOut, FadeInThenFadeOut)
  KORVANI_NESTED_ENUM(SFXType, Button)

  bool isMobile = false;  // touch mode; true from the start
  engine::Ref<engine::SceneObject> uIGameplay;
  engine::Ref<engine::SceneObject> uISetting;
  engine::Ref<engine::SceneObject> uIMerchant;
  engine::Ref<engine::SceneObject> uILowongan;
  engine::Ref<engine::SceneObject> uICoinShop;
  engine::Ref<engine::SceneObject> uITaskJournal;
  engine::Ref<engine::SceneObject> panelMobileControl;
  engine::Ref<engine::SceneObject> panelVehicleControl;
  engine::Ref<engine::SceneObject> panelInventory;
  engine::Ref<engine::SceneObject> panelIndicator;
  engine::Ref<engine::SceneObject> panelNotification;
  engine::Ref<engine::SceneObject> infoControlPC;      // optional
  engine::Ref<engine::SceneObject> infoControlMobile;  // optional
  engine::Ref<engine::SceneObject> btnInteract, btnJump, btnRunWalk, btnDropItem, btnTogglePlaceObject, btnRotateObject,
      btnPlaceObject, btnSettings, btnMainMenu, btnScreenshot;
  engine::AssetRef<engine::Template> notifInGamePrefab;
  engine::Ref<engine::Transform> notifInGameParent;
  engine::AssetRef<engine::Template> notifMainPrefab;
  engine::Ref<engine::Transform> notifMainParent;
  engine::AssetRef<engine::Template> notifSidePrefab;
  engine::Ref<engine::Transform> notifSideParent;
  engine::AssetRef<engine::Template> notifLevelUpPrefab;
  engine::Ref<engine::Transform> notifLevelUpParent;
  engine::AssetRef<Sprite> notifIconNetral, notifIconAlert, notifIconDanger, notifIconGood;
  engine::Color colorNetral, colorAlert, colorDanger, colorGood;
  engine::Color colorSelected, colorDefault;  // hotbar slot, selected or not
  engine::Color colorCommon, colorRare, colorEpic, colorLegendary;
  LabelList hourText, dayText, dayNameText, monthText, yearText;  // monthText is never written
  std::string timePrefix;                                         // after the time and a space
  engine::Ref<sky::SkyManager> skylineSkyMgr;                     // the game clock; set at start
  bool isDriving = false;
  engine::Ref<VantorCarController> currentVehicle;     // the car being driven; set by code only
  engine::Ref<Tarsel::BikeController> currentBike;     // the motorbike being driven; set by code only
  engine::Ref<engine::SceneObject> vehicleController;  // its VehicleActions run for every vehicle
  engine::Ref<engine::SceneObject> vehiclesIndicator;
  engine::Ref<engine::ui::Image> fuelIndicator;
  engine::Ref<engine::text::Label> speedIndicator;
  engine::Ref<engine::SceneObject> dailyAds;  // dailyAds to textTime: kept for the scenes, unused
  int maxDaily = 5;
  engine::Ref<engine::text::Label> textRemaining;
  engine::Ref<engine::text::Label> textTime;
  engine::Ref<engine::ui::CanvasGroup> fadeCanvas;    // the whole-screen overlay
  engine::Ref<engine::ui::CanvasGroup> fadeGameplay;  // the gameplay HUD
  engine::Ref<engine::SceneObject> mainCamera;        // unused
  engine::Ref<engine::SceneObject> mainShot;
  engine::Ref<engine::SceneObject> player;  // under the manager until activated
  engine::Ref<engine::SceneObject> playerModel;
  engine::Ref<character::BipedIK> bipedIK;  // the player's IK; kept for the scenes, unused
  engine::Ref<NavmeshPathDraw> pathDraw;    // the route line; a scene without one draws none
  std::vector<engine::AssetRef<audio::AudioClip>> audioButton;
  bool showFullDebug = false;
  engine::Ref<engine::text::Label> textDebug;
  bool showFramerate = false;
  engine::Ref<engine::text::Label> textFramerate;
  float fpsCount = 0;                              // frames per second, last measured
  engine::Ref<InteractedObject> interactedObject;  // the current interactable; set by code only
  engine::Ref<engine::ui::Image> interactFillImage;
  float interactionTime = 0;      // seconds: the current interactable's hold time, 0 without one
  float currentInteractTime = 0;  // seconds held since the last press
  bool interactionHold = false;   // the hold has fired for this press
  bool lockInteract = false;      // the current interactable can be neither replaced nor cleared

  KORVANI_TYPE(GameManager, SingletonBase, isMobile, uIGameplay, uISetting, uIMerchant, uILowongan, uICoinShop,
               uITaskJournal, panelMobileControl, panelVehicleControl, panelInventory, panelIndicator,
               panelNotification, infoControlPC, infoControlMobile, btnInteract, btnJump, btnRunWalk, btnDropItem,
               btnTogglePlaceObject, btnRotateObject, btnPlaceObject, btnSettings, btnMainMenu, btnScreenshot,
               notifInGamePrefab, notifInGameParent, notifMainPrefab, notifMainParent, notifSidePrefab, notifSideParent,
               notifLevelUpPrefab, notifLevelUpParent, notifIconNetral, notifIconAlert, notifIconDanger, notifIconGood,
               colorNetral, colorAlert, colorDanger, colorGood, colorSelected, colorDefault, colorCommon, colorRare,
               colorEpic, colorLegendary, hourText, dayText, dayNameText, monthText, yearText, timePrefix,
               skylineSkyMgr, isDriving, vehicleController, vehiclesIndicator, fuelIndicator, speedIndicator, dailyAds,
               maxDaily, textRemaining, textTime, fadeCanvas, fadeGameplay, mainCamera, mainShot, player, playerModel,
               bipedIK, pathDraw, audioButton, showFullDebug, textDebug, showFramerate, textFramerate, fpsCount,
               interactFillImage, interactionTime, currentInteractTime, interactionHold, lockInteract)
  static void Describe(engine::TypeBuilder<GameManager>& type);

  // Panels.
  void SetActiveUI(UIPanel panel, bool active);
  // Does nothing while the shop or job panel is open.
  void OpenSettingUI(bool state);
  void OpenCoinShop(bool state);
  void OpenJournal(bool state);
  // Keeps touch mode whatever the argument.
  void SetMouseState(bool lockState);

  // Fades of fadeCanvas; a negative duration means 1 s, 0 s is full at once.
  void FadeIdle();
  void FadeIn(float duration);
  void FadeOut(float duration);
  void FadeInThenFadeOut(float delay, float duration);
  // Fades of fadeGameplay; only UIGameplay is served.
  void FadeIdleUI(UIPanel uIPanel);
  void FadeInUI(UIPanel uIPanel, float duration);
  void FadeOutUI(UIPanel uIPanel, float duration);

  // One clip on the sound-effect channel; none plays nothing.
  void PlaySFX(const audio::AudioClip* clip);
  void PlayAudioSFX(SFXType type);
  void PlayAudioButton();

  void InitDebug(bool framerate, bool fullDebug);
  void InitAds();
  // Activates the player and moves it from under the manager to the manager's parent.
  void InitPlayer();

  // Tap-and-hold interaction (game_manager_interaction.cpp). Setting and clearing are ignored
  // while locked; setting keeps the time held so far. Locking hides the current interactable's
  // prompt; unlocking shows it and then forgets it.
  void SetInteractionObject(InteractedObject* newObject);
  void ClearInteractionObject();
  void LockInteraction(bool state);

  // Walking and driving (game_manager_driving.cpp). UseVehicle with a car, a motorbike or both
  // gets in (the controllers' Drive, then each one's use list and that of vehicleController);
  // with neither it gets out of whatever is driven, with the exit lists. VehicleCrash gets out
  // without any exit list.
  void UseVehicle(VantorCarController* newVehicle, Tarsel::BikeController* newBike);
  void VehicleCrash();
  // The object of the car being driven, else of the motorbike, else none.
  engine::SceneObject* GetCurrentVehicle() const;
  // Fills the given tanks from the first fuel item of the hotbar, up to their maximum, uses up
  // the item even when they were full, then starts completeAct; without a fuel item only a
  // notice.
  void VehicleRefillFuelWithItem(VantorCarController* newVehicle, Tarsel::BikeController* newBike,
                                 scripting::Actions* completeAct);
  // The route line to destination from the vehicle while driving, else from the player; none
  // stops the line.
  void DrawPath(engine::Transform* destination);
  // Moves the route line's start; none means the vehicle while driving, else the player.
  void UpdateDrawPathTarget(engine::Transform* newTarget);
  // The read-out's text: the absolute speed rounded half to even, as a whole number.
  static std::string SpeedText(float speed);

  // Notices (notifications.cpp). str and title are translation keys; icon may be none.
  void ShowNotification(NotificationType type, NotificationMode mode, const std::string& str, const std::string& title,
                        Sprite* icon, float level);
  // Destroys every notice in the four containers, at the end of the frame.
  void ClearNotification();

  Sprite* NotificationIcon(NotificationType type) const;
  engine::Color NotificationColor(NotificationType type) const;

  // The clock label texts (exposed for their rules): "HH:mm " + prefix, "D2", weekday, "D4".
  // The labels show the weekday translated.
  static std::string HourText(int hours, int minutes, const std::string& prefix);
  static std::string DayText(int day);
  static std::string DayNameText(int day);
  static std::string YearText(int year);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TouchMode();
  void SetControlPanels();
  void UpdateClockLabels();
  void UpdateInteraction();
  void UpdateVehicleGauges();
  void SetClipAvoidance(float minDistance);
  bool HotbarSlotSelected() const;
  engine::Task<> FramerateRoutine();
  engine::Task<> FadeInRoutine(engine::Ref<engine::ui::CanvasGroup> group, float duration);
  engine::Task<> FadeOutRoutine(engine::Ref<engine::ui::CanvasGroup> group, float duration);
  engine::Task<> FadeInThenOutRoutine(engine::Ref<engine::ui::CanvasGroup> group, float delay, float duration);

  // The test entries: one notice each, titled "Notifications".
  void NotifInGameTestNetral();
  void NotifInGameTestGood();
  void NotifInGameTestDanger();
  void NotifInGameTestAlert();
  void NotifTestNetral();
  void NotifTestGood();
  void NotifTestDanger();
  void NotifTestAlert();

  engine::Ref<audio::AudioSource> sfxSource_;  // a 2D source made on the first sound
  engine::RoutineId framerateRoutine_;
};

}  // namespace Korvani
