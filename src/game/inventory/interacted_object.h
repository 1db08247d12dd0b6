#pragma once
// A world object that the player can tap or hold: its prompt shows a translated text, hints for
// touch or for keys, a hold prompt with a fill, and optionally an item's price. The game manager
// answers the interact key and button for the current one and calls back CanInteract and
// OnInteract on a tap, CanHold and OnHold on a hold of holdDuration.
//
// Enabling the component (or its object) offers the interaction: 0.1 s later it becomes the
// game manager's current one, the most recently enabled winning. Disabling withdraws it: the
// game manager's current object is cleared, whichever it is, unless interaction is locked.
//
// A tap or hold starts its list and returns; the alternation flips and hasInteract is set only
// when the list completes, so a run that fails flips nothing. Several runs may be under way.

#include <vector>

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "kits/scripting/hotspot.h"
#include "kits/scripting/lists.h"
#include "kits/scripting/value_fields.h"

namespace Korvani {

class GameManager;

class InteractedObject : public engine::Component {
 public:
  float holdDuration = 1;    // seconds of holding that start the hold list
  bool repeat = true;        // false: once a run has completed, taps and holds do nothing
  bool hasInteract = false;  // a tap or hold run has completed; never cleared, never saved
  scripting::TextField info;
  scripting::TextField infoHold;
  engine::Ref<engine::SceneObject> interfaceObject;
  engine::Ref<engine::SceneObject> interfaceHold;  // shown only when onHold has instructions
  engine::Ref<engine::ui::Image> fillImage;        // the game manager drives its fill amount
  engine::Ref<engine::text::Label> infoText;
  engine::Ref<engine::text::Label> infoHoldText;
  std::vector<engine::Ref<engine::SceneObject>> infoPC;      // hints off touch mode
  std::vector<engine::Ref<engine::SceneObject>> infoMobile;  // hints in touch mode
  bool interactSwitch = false;                               // taps alternate between onInteract and onHasInteract
  bool switchInteract = false;                               // true: the next tap runs onHasInteract
  scripting::InstructionList onInteract;
  scripting::InstructionList onHasInteract;
  bool holdSwitch = false;
  bool switchHold = false;
  scripting::InstructionList onHold;
  scripting::InstructionList onHasHold;
  scripting::ObjectField itemReflection;  // the world object whose item's price is shown
  bool itemInformation = false;
  engine::Ref<engine::SceneObject> itemDataInterface;
  engine::Ref<engine::SceneObject> itemDataGold;     // its first label gets the money text
  engine::Ref<engine::SceneObject> itemDataDiamond;  // likewise
  engine::Ref<engine::ui::Image> itemIcon;           // not read
  engine::Ref<engine::text::Label> textGoldItem;     // not read
  engine::Ref<engine::text::Label> textDiamondItem;  // not read
  KORVANI_TYPE(InteractedObject, engine::Component, holdDuration, repeat, hasInteract, info, infoHold, interfaceObject,
               interfaceHold, fillImage, infoText, infoHoldText, infoPC, infoMobile, interactSwitch, switchInteract,
               onInteract, onHasInteract, holdSwitch, switchHold, onHold, onHasHold, itemReflection, itemInformation,
               itemDataInterface, itemDataGold, itemDataDiamond, itemIcon, textGoldItem, textDiamondItem)
  static void Describe(engine::TypeBuilder<InteractedObject>& type);

  engine::Ref<scripting::Hotspot> hotspot;  // on this object or a parent; found at start
  engine::Ref<GameManager> manager;         // taken when enabled and at start

  bool CanInteract() const { return !onInteract.empty(); }
  bool CanHold() const { return !onHold.empty(); }
  void OnInteract();
  void OnHold();
  // Shows or hides the prompt, the hold prompt (only with a hold list) and the hotspot.
  void SetActiveInterface(bool state);
  // The editor's reset: both alternations start again.
  void Reset();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void TakeManager();
  void InitInterface();
  void InitPrice();
  void InitInteraction();
  engine::Task<> TapRun(bool second);
  engine::Task<> HoldRun(bool second);
};

}  // namespace Korvani
