/*
 * Fills the item menu with buttons built from a container's entries and keeps one highlight among
 * them. A click runs the callback wired by Populatemenu, which passes the entry's index to the
 * owning selector, and then climbs to the parent BuilderUI to move the highlight. Opening, closing
 * and collapsing end in SetCollapsed, which updates the animator and caption and reports to the
 * selector that Populatemenu stored.
 */
#include "game/placement/builder_ui.h"

#include "engine/base/log.h"
#include "engine/scene/builder.h"

namespace BuildSystem {

void BuilderObjectUI::AddButtonListner(listner callback, int myIndex) {
  btn = object().GetComponent<engine::ui::Button>();
  if (!btn) return engine::log::Error("{}: an item button needs a Button", object().name());
  click_ = btn->onClick.code.Connect([this, callback = std::move(callback), myIndex] {
    callback(myIndex);
    // The menu is looked up at the click, so the button must still sit under a BuilderUI then;
    // otherwise the callback has run but no highlight moves.
    BuilderUI* menu = object().GetComponentInParent<BuilderUI>();
    if (!menu) return engine::log::Error("Missing Builder UI to deselect old button");
    menu->SetSelectedItem(this, true);
  });
}

void BuilderObjectUI::SetUp(const BuildItem& item) {
  if (itemName) itemName->text = item.Name;
  if (itemImage) itemImage->sprite = item.UiPicture;
  Select(false);
}

void BuilderObjectUI::Select(bool val) {
  if (borderImg) borderImg->color = val ? selectColor : notSelectColor;
}

void BuilderUI::Describe(engine::TypeBuilder<BuilderUI>& type) {
  type.Operation("ToggleMenu", static_cast<void (BuilderUI::*)()>(&BuilderUI::ToggleMenu))
      .Operation("CollapseMenu", &BuilderUI::CollapseMenu);
}

void BuilderUI::OnCreate() {
  // Taken before the selector fills and opens the menu, which comes ahead of this view's start.
  cv = object().GetComponent<engine::ui::CanvasGroup>();
  anim = object().GetComponent<engine::StateAnimator>();
}

void BuilderUI::OnStart() {
  if (!cv) cv = object().GetComponent<engine::ui::CanvasGroup>();
  if (!anim) anim = object().GetComponent<engine::StateAnimator>();
  if (cv) {
    cv->interactable = false;
    cv->blocksPointer = false;
    cv->alpha = 0;
  } else {
    engine::log::Error("{}: the item menu needs a CanvasGroup", object().name());
  }
  if (!objPrefab) engine::log::Error("Missing objPrefab, please assign it!");
  if (!ButtonsParent) return engine::log::Error("Missing ButtonsParent, please assign it!");
  grid = ButtonsParent->object().GetComponent<engine::ui::GridLayout>();
  LayOutGrid();
}

void BuilderUI::LayOutGrid() {
  if (!grid || columns <= 0) return;
  const auto* element = object().GetComponent<engine::ui::Element>();
  const float width = element ? element->size.x : 0;
  // The spacing counts once a column, not once a gap: the cells come out a little small.
  const float side = (width - grid->spacing.x * static_cast<float>(columns) - grid->padding.z - grid->padding.x) /
                     static_cast<float>(columns);
  // With a width of 500, spacing 10, no padding and 5 columns, a side is (500 - 50) / 5 = 90; the
  // row takes 450 plus four gaps, 490.
  grid->cellSize = {side, side};
}

// blocksPointer serves as the open state; without a canvas group the menu reads as closed, so this
// overload asks to open it.
void BuilderUI::ToggleMenu() { ToggleMenu(!(cv && cv->blocksPointer)); }

void BuilderUI::ToggleMenu(bool val) {
  if (anim) anim->SetFlag("isOpen", val);
  if (cv) cv->interactable = cv->blocksPointer = val;
  // Both ways leave the menu expanded, but the report differs: listeners hear false on opening and
  // true on closing.
  SetCollapsed(false, !val);
}

void BuilderUI::CollapseMenu() { SetCollapsed(!isMenuCollapsed, !isMenuCollapsed); }

void BuilderUI::SetCollapsed(bool value, bool report) {
  isMenuCollapsed = value;
  if (anim) anim->SetFlag("isCollapsed", value);
  if (CollapseMenuButtonText) CollapseMenuButtonText->text = value ? ">>" : "<<";
  if (selector) selector->CastOnCollapseEvent(report);
}

void BuilderUI::SetSelectedItem(BuilderObjectUI* itemToHightlight, bool canCollapse) {
  // The old highlight goes first, so choosing the same button again leaves it lit.
  if (selectedObject) selectedObject->Select(false);
  selectedObject = itemToHightlight;
  if (itemToHightlight) itemToHightlight->Select(true);
  if (canCollapse && collapseAfterSelect) CollapseMenu();
}

void BuilderUI::Populatemenu(BuildItemContainer* container, ObjectSelector* owner) {
  selector = owner;
  if (!container) return;
  if (!objPrefab || !ButtonsParent) {
    if (!container->items.empty()) engine::log::Error("{}: no button template or parent to fill", object().name());
    return;
  }
  for (std::size_t i = 0; i < container->items.size(); ++i) {
    engine::SceneObject& made = engine::Instantiate(world(), *objPrefab, ButtonsParent.get());
    made.transform().SetLocalScale({1, 1, 1});
    made.transform().SetLocalPosition({0, 0, 0});
    auto* button = made.GetComponent<BuilderObjectUI>();
    if (!button) {
      engine::log::Error("{}: the button template has no BuilderObjectUI", object().name());
      // The made object stays in the grid, and i still counts it, so later buttons keep the
      // container's own indices.
      continue;
    }
    if (const BuildItem* item = container->items[i].get()) button->SetUp(*item);
    const int index = static_cast<int>(i);
    button->AddButtonListner(
        [menu = engine::Ref<ObjectSelector>(owner)](int at) {
          if (menu) menu->UseItem(at);
        },
        index);
    // False keeps the filling from collapsing the menu, and the item is only highlighted here:
    // UseItem is not called.
    if (index == 0) SetSelectedItem(button, false);
  }
}

}  // namespace BuildSystem
