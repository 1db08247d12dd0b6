#pragma once
// The kit's item menu view: a grid of square item buttons under ButtonsParent, shown and hidden
// through the canvas group on its object, with the animator there playing the open and the
// collapsed looks from its flags "isOpen" and "isCollapsed". The animator's open states must
// raise the group's alpha: the view only ever lowers it, at start.
//
//   - BuilderUI: {ButtonsParent: ./Grid, objPrefab: ui/build_item_button,
//                 CollapseMenuButtonText: ./Collapse/Text}
//   - CanvasGroup: {}
//   - StateAnimator: {...}

#include <functional>

#include "engine/animation/animation.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/widgets.h"
#include "game/placement/object_selector.h"

namespace BuildSystem {

// One item's button: its name, its picture and a border tinted while it is the chosen one.
class BuilderObjectUI : public engine::Component {
 public:
  using listner = std::function<void(int index)>;

  engine::Ref<engine::ui::Button> btn;  // taken when the click callback is added
  engine::Color selectColor{0, 1, 0, 1};
  engine::Color notSelectColor{0, 0, 0, 0};
  engine::Ref<engine::text::Label> itemName;
  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Image> borderImg;
  KORVANI_TYPE(BuilderObjectUI, engine::Component, btn, selectColor, notSelectColor, itemName, itemImage, borderImg)

  // Every click calls callback(myIndex), then moves the menu's highlight here.
  void AddButtonListner(listner callback, int myIndex);
  void SetUp(const BuildItem& item);
  void Select(bool val);

 private:
  engine::Connection click_;
};

class BuilderUI : public engine::Component, public IItemSelectionUI {
 public:
  engine::Ref<engine::Transform> ButtonsParent;             // carries the grid layout
  engine::AssetRef<engine::Template> objPrefab;             // one BuilderObjectUI button
  engine::Ref<engine::text::Label> CollapseMenuButtonText;  // "<<" expanded, ">>" collapsed
  bool collapseAfterSelect = false;
  engine::Ref<engine::ui::CanvasGroup> cv;
  engine::Ref<engine::StateAnimator> anim;
  bool isMenuCollapsed = false;
  engine::Ref<BuilderObjectUI> selectedObject;
  engine::Ref<engine::ui::GridLayout> grid;
  int columns = 5;  // buttons a row
  engine::Ref<ObjectSelector> selector;
  KORVANI_TYPE(BuilderUI, engine::Component, ButtonsParent, objPrefab, CollapseMenuButtonText, collapseAfterSelect, cv,
               anim, isMenuCollapsed, selectedObject, grid, columns, selector)
  static void Describe(engine::TypeBuilder<BuilderUI>& type);

  void ToggleMenu() override;
  void ToggleMenu(bool val) override;
  void CollapseMenu() override;
  bool isCollapsed() const override { return isMenuCollapsed; }
  void Populatemenu(BuildItemContainer* container, ObjectSelector* selector) override;
  void SetSelectedItem(BuilderObjectUI* itemToHightlight, bool canCollapse);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // Sets the collapsed state and tells the selector's listeners `report`.
  void SetCollapsed(bool value, bool report);
  void LayOutGrid();
};

}  // namespace BuildSystem
