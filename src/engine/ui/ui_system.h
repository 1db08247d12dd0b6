#pragma once
// The interface of one world: lays out every canvas, routes the frame's pointer events to the
// widgets, and builds what drawing needs. Add it to the world as a service; input hands it
// the pointer events with Submit, and it takes them at the start of the frame. Tests may call
// Update directly.

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/ui_draw.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/pointer.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class InputField;
enum class TextKey;

// A world canvas drawn by a camera: its draw list is in its own pixels (origin top left,
// y down), and `pixelsToWorld` takes a point (x, y, 0, 1) of them into world space.
struct WorldCanvasDraw : graphics::WorldUiDraw {
  Ref<Canvas> canvas;
};

class UiSystem : public WorldService {
 public:
  explicit UiSystem(World& world) : world_(world) {}

  // Window size in pixels; screen canvases scale to it.
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
  Vec2 screenSize() const { return screen_; }
  // The camera that shows world canvases: its view-projection in GL clip space (z -1 to 1),
  // for hitting them with the pointer.
  void SetCamera(const Mat4& viewProjection) { camera_ = viewProjection; }

  // Events for the next frame's start, in order.
  void Submit(std::span<const PointerInput> events) { queued_.insert(queued_.end(), events.begin(), events.end()); }
  // Lays out, then routes events in order, then lets go of presses whose widget went away.
  void Update(std::span<const PointerInput> events);
  void Layout();
  void FrameStart(World&) override;
  void ObjectDestroyed(World&, SceneObject& object) override { parts_.Forget(object); }

  // Screen canvases, in drawing order, in window pixels, and over them the world's
  // ImmediateGui pass when it has one.
  void Draw(graphics::UiDrawList& out);
  // Every active world canvas, each with its own list.
  std::vector<WorldCanvasDraw> DrawWorld();

  // Whether a window point is over an element that takes the pointer; the game asks this
  // before it turns the camera.
  bool IsOverUi(Vec2 pixel) const;
  // Whether this pointer went down over the interface and is still held.
  bool IsPointerCaptured(int id) const;
  // The topmost element taking the pointer at a window point, or nullptr.
  Element* Hit(Vec2 pixel) const;

  // The keyboard goes to the focused field.
  void TypeText(std::string_view utf8);
  void PressKey(TextKey key);
  InputField* focused() const { return focus_.get(); }
  // Focuses `field`, or with nullptr clears the focus when `from` holds it.
  void SetFocus(InputField* field, InputField* from = nullptr);

  // Immediate mode, for tools and debugging overlays: called each frame (from OnUpdate, say),
  // drawn over every canvas in window pixels, forgotten at the next Update. A button reports a click
  // when a pointer went down and up inside the rectangle it had in the frame before.
  void ImmediateLabel(const graphics::UiRect& pixels, std::string_view text, float pixelSize = 32, Color color = {});
  bool ImmediateButton(std::string_view id, const graphics::UiRect& pixels, std::string_view text,
                       float pixelSize = 32);

  float dragThreshold = 10;  // window pixels a press moves before it becomes a drag
  text::GlyphAtlas& atlas() { return atlas_; }

 private:
  struct HitResult {
    Element* element = nullptr;
    Canvas* canvas = nullptr;
    Vec2 canvasPoint{0};
  };
  struct Pointer {
    Vec2 position{0}, pressPosition{0}, canvasPoint{0};
    std::vector<Ref<Component>> hovered;
    Ref<Component> press, drag;
    Ref<Canvas> canvas;  // of the press, for converting while it is held
    bool dragging = false;
    bool overUi = false;
  };

  std::vector<Canvas*> Canvases(CanvasMode mode) const;
  void LayoutCanvas(Canvas& canvas);
  void Place(Element& element);
  HitResult HitTest(Vec2 pixel) const;
  bool ToCanvas(const Canvas& canvas, Vec2 pixel, Vec2& out) const;
  Mat4 PixelsToWorld(const Canvas& canvas) const;
  void Route(const PointerInput& event);
  void Hover(Pointer& p, int id, const std::vector<Component*>& chain, bool leaving);
  void Press(Pointer& p, int id, const HitResult& hit, const std::vector<Component*>& chain);
  void Drag(Pointer& p, int id);
  void Release(Pointer& p, int id, const std::vector<Component*>& chain, bool released);
  void ReleaseLost();
  PointerData Data(Pointer& p, int id, Vec2 scroll = {}) const;
  void DrawTree(SceneObject& object, float alpha, float scale, class DrawBuilder& builder);

  struct ImmediateItem {
    graphics::UiRect rect;
    std::string text;
    float pixelSize = 32;
    Color color;
    bool button = false;
    std::string id;
  };
  bool RouteImmediate(const PointerInput& event);
  void DrawImmediate(class DrawBuilder& builder);
  void DrawSprite(const Sprite& sprite, const graphics::UiRect& px, Color tint, class DrawBuilder& builder);

  World& world_;
  std::vector<ImmediateItem> immediate_;       // declared this frame
  std::vector<ImmediateItem> lastImmediate_;   // declared last frame: what pointers hit
  std::map<int, std::string> immediatePress_;  // pointer id to the button it went down on
  std::vector<std::string> immediateClicks_;   // clicked in this frame's events
  std::vector<int> guiPointers_;               // pressed on an ImmediateGui button, still down
  Vec2 screen_{1920, 1080};
  std::optional<Mat4> camera_;
  std::vector<PointerInput> queued_;
  std::map<int, Pointer> pointers_;
  Ref<InputField> focus_;
  text::GlyphAtlas atlas_;
  layout::PartsCache parts_;  // what the layout reads on each object
};

}  // namespace engine::ui
