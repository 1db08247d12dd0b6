/*
 * Feeds each window event to the game's input and the interface, and hands the frame loop the
 * callbacks that draw the interface. Hear is the way in: it queues key, button and finger changes
 * on Input, then submits pointer events to the UiSystem, while a focused text field takes key
 * presses for itself. Options is the way out: its lambdas, like the photo hook set by the
 * constructor, hold this session's address, so the session must outlive the loop that runs them.
 * The screen size is kept in three places, which SetScreenSize alone writes here.
 */
#include "apps/types/play_session.h"

#include <optional>
#include <utility>

#include "engine/graphics/camera_shot.h"
#include "engine/graphics/display_settings.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"
#include "kits/touch/controls.h"

namespace apps {
namespace {

// The world owns the system once it is added, so the session keeps only a reference, and a second
// session on the same world gets the same interface.
engine::ui::UiSystem& UiOf(engine::World& world) {
  if (auto* ui = world.GetService<engine::ui::UiSystem>()) return *ui;
  return world.AddService(std::make_unique<engine::ui::UiSystem>(world));
}

// The numbers cross over: window button 3 is Mouse1 and button 2 is Mouse2. Buttons past 3 give
// None.
engine::KeyCode MouseKey(int button) {
  switch (button) {
    case 1: return engine::KeyCode::Mouse0;
    case 3: return engine::KeyCode::Mouse1;
    case 2: return engine::KeyCode::Mouse2;
    default: return engine::KeyCode::None;
  }
}

}  // namespace

engine::KeyCode KeyFromWindowName(std::string_view name) {
  static const std::pair<std::string_view, engine::KeyCode> named[] = {
      {"Left Shift", engine::KeyCode::LeftShift},
      {"Right Shift", engine::KeyCode::RightShift},
      {"Left Ctrl", engine::KeyCode::LeftControl},
      {"Right Ctrl", engine::KeyCode::RightControl},
      {"Left Alt", engine::KeyCode::LeftAlt},
      {"Right Alt", engine::KeyCode::RightAlt},
      {"Up", engine::KeyCode::UpArrow},
      {"Down", engine::KeyCode::DownArrow},
      {"Left", engine::KeyCode::LeftArrow},
      {"Right", engine::KeyCode::RightArrow},
  };
  for (auto& [text, key] : named)
    if (text == name) return key;
  // Counts up from Alpha0, so "7" gives Alpha0 + 7; this needs the ten digit keys to stand in a
  // row in KeyCode.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (name[0] - '0'));
  return engine::KeyFromName(name);  // letters, Space, Return, Escape, Tab, Backspace
}

namespace {
// The keys that edit a focused text field, by their window names.
std::optional<engine::ui::TextKey> TextKeyFromWindowName(std::string_view name) {
  using engine::ui::TextKey;
  static const std::pair<std::string_view, TextKey> named[] = {
      {"Backspace", TextKey::Backspace}, {"Delete", TextKey::Delete},      {"Left", TextKey::Left},
      {"Right", TextKey::Right},         {"Home", TextKey::Home},          {"End", TextKey::End},
      {"Return", TextKey::Enter},        {"Keypad Enter", TextKey::Enter},
  };
  for (auto& [text, key] : named)
    if (text == name) return key;
  // Hear drops such a key while a field has the focus: for a typed "w" the key press ends here,
  // and the letter comes with the Text event.
  return std::nullopt;
}
}  // namespace

PlaySession::PlaySession(engine::World& world, int windowWidth, int windowHeight) : world_(world), ui_(UiOf(world)) {
  engine::Input::Of(world);
  SetScreenSize({static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
  // A photo shows the world canvases (signs, bubbles) as they stand when it is taken.
  engine::graphics::CameraShots::Of(world).canvases = [this] {
    // A list of its own, so that a photo leaves worldDraws_ alone while the frame loop may still
    // hold a span over it.
    std::vector<engine::graphics::WorldUiDraw> out;
    for (engine::ui::WorldCanvasDraw& d : ui_.DrawWorld())
      out.push_back(std::move(static_cast<engine::graphics::WorldUiDraw&>(d)));
    return out;
  };
}

// The hook captured this session, so a photo taken after its end would call into a dead object.
PlaySession::~PlaySession() { engine::graphics::CameraShots::Of(world_).canvases = nullptr; }

void PlaySession::Hear(const engine::host::HostEvent& e) {
  using engine::host::EventKind;
  engine::Input& input = engine::Input::Of(world_);
  const engine::Vec2 at{e.x, e.y};
  const int pointer = static_cast<int>(e.pointer);
  switch (e.kind) {
    case EventKind::Quit: break;
    case EventKind::FocusGained: break;
    case EventKind::FocusLost: input.Queue({.kind = engine::InputEventKind::FocusLost}); break;
    // For this event x and y carry the new size, not a place.
    case EventKind::Resized: SetScreenSize(at); break;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      // A focused text field has the keyboard: its editing keys go to it, repeats too, and no
      // key goes down in the game meanwhile, so that typing a name does not walk the player.
      // Keys still come up in the game, so that none held before stays held.
      if (ui_.focused() && e.kind == EventKind::KeyDown) {
        if (auto key = TextKeyFromWindowName(e.key)) ui_.PressKey(*key);
        break;
      }
      // A held key goes down once in the game; repeats matter only to a text field, handled above.
      if (e.repeat) break;
      if (engine::KeyCode key = KeyFromWindowName(e.key); key != engine::KeyCode::None)
        input.Queue(
            {.kind = e.kind == EventKind::KeyDown ? engine::InputEventKind::KeyDown : engine::InputEventKind::KeyUp,
             .key = key});
      break;
    case EventKind::PointerDown:
    case EventKind::PointerUp: {
      const bool down = e.kind == EventKind::PointerDown;
      // Pointer 0 is the mouse, which acts as keys; any other id is a finger and brings its own
      // position.
      if (pointer == 0) {
        input.Queue({.kind = down ? engine::InputEventKind::KeyDown : engine::InputEventKind::KeyUp,
                     .key = MouseKey(e.button)});
        // Leaves the whole switch, so other buttons reach the game but not the interface.
        if (e.button != 1) break;  // the interface takes the left button only
      } else {
        input.Queue({.kind = down ? engine::InputEventKind::FingerDown : engine::InputEventKind::FingerUp,
                     .finger = pointer,
                     .position = at});
      }
      const engine::ui::PointerInput p{
          .id = pointer, .position = at, .phase = down ? engine::ui::PointerPhase::Down : engine::ui::PointerPhase::Up};
      ui_.Submit({&p, 1});
      break;
    }
    case EventKind::PointerMove: {
      // Only the mouse sends a delta, which still tells of movement when its position does not
      // change.
      if (pointer == 0) input.Queue({.kind = engine::InputEventKind::MouseMove, .position = at, .delta = {e.dx, e.dy}});
      else input.Queue({.kind = engine::InputEventKind::FingerMove, .finger = pointer, .position = at});
      const engine::ui::PointerInput p{.id = pointer, .position = at, .phase = engine::ui::PointerPhase::Move};
      ui_.Submit({&p, 1});
      break;
    }
    case EventKind::Text:
      if (ui_.focused()) ui_.TypeText(e.text);
      break;
    case EventKind::Wheel: {
      input.Queue({.kind = engine::InputEventKind::MouseWheel, .delta = {e.x, e.y}});
      // A wheel event's x and y are scroll amounts, so the position has to come from the input:
      // using them as a place would put one notch up at (0, 1).
      const engine::ui::PointerInput p{
          .id = 0, .position = input.mousePosition(), .phase = engine::ui::PointerPhase::Scroll, .scroll = {e.x, e.y}};
      ui_.Submit({&p, 1});
      break;
    }
  }
}

// All three must agree, or touches, layout and picture would work from different sizes; change the
// size only through here.
void PlaySession::SetScreenSize(engine::Vec2 pixels) {
  ui_.SetScreenSize(pixels);
  touch::Controls::Of(world_).screenSize = pixels;
  engine::graphics::DisplaySettings::Of(world_).screenSize = pixels;
}

engine::host::LoopOptions PlaySession::Options(double targetFps) {
  engine::host::LoopOptions options;
  options.targetFps = targetFps;
  options.onEvent = [this](const engine::host::HostEvent& e) { Hear(e); };
  options.cursorLocked = [this] { return engine::Input::Of(world_).cursorLocked; };
  // The list is a member so that the returned pointer stays good after the call; the next call
  // clears and refills it.
  options.interface = [this]() -> const engine::graphics::UiDrawList* {
    drawList_.Clear();
    ui_.Draw(drawList_);
    return &drawList_;
  };
  // The span points into worldDraws_ and holds until the next call. The cast moves just the
  // WorldUiDraw part out of each canvas draw.
  options.worldInterface = [this]() -> std::span<const engine::graphics::WorldUiDraw> {
    worldDraws_.clear();
    for (engine::ui::WorldCanvasDraw& d : ui_.DrawWorld())
      worldDraws_.push_back(std::move(static_cast<engine::graphics::WorldUiDraw&>(d)));
    return worldDraws_;
  };
  return options;
}

}  // namespace apps
