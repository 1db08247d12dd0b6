/*
 * Runs an object's tap and hold lists and fills in its prompt, hints and price. Enabling draws the
 * prompt at once and schedules InitInteraction, which hands the object to the game manager;
 * disabling cancels that call and clears the manager's current object. OnInteract and OnHold pick
 * a list from the alternation flags, and the coroutine they start changes those flags and
 * hasInteract after the list has finished.
 */
#include "game/inventory/interacted_object.h"

#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"

namespace Korvani {

namespace {
constexpr double kRegisterDelay = 0.1;  // seconds of game time from enabling to becoming current

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void InteractedObject::Describe(engine::TypeBuilder<InteractedObject>& type) {
  type.Operation("InitInteraction", &InteractedObject::InitInteraction)
      .Operation("OnInteract", &InteractedObject::OnInteract)
      .Operation("OnHold", &InteractedObject::OnHold)
      .Operation("Reset", &InteractedObject::Reset);
}

// Life cycle ------------------------------------------------------------------------------------

void InteractedObject::TakeManager() {
  // Instance is called only if a manager already exists, so manager may still be none afterwards
  // and callers test it.
  if (!manager && GameManager::HasReference()) manager = &GameManager::Instance();
}

void InteractedObject::OnEnable() {
  // Comes before InitInterface, which reads isMobile from the manager; with no manager the key
  // hints are shown.
  TakeManager();
  InitInterface();
  CallLater("InitInteraction", kRegisterDelay);
}

void InteractedObject::OnStart() {
  manager = &GameManager::Instance();
  hotspot = object().GetComponentInParent<scripting::Hotspot>();
}

void InteractedObject::OnDisable() {
  // Withdrawn before its registration is due: it must not become current afterwards, or the
  // player could use it from anywhere.
  CancelCalls("InitInteraction");
  TakeManager();
  if (manager) manager->ClearInteractionObject();
  // The next enabling starts again with the first lists. hasInteract is kept, so an object with
  // repeat off stays used up.
  switchInteract = false;
  switchHold = false;
}

void InteractedObject::InitInteraction() { GameManager::Instance().SetInteractionObject(this); }

void InteractedObject::Reset() {
  switchInteract = false;
  switchHold = false;
}

// Taps and holds --------------------------------------------------------------------------------

void InteractedObject::OnInteract() {
  // Taps and holds share hasInteract: with repeat off, a completed hold also ends tapping.
  if (!repeat && hasInteract) return;
  // The list is chosen at the tap and passed by value, so a later flip cannot change a run under
  // way. With interactSwitch on, the first tap runs onInteract, the next onHasInteract, then
  // onInteract again.
  RunScript(TapRun(interactSwitch && switchInteract));
}

void InteractedObject::OnHold() {
  if (!repeat && hasInteract) return;
  RunScript(HoldRun(holdSwitch && switchHold));
}

engine::Task<> InteractedObject::TapRun(bool second) {
  co_await (second ? onHasInteract : onInteract).Run(scripting::Args(&object()));
  if (interactSwitch) switchInteract = !switchInteract;
  hasInteract = true;
}

engine::Task<> InteractedObject::HoldRun(bool second) {
  co_await (second ? onHasHold : onHold).Run(scripting::Args(&object()));
  if (holdSwitch) switchHold = !switchHold;
  hasInteract = true;
}

// The prompt ------------------------------------------------------------------------------------

void InteractedObject::SetActiveInterface(bool state) {
  Show(interfaceObject, state);
  // Without a hold list the hold prompt is left alone, since InitInterface has already hidden it.
  if (!onHold.empty()) Show(interfaceHold, state);
  if (hotspot) hotspot->SetEnabled(state);
}

void InteractedObject::InitInterface() {
  const bool mobile = manager && manager->isMobile;
  const auto hint = [](const engine::Ref<engine::SceneObject>& o, bool active) {
    if (!o) return;
    o->SetActive(active);
    if (auto* image = o->GetComponent<engine::ui::Image>()) image->preserveAspect = true;
  };
  for (const auto& o : infoPC) hint(o, !mobile);
  for (const auto& o : infoMobile) hint(o, mobile);

  const scripting::Args args(&object());
  const std::string text = Translation::Instance().GetTranslationText(info.Get(args));
  if (infoText) infoText->text = text;
  if (!onHold.empty()) {
    const std::string hold = Translation::Instance().GetTranslationText(infoHold.Get(args));
    if (infoHoldText) infoHoldText->text = hold;
  }
  Show(interfaceHold, !onHold.empty());
  if (itemInformation) InitPrice();
}

void InteractedObject::InitPrice() {
  Show(itemDataInterface, true);
  // An unresolved field is a fault of the scene; an object without an item is not.
  engine::SceneObject* holder = itemReflection.Get(scripting::Args(&object()));
  if (!holder) throw engine::MissingReferenceError(object().Path() + ": itemReflection names no object");
  const auto* reflection = holder->GetComponent<InventoryItemReflection>();
  if (!reflection || !reflection->item) return;
  const InventoryItem& item = *reflection->item;
  // Both parts are hidden first, since an earlier enabling may have shown a price in the other
  // currency.
  Show(itemDataGold, false);
  Show(itemDataDiamond, false);
  const auto price = [](const engine::Ref<engine::SceneObject>& part, double amount) {
    if (!part) return;
    // The part has just been hidden, so the search has to include inactive objects to find its
    // label.
    if (auto* label = part->GetComponentInChildren<engine::text::Label>(engine::Search::IncludeInactive))
      label->text = Currency::Instance().GetValue(amount);
    part->SetActive(true);
  };
  // The item's currency picks the price as well as the part: a Diamond item shows
  // m_BuyPriceDiamond whatever its gold price is.
  switch (item.m_CurrencyType) {
    case Currency::CurrencyType::Diamond: return price(itemDataDiamond, item.m_BuyPriceDiamond);
    case Currency::CurrencyType::Gold: return price(itemDataGold, item.m_BuyPriceGold);
  }
}

}  // namespace Korvani
