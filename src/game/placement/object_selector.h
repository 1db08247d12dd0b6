#pragma once
// The item menu's controller: it sits beside the object placer, makes the menu from a template
// at start, fills it with one button per placement item of its container and hands the first
// item to the placer. The placer's toggle key opens and closes the menu (the placer reacts to
// the same key by itself), CollapseMenuKey folds the open menu away and back, and a button's
// click hands its item to the placer with a fresh ghost.
//
// The menu view is whatever component of the made menu implements IItemSelectionUI; the kit's
// own is BuilderUI.

#include "engine/input/key_code.h"
#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "game/placement/build_item.h"
#include "game/placement/object_placer.h"

namespace BuildSystem {

class ObjectSelector;

class IItemSelectionUI {
 public:
  virtual ~IItemSelectionUI() = default;
  virtual void ToggleMenu() = 0;
  virtual void ToggleMenu(bool val) = 0;
  virtual void CollapseMenu() = 0;
  virtual bool isCollapsed() const = 0;
  // One button per item, each calling selector.UseItem with its index.
  virtual void Populatemenu(BuildItemContainer* container, ObjectSelector* selector) = 0;
};

class ObjectSelector : public engine::Component {
 public:
  using UIEvent = engine::Event<bool>;
  using SelectionEvent = engine::Event<int>;

  engine::AssetRef<BuildItemContainer> buildObjectList;
  engine::AssetRef<engine::Template> BuilderMenuPrefab;  // one component in it implements IItemSelectionUI
  engine::KeyCode CollapseMenuKey = engine::KeyCode::None;
  engine::Ref<ObjectPlacer> objPlacer;                // taken at start
  engine::KeyCode activeKey = engine::KeyCode::None;  // the placer's toggle key, taken at start
  bool isActive = true;                               // the keys are honoured
  bool isOpen = false;
  UIEvent OnMenuToggle;    // the new open state
  UIEvent OnMenuCollapse;  // true: collapsed or closed; false: expanded or opened
  SelectionEvent OnItemSelect;
  KORVANI_TYPE(ObjectSelector, engine::Component, buildObjectList, BuilderMenuPrefab, CollapseMenuKey, objPlacer,
               activeKey, isActive, isOpen, OnMenuToggle, OnMenuCollapse, OnItemSelect)
  static void Describe(engine::TypeBuilder<ObjectSelector>& type);

  // The view found in the made menu; none before start or when the menu has none.
  IItemSelectionUI* builderUI() const;

  // Opens (switching placing on) or closes (switching it off) the menu.
  void Toggle(bool val);
  void Toggle() { Toggle(!isOpen); }
  // Closes the menu and the placer's placing; val also rules both toggle keys.
  void Enable(bool val);
  void CastOnCollapseEvent(bool val) { OnMenuCollapse.Invoke(val); }
  // An index outside the container is logged and changes nothing.
  void UseItem(int index);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  IItemSelectionUI* View(const char* missing = "Missing UI for ObjectSelector!") const;
  engine::Ref<engine::Component> view_;  // the component behind builderUI
};

}  // namespace BuildSystem
