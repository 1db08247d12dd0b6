/*
 * Runs the interface for a frame: it lays out the canvases, then routes the frame's pointer
 * events, first to immediate buttons and then to the components under the pointer. Layout has to
 * come first because hit tests read the rectangles it sets. Between events a pointer's entry in
 * pointers_ remembers what it hovers, which handler holds its press and which its drag, until a
 * release erases it. Handlers may disable or destroy widgets, so held ones are checked again
 * before use. Keys and text bypass the pointers and go to the focused field.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widgets.h"

namespace engine::ui {

namespace {

// A canvas below another one is laid out, drawn and hit as part of the outer tree, so only the
// outermost starts a walk. Whether the outer canvas is enabled is not asked.
bool IsRootCanvas(const Canvas& c) {
  for (const SceneObject* o = c.object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

// The handlers at and above an element, nearest first, up to its canvas.
std::vector<Component*> Chain(Element* element) {
  std::vector<Component*> out;
  // No element gives an empty chain. The canvas object's own handlers still count, as the walk
  // stops only after collecting them.
  for (const SceneObject* o = element ? &element->object() : nullptr; o; o = o->parent()) {
    for (auto& c : o->components())
      if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) out.push_back(c.get());
    if (o->GetComponent<Canvas>()) break;
  }
  return out;
}

// Component and PointerHandler are separate bases of a handler, so getting from one to the other
// takes a dynamic_cast.
PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// An exception from a handler ends that one call; it is logged with the component's path and
// routing goes on.
template <class... P, class... A>
void Deliver(Component* c, void (PointerHandler::*event)(P...), A&&... args) {
  PointerHandler* h = AsHandler(c);
  if (!h) return;
  try {
    (h->*event)(std::forward<A>(args)...);
  } catch (const std::exception& e) {
    log::Error("{}: {}", DescribeComponent(c), e.what());
  }
}

// Accepts null, so the result of Nearest can be passed straight in. Beyond being alive and
// enabled, a Selectable must also be interactable.
bool Usable(Component* c) {
  if (!c || !c->IsAlive() || !c->isActiveAndEnabled()) return false;
  auto* s = dynamic_cast<Selectable*>(c);
  return !s || s->IsInteractable();
}

// Every entry must be a PointerHandler, as Chain ensures, because the cast is dereferenced without
// a test.
template <class Want>
Component* Nearest(const std::vector<Component*>& chain, Want want) {
  for (Component* c : chain)
    if (want(*AsHandler(c))) return c;
  return nullptr;
}

// One enabled group with blocksPointer off, on the object or anywhere above it, lets the pointer
// through; a group further down cannot turn blocking back on.
bool Blocks(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksPointer) return false;
  return true;
}

}  // namespace

std::vector<Canvas*> UiSystem::Canvases(CanvasMode mode) const {
  std::vector<Canvas*> out;
  for (Canvas* c : world_.FindComponents<Canvas>())
    if (c->enabled() && c->mode == mode && IsRootCanvas(*c)) out.push_back(c);
  // Canvases of equal drawOrder keep the order they were found in. Drawing and hit testing both
  // walk this list, so what is drawn last is also hit first.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->drawOrder < b->drawOrder; });
  return out;
}

void UiSystem::FrameStart(World&) {
  // Taking the queue first means that events queued while handlers run wait for the next frame
  // instead of changing the list being walked.
  std::vector<PointerInput> events = std::move(queued_);
  queued_.clear();
  Update(events);
}

void UiSystem::Update(std::span<const PointerInput> events) {
  Layout();
  // Immediate items are rebuilt every frame, so the pointer is tested against the previous frame's
  // set. Clicks are cleared before routing and filled by it, so a click is reported for one frame
  // only.
  lastImmediate_ = std::move(immediate_);
  immediate_.clear();
  immediateClicks_.clear();
  for (const PointerInput& e : events)
    if (!RouteImmediate(e)) Route(e);
  // Runs after routing, since handlers may have just disabled a held widget, and also in frames
  // without events.
  ReleaseLost();
  for (Selectable* s : world_.FindComponents<Selectable>()) s->ApplyTint();
  // Steps after routing so that this frame's drag is measured. Unscaled time keeps lists moving in
  // a paused game, and the new offset is clamped by the next layout.
  for (ScrollList* s : world_.FindComponents<ScrollList>()) s->Step(world_.unscaledDeltaTime());
}

// --- layout -----------------------------------------------------------------------------

void UiSystem::Layout() {
  // Canvases(), with the parts cache for finding the roots.
  std::vector<Canvas*> canvases;
  for (Canvas* c : world_.FindComponents<Canvas>()) {
    if (!c->enabled()) continue;
    bool root = true;
    for (const SceneObject* o = c->object().parent(); o && root; o = o->parent()) root = !parts_.Of(*o).canvas;
    if (root) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->drawOrder < b->drawOrder; });
  for (CanvasMode mode : {CanvasMode::Screen, CanvasMode::World})
    for (Canvas* c : canvases)
      if (c->mode == mode) LayoutCanvas(*c);
}

void UiSystem::LayoutCanvas(Canvas& canvas) {
  Element* root = parts_.Of(canvas.object()).element;
  if (!root) return;
  // A screen canvas covers the window, so its root's size is the window divided by the scale: 1920
  // pixels at scale 1.5 give 1280 units. The scale must therefore be set first. A world canvas
  // keeps its root's own size.
  if (canvas.mode == CanvasMode::Screen) {
    canvas.SetScale(canvas.ScaleFor(screen_));
    root->SetRect({0, 0, screen_.x / canvas.scale(), screen_.y / canvas.scale()});
  } else {
    canvas.SetScale(canvas.worldPixelsPerUnit);
    root->SetRect({0, 0, root->size.x, root->size.y});
  }
  Place(*root);
}

// Works from the top down, as a child's place depends on its parent's final rectangle. For each
// child the order is placement, fitting, scrolling, then its own children, and each step uses the
// rectangle left by the one before.
void UiSystem::Place(Element& element) {
  const bool grouped = layout::PlaceChildren(element, parts_);
  ScrollList* scroll = parts_.Of(element.object()).scroll;
  for (Transform* t : element.transform().children()) {
    SceneObject& child = t->object();
    if (!child.activeInHierarchy()) continue;
    // unordered_map keeps references to its entries valid while others are added, so this one
    // survives the lookups PreferredSize may make.
    const layout::Parts& parts = parts_.Of(child);
    Element* e = parts.element;
    if (!e) continue;
    if (!grouped) e->PlaceIn(element.rect());
    if (const auto* fit = parts.fitter; fit && fit->enabled()) {
      graphics::UiRect r = e->rect();
      const bool w = fit->fitWidth, h = fit->fitHeight;
      // When the width is kept, it is passed on so that the height is that of text wrapped to it;
      // a width of 0 asks for the unwrapped size.
      const Vec2 p = layout::PreferredSize(*e, w ? 0 : r.width, parts_);
      // The pivot stays where it is: shrinking from 100 to 60 with a pivot of 0.5 moves x by 40 *
      // 0.5 = 20. The shift needs the old width, so it is computed before the width is replaced.
      if (w) r.x += (r.width - p.x) * e->pivot.x, r.width = p.x;
      if (h) r.y += (r.height - p.y) * e->pivot.y, r.height = p.y;
      e->SetRect(r);
    }
    if (scroll && scroll->content.get() == e) {
      ScrollList* s = scroll;
      // Needs the fitted size. A view of 200 over content of 500 limits the offset to 0 to 300,
      // and the content then moves the opposite way by that offset.
      s->Clamp(element.rectSize(), e->rectSize());
      graphics::UiRect r = e->rect();
      r.x -= s->offset().x;
      r.y -= s->offset().y;
      e->SetRect(r);
    }
    Place(*e);
  }
}

// --- hits ---------------------------------------------------------------------------------

Mat4 UiSystem::PixelsToWorld(const Canvas& canvas) const {
  const Element* root = canvas.GetComponent<Element>();
  const Vec2 size = root ? root->size : Vec2(100);
  const Vec2 pivot = root ? root->pivot : Vec2(0.5f);
  // With 100 units to the metre and 2 pixels to the unit, one pixel is 1 / 200 = 0.005 metres.
  const float metresPerPixel = 1 / (canvas.unitsPerMetre * canvas.worldPixelsPerUnit);
  // Pixels run right and down from the top left; the world's y runs up, from the pivot.
  Mat4 m = canvas.transform().LocalToWorld();
  m = glm::scale(m, Vec3(metresPerPixel, -metresPerPixel, 1));
  // The matrix applied last in code acts first on a point: it moves the pivot's pixel to the
  // origin, and only then do the flip, the scale and the canvas's transform follow.
  return glm::translate(
      m, Vec3(-pivot.x * size.x * canvas.worldPixelsPerUnit, -pivot.y * size.y * canvas.worldPixelsPerUnit, 0));
}

// Turns a window pixel into canvas units. For a world canvas it intersects the line of sight
// through the pixel with the canvas's plane. On false `out` is left untouched, which Data relies
// on to keep the last known point.
bool UiSystem::ToCanvas(const Canvas& canvas, Vec2 pixel, Vec2& out) const {
  if (canvas.mode == CanvasMode::Screen) {
    out = pixel / canvas.scale();
    return true;
  }
  if (!camera_ || screen_.x <= 0 || screen_.y <= 0) return false;
  // Window y runs down and clip space y runs up: in an 800 by 600 window, pixel (400, 150) becomes
  // (0, 0.5).
  const Vec2 ndc{pixel.x / screen_.x * 2 - 1, 1 - pixel.y / screen_.y * 2};
  const Mat4 toCanvas = glm::inverse(*camera_ * PixelsToWorld(canvas));
  // The two ends of the line of sight, at the near and far depths, carried back into the canvas's
  // pixels; each needs its own division by w.
  Vec4 a = toCanvas * Vec4(ndc, -1, 1), b = toCanvas * Vec4(ndc, 1, 1);
  if (a.w == 0 || b.w == 0) return false;
  const Vec3 p0 = Vec3(a) / a.w, p1 = Vec3(b) / b.w;
  if (p1.z == p0.z) return false;
  // The canvas lies at z = 0 in its own space. With p0.z = 2 and p1.z = -6, t is -2 / -8 = 0.25. A
  // t outside 0 to 1 puts the plane before the near end or past the far one.
  const float t = -p0.z / (p1.z - p0.z);
  if (t < 0 || t > 1) return false;
  const Vec3 hit = p0 + (p1 - p0) * t;
  out = Vec2(hit) / canvas.worldPixelsPerUnit;
  return true;
}

// Walks the trees in drawing order and lets each later match replace the earlier one, so the
// topmost element wins. Only enabled images that take the pointer can be hit.
UiSystem::HitResult UiSystem::HitTest(Vec2 pixel) const {
  HitResult best;
  auto visit = [&](auto& self, SceneObject& o, Canvas& canvas, Vec2 point) -> void {
    if (!o.activeInHierarchy()) return;
    Element* e = o.GetComponent<Element>();
    if (e) {
      const Image* img = o.GetComponent<Image>();
      if (img && img->enabled() && img->takesPointer && e->Contains(point) && Blocks(o)) best = {e, &canvas, point};
      // Content scrolled out of a clipping list is not drawn, so it must not be hit either.
      if (const auto* s = o.GetComponent<ScrollList>(); s && s->enabled() && s->clip && !e->Contains(point)) return;
    }
    for (Transform* t : o.transform().children()) self(self, t->object(), canvas, point);
  };
  // World canvases lie under the screen's.
  for (CanvasMode mode : {CanvasMode::World, CanvasMode::Screen})
    for (Canvas* c : Canvases(mode)) {
      Vec2 point;
      if (ToCanvas(*c, pixel, point)) visit(visit, c->object(), *c, point);
    }
  return best;
}

Element* UiSystem::Hit(Vec2 pixel) const { return HitTest(pixel).element; }
bool UiSystem::IsOverUi(Vec2 pixel) const {
  if (const auto* gui = world_.GetService<ImmediateGui>(); gui && gui->IsOverButton(pixel)) return true;
  // The right and bottom edges are left out, so a point on the border between two adjoining
  // buttons belongs to one of them only.
  for (const ImmediateItem& item : lastImmediate_)
    if (item.button && pixel.x >= item.rect.x && pixel.y >= item.rect.y && pixel.x < item.rect.x + item.rect.width &&
        pixel.y < item.rect.y + item.rect.height)
      return true;
  return HitTest(pixel).element != nullptr;
}

bool UiSystem::IsPointerCaptured(int id) const {
  auto it = pointers_.find(id);
  // overUi is fixed by the press, so a finger that went down on the interface stays captured after
  // sliding off it, and one that went down elsewhere does not become captured by moving over it.
  return it != pointers_.end() && it->second.overUi;
}

// --- routing ------------------------------------------------------------------------------

PointerData UiSystem::Data(Pointer& p, int id, Vec2 scroll) const {
  PointerData d;
  d.id = id;
  d.position = p.position;
  d.pressPosition = p.pressPosition;
  d.scroll = scroll;
  // Measured in the canvas where the press began, even when the pointer is now over another. At
  // scale 2 a move of 10 pixels gives a delta of 5. If there is no such canvas or the conversion
  // fails, the delta is 0.
  Vec2 point = p.canvasPoint;
  if (p.canvas) ToCanvas(*p.canvas, p.position, point);
  d.delta = point - p.canvasPoint;
  d.canvasPosition = point;
  return d;
}

void UiSystem::Route(const PointerInput& event) {
  Pointer& p = pointers_[event.id];
  p.position = event.position;
  const HitResult hit = HitTest(event.position);
  const std::vector<Component*> chain = Chain(hit.element);
  // Before a press there is no canvas to measure in, so the point is taken from the hit, and hover
  // events get the right position with no delta.
  if (!p.canvas && hit.canvas) p.canvasPoint = hit.canvasPoint;
  const bool leaving = event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
  Hover(p, event.id, chain, leaving);
  switch (event.phase) {
    case PointerPhase::Down: Press(p, event.id, hit, chain); break;
    case PointerPhase::Move: Drag(p, event.id); break;
    case PointerPhase::Up:
    // Release erases the entry p refers to, so this must return without reaching the lines below.
    case PointerPhase::Cancel: return Release(p, event.id, chain, event.phase == PointerPhase::Up);
    case PointerPhase::Scroll:
      if (Component* s = Nearest(chain, [](PointerHandler& h) { return h.WantsScroll(); }); Usable(s))
        Deliver(s, &PointerHandler::OnScroll, Data(p, event.id, event.scroll));
      break;
  }
  Vec2 point;
  // Updated only after the handlers have run: until then canvasPoint is the previous event's
  // point, from which Data takes the delta.
  if (p.canvas && ToCanvas(*p.canvas, event.position, point)) p.canvasPoint = point;
  else if (hit.canvas) p.canvasPoint = hit.canvasPoint;
}

// Enter and exit: every handler on the path that the pointer left or reached. A pointer that
// is leaving reaches nothing new.
void UiSystem::Hover(Pointer& p, int id, const std::vector<Component*>& chain, bool leaving) {
  const PointerData here = Data(p, id);
  // Exits go out before enters, so a handler being left hears of it before the next one is
  // reached.
  for (auto& old : p.hovered)
    if (old && std::find(chain.begin(), chain.end(), old.get()) == chain.end())
      Deliver(old.get(), &PointerHandler::OnPointerExit, here);
  std::vector<Ref<Component>> now;
  for (Component* c : chain) {
    const bool was = std::any_of(p.hovered.begin(), p.hovered.end(), [c](auto& r) { return r.get() == c; });
    if (!was && !leaving) Deliver(c, &PointerHandler::OnPointerEnter, here);
    // When leaving, handlers that were already hovered stay in the list, so that Release can send
    // them their exit.
    if (was || !leaving) now.emplace_back(c);
  }
  p.hovered = std::move(now);
}

// The press goes to the nearest handler that takes presses, a later drag to the nearest that
// takes drags; a press anywhere but the focused field takes the keyboard away from it.
void UiSystem::Press(Pointer& p, int id, const HitResult& hit, const std::vector<Component*>& chain) {
  p.pressPosition = p.position;
  p.overUi = hit.element != nullptr;
  p.canvas = hit.canvas;
  p.canvasPoint = hit.canvasPoint;
  p.dragging = false;
  Component* press = Nearest(chain, [](PointerHandler& h) { return h.WantsPress(); });
  Component* drag = Nearest(chain, [](PointerHandler& h) { return h.WantsDrag(); });
  // A claiming handler that is not interactable still takes the press, and nobody gets it:
  // pressing a greyed button does not fall through to a handler above it.
  p.press = Usable(press) ? press : nullptr;
  p.drag = Usable(drag) ? drag : nullptr;
  if (p.press) Deliver(p.press.get(), &PointerHandler::OnPointerDown, Data(p, id));
  // A finger put on a coasting list holds it.
  if (auto* list = dynamic_cast<ScrollList*>(p.drag.get())) list->Stop();
  // Checked after OnPointerDown, so a field that takes the focus there is the pressed one and
  // keeps it.
  if (focus_ && (!p.press || p.press.get() != focus_.get())) SetFocus(nullptr, focus_.get());
}

void UiSystem::Drag(Pointer& p, int id) {
  if (!p.press && !p.drag) return;
  const PointerData d = Data(p, id);
  // The distance is in window pixels from the press. With a threshold of 10 and moves of 4, 4 and
  // 4, the third begins the drag; the same event also sends OnDrag, whose delta covers only the
  // last 4.
  if (!p.dragging && p.drag && glm::length(p.position - p.pressPosition) >= dragThreshold) {
    p.dragging = true;
    Deliver(p.drag.get(), &PointerHandler::OnBeginDrag, d);
    // A drag taken by another handler (a list under a button) ends the button's press.
    if (p.press && p.press.get() != p.drag.get()) {
      Deliver(p.press.get(), &PointerHandler::OnPointerUp, d, false);
      // With the press forgotten, the later release sends neither a second OnPointerUp nor a
      // click.
      p.press = nullptr;
    }
  }
  if (p.dragging && p.drag) Deliver(p.drag.get(), &PointerHandler::OnDrag, d);
}

// A release over the pressed handler clicks it, unless the press became its own drag; the
// pointer then leaves everything it was over and is forgotten.
void UiSystem::Release(Pointer& p, int id, const std::vector<Component*>& chain, bool released) {
  const PointerData d = Data(p, id);
  if (Component* press = p.press.get()) {
    Deliver(press, &PointerHandler::OnPointerUp, d, released);
    const bool over = std::find(chain.begin(), chain.end(), press) != chain.end();
    // Usable is asked again because OnPointerUp may have disabled the handler. One that owns both
    // press and drag still holds its press here, so the dragging test is what denies it the click.
    if (released && over && !p.dragging && Usable(press)) Deliver(press, &PointerHandler::OnPointerClick, d);
  }
  if (p.dragging && p.drag) Deliver(p.drag.get(), &PointerHandler::OnEndDrag, d);
  for (auto& h : p.hovered)
    if (h) Deliver(h.get(), &PointerHandler::OnPointerExit, d);
  // Comes last, since p is a reference into this map.
  pointers_.erase(id);
}

// A held widget that was hidden, disabled or destroyed is let go, without a click.
void UiSystem::ReleaseLost() {
  for (auto& [id, p] : pointers_) {
    const PointerData d = Data(p, id);
    if (p.press && !Usable(p.press.get())) {
      // A disabled handler still hears that its press ended; a destroyed one is only dropped.
      if (p.press->IsAlive()) Deliver(p.press.get(), &PointerHandler::OnPointerUp, d, false);
      p.press = nullptr;
    }
    if (p.drag && !Usable(p.drag.get())) {
      if (p.dragging && p.drag->IsAlive()) Deliver(p.drag.get(), &PointerHandler::OnEndDrag, d);
      p.drag = nullptr;
      p.dragging = false;
    }
    // Hidden handlers leave the hover list without an exit event, and are entered afresh if they
    // come back under the pointer.
    std::erase_if(p.hovered, [](const Ref<Component>& h) { return !h || !h->isActiveAndEnabled(); });
  }
}

// --- immediate mode -------------------------------------------------------------------------

void UiSystem::ImmediateLabel(const graphics::UiRect& pixels, std::string_view text, float pixelSize, Color color) {
  // The text is copied because it is drawn after this call, when the caller's view may be gone.
  immediate_.push_back({pixels, std::string(text), pixelSize, color, false, {}});
}

bool UiSystem::ImmediateButton(std::string_view id, const graphics::UiRect& pixels, std::string_view text,
                               float pixelSize) {
  // Records the button for drawing and for the next frame's hit test, while the answer comes from
  // clicks already routed in this frame. Clicks are matched by id, so buttons on screen together
  // need different ids.
  immediate_.push_back({pixels, std::string(text), pixelSize, {}, true, std::string(id)});
  return std::find(immediateClicks_.begin(), immediateClicks_.end(), id) != immediateClicks_.end();
}

// Immediate buttons lie over every canvas, so they see the pointer first.
bool UiSystem::RouteImmediate(const PointerInput& event) {
  const ImmediateItem* over = nullptr;
  // There is no early exit, so of overlapping buttons the last one wins, which is the one drawn on
  // top.
  for (const ImmediateItem& item : lastImmediate_)
    if (item.button && event.position.x >= item.rect.x && event.position.y >= item.rect.y &&
        event.position.x < item.rect.x + item.rect.width && event.position.y < item.rect.y + item.rect.height)
      over = &item;
  // A press on an overlay button is the overlay's (it hears it through the input), and so is
  // everything that pointer does until it lets go.
  const auto* gui = world_.GetService<ImmediateGui>();
  if (event.phase == PointerPhase::Down && gui && gui->IsOverButton(event.position)) {
    guiPointers_.push_back(event.id);
    return true;
  }
  if (std::find(guiPointers_.begin(), guiPointers_.end(), event.id) != guiPointers_.end()) {
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) std::erase(guiPointers_, event.id);
    return true;
  }
  auto held = immediatePress_.find(event.id);
  if (event.phase == PointerPhase::Down && over) {
    immediatePress_[event.id] = over->id;
    return true;
  }
  // Pointers that hold no immediate button go on to the canvases. One that does is kept from them
  // until it lets go, wherever it moves.
  if (held == immediatePress_.end()) return false;
  // Compares ids, not items, as the items have been rebuilt since the press. Letting go elsewhere
  // ends the press without a click.
  if (event.phase == PointerPhase::Up && over && over->id == held->second) immediateClicks_.push_back(held->second);
  if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) immediatePress_.erase(held);
  return true;
}

// --- keyboard -----------------------------------------------------------------------------

void UiSystem::SetFocus(InputField* field, InputField* from) {
  if (!field) {
    // Given `from`, the focus is cleared only if that field still has it, so a field letting go
    // late cannot take it from its successor.
    if (!from || focus_.get() == from) {
      InputField* was = focus_.get();
      focus_ = nullptr;
      if (was && was->focused()) was->SetFocused(false);
    }
    return;
  }
  if (focus_.get() == field) return;
  InputField* was = focus_.get();
  // focus_ changes before the old field is told, so a call back into here to drop the old field's
  // focus finds it already gone. The second assignment makes `field` win even if that callback
  // moved the focus.
  focus_ = field;
  if (was && was->focused()) was->SetFocused(false);
  focus_ = field;
}

void UiSystem::TypeText(std::string_view utf8) {
  InputField* f = focus_.get();
  // Text is dropped when no field has the focus or the field is not interactable; the focus itself
  // stays.
  if (!f || !f->IsInteractable()) return;
  try {
    f->Type(utf8);
  } catch (const std::exception& e) {
    log::Error("{}: {}", DescribeComponent(f), e.what());
  }
}

void UiSystem::PressKey(TextKey key) {
  InputField* f = focus_.get();
  // The same rule as for text, so a disabled field cannot be edited with keys either.
  if (!f || !f->IsInteractable()) return;
  try {
    f->Press(key);
  } catch (const std::exception& e) {
    log::Error("{}: {}", DescribeComponent(f), e.what());
  }
}

}  // namespace engine::ui
