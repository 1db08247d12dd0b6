#pragma once
// Pointer events of any element as content events, for what is neither button nor list: a
// joystick pad, a drag area, a tap on a picture. Code that wants the details (position, id,
// delta) listens to `pointer`, which sees every event with its kind.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

class PointerEvents : public Component, public PointerHandler {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onClick;
  Event<> onBeginDrag;
  Event<> onEndDrag;
  bool takesDrag = true;  // false leaves drags to a handler above it, such as a list
  KORVANI_TYPE(PointerEvents, Component, onPointerDown, onPointerUp, onClick, onBeginDrag, onEndDrag, takesDrag)

  Signal<PointerEventKind, const PointerData&> pointer;

  bool WantsPress() const override { return true; }
  bool WantsDrag() const override { return takesDrag; }
  bool WantsScroll() const override { return pointer.ListenerCount() > 0; }
  void OnPointerEnter(const PointerData& p) override { pointer.Emit(PointerEventKind::Enter, p); }
  void OnPointerExit(const PointerData& p) override { pointer.Emit(PointerEventKind::Exit, p); }
  void OnPointerDown(const PointerData& p) override {
    pointer.Emit(PointerEventKind::Down, p);
    onPointerDown.Invoke();
  }
  void OnPointerUp(const PointerData& p, bool) override {
    pointer.Emit(PointerEventKind::Up, p);
    onPointerUp.Invoke();
  }
  void OnPointerClick(const PointerData& p) override {
    pointer.Emit(PointerEventKind::Click, p);
    onClick.Invoke();
  }
  void OnBeginDrag(const PointerData& p) override {
    pointer.Emit(PointerEventKind::BeginDrag, p);
    onBeginDrag.Invoke();
  }
  void OnDrag(const PointerData& p) override { pointer.Emit(PointerEventKind::Drag, p); }
  void OnEndDrag(const PointerData& p) override {
    pointer.Emit(PointerEventKind::EndDrag, p);
    onEndDrag.Invoke();
  }
  void OnScroll(const PointerData& p) override { pointer.Emit(PointerEventKind::Scroll, p); }
};

}  // namespace engine::ui
