/*
 * Turns pointer callbacks into widget state, value changes and listener calls. Enter, exit, down
 * and up adjust two counters in the selectable base; together with the interactable check they
 * give the state that picks the tint. Clicks and drags pass that same check, then go through
 * setters that call listeners on a real change, while the WithoutNotify forms update the value and
 * its visuals silently. A toggle in a group asks the group first, and the group switches its other
 * toggles off before it agrees.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the widget's own object and climbs to the root, so one enabled group with
  // interactable off blocks everything below it. A disabled group is passed over.
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  return true;
}

Selectable::State Selectable::state() const {
  // Order matters: a widget blocked while held reports Disabled, and Hover shows once no pointer
  // holds it.
  if (!IsInteractable()) return State::Disabled;
  if (pressCount_ > 0) return State::Pressed;
  if (hoverCount_ > 0) return State::Hover;
  return State::Normal;
}

void Selectable::ApplyTint() {
  Image* target = targetImage ? targetImage.get() : GetComponent<Image>();
  if (!target) return;
  switch (state()) {
    case State::Normal: target->tint = normalColor; break;
    case State::Hover: target->tint = hoverColor; break;
    case State::Pressed: target->tint = pressedColor; break;
    case State::Disabled: target->tint = disabledColor; break;
  }
}

void Button::OnPointerClick(const PointerData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::OnEnable() { SetIsOnWithoutNotify(isOn); }

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  // Comes after the equality test because Allows has side effects. A refusal leaves isOn, the
  // checkmark and the listeners alone.
  if (group && !group->Allows(*this, on)) return;
  SetIsOnWithoutNotify(on);
  onChange.Invoke(on);
}

void Toggle::OnPointerClick(const PointerData&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : world().FindComponents<Toggle>(Search::IncludeInactive))
    if (t->group.get() == this) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->isOn) return t;
  return nullptr;
}

bool ToggleGroup::Allows(Toggle& toggle, bool on) {
  // With allowNoneOn false, clicking the toggle that is on does nothing; it goes off when another
  // one turns on.
  if (!on) return allowNoneOn;
  for (Toggle* t : Toggles())
    if (t != &toggle && t->isOn) {
      // The others go off and notify before the new toggle's isOn is set, so a listener asking for
      // ActiveToggle here doesn't find the new one yet.
      t->SetIsOnWithoutNotify(false);
      t->onChange.Invoke(false);
    }
  return true;
}

float Slider::normalizedValue() const {
  return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f) : 0.f;
}

void Slider::SetValueWithoutNotify(float v) {
  // std::clamp needs its lower bound first, hence the min and max for swapped limits.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeSteps) v = std::round(v);
  value = v;
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float before = value;
  SetValueWithoutNotify(v);
  if (value != before) onChange.Invoke(value);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
  const int axis = horizontal ? 0 : 1;
  // Canvas y runs down, so "bottom to top" starts at 1 on that axis.
  const float at = reversed ? 1 - t : t;
  if (fill) {
    // RightToLeft at 0.3 gives 0.7: the fill spans 0.7 to 1 and the handle sits at 0.7.
    fill->anchorMin[axis] = reversed ? at : 0;
    fill->anchorMax[axis] = reversed ? 1 : at;
  }
  if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = at;
}

void Slider::SetFromPointer(const PointerData& p) {
  const Element* e = GetComponent<Element>();
  if (!e || !IsInteractable()) return;
  const auto& r = e->rect();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const float along = horizontal ? (r.width > 0 ? (p.canvasPosition.x - r.x) / r.width : 0)
                                 : (r.height > 0 ? (p.canvasPosition.y - r.y) / r.height : 0);
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
  // BottomToTop with y 100, height 200 and the pointer at 150: along is 0.25, t is 0.75, and
  // limits 0 to 10 give 7.5, or 8 with wholeSteps.
  const float t = std::clamp(reversed ? 1 - along : along, 0.f, 1.f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerData& p) {
  // The base counts the press, so listeners called by the value change already see the slider as
  // pressed.
  Selectable::OnPointerDown(p);
  SetFromPointer(p);
}

void Slider::OnDrag(const PointerData& p) { SetFromPointer(p); }

}  // namespace engine::ui
