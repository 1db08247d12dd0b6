/*
 * Makes the item menu, keeps its open state and passes the chosen item on to the placer. There are
 * two ways to open or close: Toggle(bool) sets the view and the placer itself, while the key in
 * OnUpdate flips only the view and isOpen. Both end by raising OnMenuToggle with the new state.
 * While the menu is open, the physics step tells the placer whether the pointer is off the UI.
 */
#include "game/placement/object_selector.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/builder.h"
#include "engine/ui/ui_system.h"
#include "game/placement/object_placer.h"

namespace BuildSystem {

void ObjectSelector::Describe(engine::TypeBuilder<ObjectSelector>& type) {
  // Toggle is overloaded, so its bare address would be ambiguous; the cast picks the version
  // without arguments, which flips isOpen.
  type.Operation("Toggle", static_cast<void (ObjectSelector::*)()>(&ObjectSelector::Toggle))
      .Operation("Enable", &ObjectSelector::Enable)
      .Operation("UseItem", &ObjectSelector::UseItem);
}

IItemSelectionUI* ObjectSelector::builderUI() const {
  return view_ ? dynamic_cast<IItemSelectionUI*>(view_.get()) : nullptr;
}

// Same lookup as builderUI, but a missing view is logged; callers must still check for null.
IItemSelectionUI* ObjectSelector::View(const char* missing) const {
  IItemSelectionUI* view = builderUI();
  if (!view) engine::log::Error("{}", missing);
  return view;
}

void ObjectSelector::OnStart() {
  objPlacer = object().GetComponent<ObjectPlacer>();
  // Read before the early returns below, so the key is known even when the menu cannot be made.
  if (objPlacer) activeKey = objPlacer->ToggleKey();
  if (!BuilderMenuPrefab) return engine::log::Error("Missing BuilderMenuPrefab, please assign it!");
  if (!buildObjectList) return engine::log::Error("Missing buildObjectList, please assign it!");
  engine::SceneObject& menu = engine::Instantiate(world(), *BuilderMenuPrefab);
  IItemSelectionUI* view = menu.GetComponentInChildren<IItemSelectionUI>(engine::Search::IncludeInactive);
  if (!view)
    return engine::log::Error(
        "Please make sure that the UI prefab has one script that implements: IItemSlectionUI interface");
  // IItemSelectionUI is not itself a component, so the reference holds the component side and
  // builderUI casts back. It is set before Populatemenu, so builderUI already works during the
  // filling.
  view_ = dynamic_cast<engine::Component*>(view);
  view->Populatemenu(buildObjectList.get(), this);
  if (!buildObjectList->isValid()) return engine::log::Error("Please add some some Items to list");
  if (objPlacer) objPlacer->SetObjectToPlace(buildObjectList->items[0].get());
}

void ObjectSelector::Toggle(bool val) {
  isOpen = val;
  if (IItemSelectionUI* view = View()) view->ToggleMenu(val);
  if (objPlacer) objPlacer->Toggle(isOpen);
  OnMenuToggle.Invoke(isOpen);
}

void ObjectSelector::Enable(bool val) {
  isActive = val;
  // Closes for either value: Enable(true) only lets the keys work again and does not open the
  // menu.
  Toggle(false);
  if (objPlacer) {
    objPlacer->isActive = val;
    objPlacer->Toggle(false);
  }
}

void ObjectSelector::UseItem(int index) {
  const int count = buildObjectList ? static_cast<int>(buildObjectList->items.size()) : 0;
  // Without a container count is 0 and every index is refused; with 3 items 0 to 2 pass.
  if (index < 0 || index >= count) return engine::log::Error("No item for index: {}", index);
  if (objPlacer)
    objPlacer->SetObjectToPlaceAndCreateGhost(buildObjectList->items[static_cast<std::size_t>(index)].get());
  OnItemSelect.Invoke(index);
}

void ObjectSelector::OnUpdate() {
  const engine::Input& input = engine::Input::Of(world());
  if (input.GetKeyDown(activeKey) && isActive) {
    // The placer answers the same key through its own key handling.
    if (IItemSelectionUI* view = View()) view->ToggleMenu();
    isOpen = !isOpen;
    OnMenuToggle.Invoke(isOpen);
  }
  // Sees isOpen as the toggle key left it, so both keys in one frame can open and fold the menu.
  if (input.GetKeyDown(CollapseMenuKey) && isActive && isOpen)
    if (IItemSelectionUI* view = builderUI()) view->CollapseMenu();
}

void ObjectSelector::OnPhysicsStep() {
  if (!isOpen || !objPlacer) return;
  const auto* ui = world().GetService<engine::ui::UiSystem>();
  bool overUi = true;  // with nowhere to ask, the place key stays blocked
  if (!ui) engine::log::Error("Please create an eventSytem in the scene!");
  else overUi = ui->IsOverUi(engine::Input::Of(world()).mousePosition());
  objPlacer->SetIsMouseNotOnUI(!overUi);
}

}  // namespace BuildSystem
