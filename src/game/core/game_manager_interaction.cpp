// Tap-and-hold interaction with the current interactable: one input, the E key or the
// on-screen button "E", read through the touch-input layer, which answers for both.

#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/inventory/interacted_object.h"
#include "game/inventory/inventory.h"
#include "kits/touch/controls.h"

namespace Korvani {

namespace {
constexpr const char* kInteractKey = "E";

void Fill(const engine::Ref<engine::ui::Image>& image, float amount) {
  if (image) image->fillAmount = amount;
}
}  // namespace

void GameManager::SetInteractionObject(InteractedObject* newObject) {
  if (lockInteract) return;
  interactedObject = newObject;
  interactFillImage = newObject ? newObject->fillImage.get() : nullptr;
  Fill(interactFillImage, 0);
  interactionTime = newObject ? newObject->holdDuration : 0;
}

void GameManager::ClearInteractionObject() {
  if (lockInteract) return;
  interactedObject = nullptr;
  interactFillImage = nullptr;
  interactionTime = 0;
  currentInteractTime = 0;
}

void GameManager::LockInteraction(bool state) {
  lockInteract = state;
  if (interactedObject) interactedObject->SetActiveInterface(!state);
  if (!state) ClearInteractionObject();
}

// While a hotbar slot is selected the key and the button use its item instead. A scene without
// a hotbar has nothing selected.
bool GameManager::HotbarSlotSelected() const {
  return Inventory::HasReference() && Inventory::Instance().GetSelectedSlot();
}

void GameManager::UpdateInteraction() {
  if (!interactedObject || HotbarSlotSelected()) return;
  InteractedObject& current = *interactedObject;
  const touch::Controls& controls = touch::Controls::Of(world());
  if (controls.Pressed(kInteractKey)) {
    currentInteractTime = 0;
    interactionHold = false;
  }
  if (controls.Held(kInteractKey)) {
    if (interactionHold || !current.CanHold()) return;
    if (currentInteractTime >= interactionTime) {
      current.OnHold();
      Fill(interactFillImage, 0);
      interactionHold = true;
      return;
    }
    currentInteractTime += world().deltaTime();
    Fill(interactFillImage, currentInteractTime / interactionTime);
  }
  if (controls.Released(kInteractKey)) {
    if (currentInteractTime > interactionTime || interactionHold) return;
    Fill(interactFillImage, 0);
    if (current.CanInteract()) current.OnInteract();
  }
}

}  // namespace Korvani
