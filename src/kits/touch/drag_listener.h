#pragma once
// Several drags at once on one screen area: each update the listener offers the mouse and
// touch pointers to its registered handlers, the highest priority first, and the one that
// takes input owns the drag until it declines. Touch pads register with it; a touch-input
// axis feeds the axis of its name while it is tracked.

#include <string>
#include <vector>

#include "kits/touch/pointer_area.h"

namespace touch {

class DragListener;

// A handler of a drag listener, with its priority (the higher goes first).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual int DragPriority() const = 0;
  // Whether it took input this update. owner is the handler that owns the drag, or nullptr.
  virtual bool OnDragUpdate(const std::vector<Pointer>& mouse, const std::vector<Pointer>& fingers,
                            const DragHandler* owner) = 0;
};

class DragListener : public PointerArea {
  KORVANI_TYPE(DragListener, PointerArea)

 public:
  void Register(DragHandler& h);
  void Unregister(DragHandler& h);
  const DragHandler* owner() const { return owner_; }

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  std::vector<DragHandler*> handlers_;
  DragHandler* owner_ = nullptr;
};

// A named axis value that a control sets; it counts towards Controls::Axis while tracked.
// Its owner stops tracking when disabled, before the world goes.
class TouchAxis : public AxisSource {
 public:
  explicit TouchAxis(std::string axisName = {}) : name(std::move(axisName)) {}
  std::string name;
  float value = 0;
  void StartTracking(engine::World& world);
  void StopTracking();
  bool tracked() const { return controls_ != nullptr; }
  bool AxisValue(std::string_view axis, float& out) const override;

 private:
  Controls* controls_ = nullptr;
};

}  // namespace touch

// Content names a touch axis by its axis name: `xAxis: Touch X`.
template <>
struct engine::FieldCodec<touch::TouchAxis> {
  static void Load(touch::TouchAxis& value, const DataNode& node, LoadContext& ctx) {
    if (!node.IsScalar()) return ctx.Error(node, "expected an axis name");
    value.name = node.scalar();
  }
  static void Copy(const touch::TouchAxis& from, touch::TouchAxis& to, CopyContext&) { to.name = from.name; }
  static std::string Text(const touch::TouchAxis& value) { return value.name; }
  static std::string KindText() { return "an axis name"; }
};
