/*
 * Each update DragListener splits the pointers into mouse and fingers, offers both to its handlers
 * and remembers which one took them; TouchAxis separately adds a set value to the axis sum in
 * Controls.
 */
#include "kits/touch/drag_listener.h"

#include <algorithm>

namespace touch {

void DragListener::Register(DragHandler& h) {
  if (std::find(handlers_.begin(), handlers_.end(), &h) != handlers_.end()) return;
  handlers_.push_back(&h);
  // Equal priorities keep their order of registration. Priorities are read only here, so a changed
  // one counts from the next new registration.
  std::stable_sort(handlers_.begin(), handlers_.end(),
                   [](const DragHandler* a, const DragHandler* b) { return a->DragPriority() > b->DragPriority(); });
}

void DragListener::Unregister(DragHandler& h) {
  std::erase(handlers_, &h);
  if (owner_ == &h) owner_ = nullptr;
}

void DragListener::OnDisable() {
  handlers_.clear();
  owner_ = nullptr;
  PointerArea::OnDisable();
}

void DragListener::OnUpdate() {
  std::vector<Pointer> mouse, fingers;
  for (const Pointer& p : Controls::Of(world()).pointers()) (p.id == kMousePointer ? mouse : fingers).push_back(p);
  DragHandler* took = nullptr;
  auto handlers = handlers_;  // a handler may unregister while it runs
  // Every handler is called, even after one took input, and each sees the owner from the update
  // before.
  for (DragHandler* h : handlers)
    if (h->OnDragUpdate(mouse, fingers, owner_) && !took) took = h;
  owner_ = took;
}

void TouchAxis::StartTracking(engine::World& world) {
  if (controls_) return;
  controls_ = &Controls::Of(world);
  controls_->Add(*this);
}

void TouchAxis::StopTracking() {
  if (controls_) controls_->Remove(*this);
  controls_ = nullptr;
  value = 0;
}

bool TouchAxis::AxisValue(std::string_view axis, float& out) const {
  if (axis != name) return false;
  out += value;
  return true;
}

}  // namespace touch
