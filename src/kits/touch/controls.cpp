/*
 * Answers questions about named buttons and axes from the keyboard, the mouse and the on-screen
 * controls together, and routes pointers to the areas under them. FrameStart rebuilds the pointer
 * list, settles which area owns which pointer and calls the areas, which note presses and releases
 * by frame number for the queries to compare with the world's current frame. Areas and axis
 * sources are kept as plain pointers, so each must remove itself before it is destroyed.
 */
#include "kits/touch/controls.h"

#include <algorithm>

#include "kits/touch/pointer_area.h"

namespace touch {

namespace {
// The keys that the action names also answer for.
engine::KeyCode KeyOf(std::string_view name) {
  if (name == "jump") return engine::KeyCode::Space;
  if (name == "run") return engine::KeyCode::LeftShift;
  return engine::KeyFromName(name);
}

template <class F>
bool AnyButton(const std::vector<PointerArea*>& areas, std::string_view name, F&& test) {
  for (PointerArea* a : areas)
    if (auto* b = dynamic_cast<TouchButton*>(a); b && b->buttonName == name && test(*b)) return true;
  return false;
}
}  // namespace

Controls& Controls::Of(engine::World& world) {
  if (auto* c = world.GetService<Controls>()) return *c;
  engine::Input::Of(world);  // the input's frame start comes first
  return world.AddService(std::unique_ptr<Controls>(new Controls(world)));
}

bool Controls::Held(std::string_view name) const {
  const engine::KeyCode key = KeyOf(name);
  return (key != engine::KeyCode::None && input_->GetKey(key)) ||
         AnyButton(areas_, name, [](const TouchButton& b) { return b.held(); });
}

bool Controls::Pressed(std::string_view name) const {
  const engine::KeyCode key = KeyOf(name);
  return (key != engine::KeyCode::None && input_->GetKeyDown(key)) ||
         AnyButton(areas_, name, [](const TouchButton& b) { return b.pressedThisFrame(); });
}

bool Controls::Released(std::string_view name) const {
  const engine::KeyCode key = KeyOf(name);
  if (key != engine::KeyCode::None && input_->GetKeyUp(key)) return true;
  // Releases come from this list and not from the areas, because a button that was hidden has
  // already left areas_ by the time anyone asks.
  for (auto& [n, frame] : releases_)
    if (n == name && frame == world_->frameCount()) return true;
  return false;
}

float Controls::Axis(std::string_view name) const {
  float sum = 0;
  bool fed = false;
  // The |= calls every source even after one has fed the axis, so parts add up: 0.5 from one and
  // 0.25 from another give 0.75.
  for (AxisSource* s : sources_) fed |= s->AxisValue(name, sum);
  // Not clamped: a stick's part is within -1 to 1 already, and a pad's is its movement this
  // frame, which a fast drag takes well past 1.
  if (fed && sum != 0) return sum;
  // Also reached when the parts sum to exactly 0, so a stick at rest does not silence the
  // keyboard.
  return input_->GetAxis(name);
}

void Controls::Add(PointerArea& area) {
  if (std::find(areas_.begin(), areas_.end(), &area) == areas_.end()) areas_.push_back(&area);
}
void Controls::Remove(PointerArea& area) { std::erase(areas_, &area); }
void Controls::Add(AxisSource& source) {
  // A source listed twice would count twice in Axis.
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}
void Controls::Remove(AxisSource& source) { std::erase(sources_, &source); }

PointerArea* Controls::CaptureOf(int pointer) const {
  for (const Capture& c : captures_)
    if (c.pointer == pointer) return c.area.get();
  return nullptr;
}

void Controls::NoteRelease(const std::string& name) { releases_.emplace_back(name, world_->frameCount()); }

void Controls::GatherPointers() {
  pointers_.clear();
  for (const engine::Touch& t : input_->touches()) pointers_.push_back({t.id, t.position, t.delta, t.began, t.ended});
  if (mouseAsPointer) {
    const bool held = input_->GetMouseButton(0), down = input_->GetMouseButtonDown(0), up = input_->GetMouseButtonUp(0);
    // The frame of letting go must still list the pointer, or its area would get no PointerUp.
    if (held || down || up)
      pointers_.push_back({kMousePointer, input_->mousePosition(), input_->mouseDelta(), down, up});
  }
}

PointerArea* Controls::AreaAt(Vec2 position) const {
  PointerArea* best = nullptr;
  // On equal order the >= lets the later registered area win: orders 1, 3, 3 pick the third.
  for (PointerArea* a : areas_)
    if (a->isActiveAndEnabled() && a->Contains(position) && (!best || a->order >= best->order)) best = a;
  return best;
}

void Controls::FrameStart(engine::World&) {
  std::erase_if(releases_, [this](auto& r) { return r.second != world_->frameCount(); });
  GatherPointers();
  // An area dropped here gets no PointerUp, so it must let go by itself in OnDisable. The finger
  // finds no new area until it goes down again.
  std::erase_if(captures_, [](const Capture& c) { return !c.area || !c.area->isActiveAndEnabled(); });
  for (const Pointer& p : pointers_) {
    auto it = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.pointer == p.id; });
    if (p.down && it == captures_.end()) {
      if (PointerArea* a = AreaAt(p.position)) {
        captures_.push_back({p.id, engine::Ref<PointerArea>(*a)});
        a->PointerDown(p);
        // push_back may move the vector's storage, so the iterator is taken afresh.
        it = captures_.end() - 1;
      }
    }
    if (it == captures_.end() || !it->area) continue;
    if (p.delta != Vec2(0)) it->area->Drag(p);
    if (p.up) {
      // The reference is copied because erase destroys the element. With the capture gone first,
      // CaptureOf no longer finds this pointer during PointerUp.
      engine::Ref<PointerArea> area = it->area;
      captures_.erase(it);
      if (area) area->PointerUp(p);
    }
  }
}

}  // namespace touch
