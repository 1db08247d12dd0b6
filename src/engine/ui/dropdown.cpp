/*
 * Keeps the chosen index, its caption and the open list in step. Show builds a transparent
 * full-canvas blocker with the list as its child, and each row's click handler goes through
 * SetValue and then Hide. list_ refers to the blocker and doubles as the open flag, so Hide takes
 * the whole tree down through it and drops the click connections.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"

namespace engine::ui {

void Dropdown::SetValueWithoutNotify(int index) {
  // With no options the index is stored as given, so a value set before the options are filled in
  // survives.
  if (!options.empty()) index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  value = index;
  if (caption && value >= 0 && value < static_cast<int>(options.size())) caption->text = options[value];
}

void Dropdown::SetValue(int index) {
  // Compared after clamping: with three options and value 2, SetValue(9) stores 2 again and
  // onChange stays silent.
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onChange.Invoke(value);
}

void Dropdown::OnPointerClick(const PointerData&) {
  if (!IsInteractable()) return;
  if (isOpen()) Hide();
  else Show();
}

void Dropdown::Show() {
  if (isOpen() || options.empty()) return;
  Canvas* canvas = object().GetComponentInParent<Canvas>();
  const Element* self = GetComponent<Element>();
  if (!canvas || !self) return;
  World& w = world();
  // A clear blocker over the whole canvas closes the list when pressed outside it.
  SceneObject& blocker = w.CreateObject("DropdownBlocker", &canvas->transform());
  blocker.AddComponent<Element>().Stretch();
  blocker.AddComponent<Image>().color = {0, 0, 0, 0};
  Button& close = blocker.AddComponent<Button>();
  connections_.push_back(close.onClick.code.Connect([this] { Hide(); }));

  SceneObject& list = w.CreateObject("List", &blocker.transform());
  Element& box = list.AddComponent<Element>();
  box.anchorMin = box.anchorMax = {0, 0};
  box.pivot = {0, 0};
  const auto& r = self->rect();
  // Anchor and pivot are both the top left of the canvas-wide blocker, so this is an offset from
  // there: a dropdown at y 100, 60 high, opens its list at y 160.
  box.position = {r.x, r.y + r.height};
  box.size = {r.width, itemHeight * static_cast<float>(options.size())};
  list.AddComponent<Image>().color = listColor;
  auto& column = list.AddComponent<VerticalLayout>();
  column.stretchChildWidth = column.stretchChildHeight = true;
  for (std::size_t i = 0; i < options.size(); ++i) {
    SceneObject& row = w.CreateObject("Item" + std::to_string(i), &list.transform());
    row.AddComponent<Element>();
    row.AddComponent<Image>().color = listColor;
    Button& pick = row.AddComponent<Button>();
    auto& label = row.AddComponent<text::Label>();
    label.text = options[i];
    label.fontSize = fontSize;
    label.color = textColor;
    label.rightToLeft = rightToLeft;
    label.verticalAlignment = text::VerticalAlign::Middle;
    label.wrap = false;
    label.overflow = text::TextOverflow::Shrink;
    const int index = static_cast<int>(i);
    connections_.push_back(pick.onClick.code.Connect([this, index] {
      SetValue(index);
      Hide();
    }));
  }
  list_ = &blocker;
}

void Dropdown::Hide() {
  if (SceneObject* list = list_.get()) {
    list->SetActive(false);
    world().Destroy(*list);
  }
  list_ = nullptr;
  connections_.clear();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

std::vector<Button*> Dropdown::Items() const {
  // The list is the blocker's first child and its children are the rows; closed gives an empty
  // vector.
  std::vector<Button*> out;
  if (SceneObject* list = list_.get())
    if (Transform* items = list->transform().GetChild(0))
      for (Transform* t : items->children()) out.push_back(t->object().GetComponent<Button>());
  return out;
}

}  // namespace engine::ui
