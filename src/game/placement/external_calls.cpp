/*
 * Turns presses in an immediate-mode button column into calls on the placer and the item selector.
 * Captions words the buttons from four flags, OnImmediateGui draws them and runs the handler of
 * the pressed row, and the enable and mode handlers flip a flag along with their call. OnStart
 * tests op and os before connecting to them, but the handlers use them directly, so both must be
 * assigned before a button is pressed.
 */
#include "game/placement/external_calls.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/placement/object_placer.h"
#include "game/placement/object_selector.h"

void ExternalCalls::Describe(engine::TypeBuilder<ExternalCalls>& type) {
  type.Operation("ToggleOP", &ExternalCalls::ToggleOP)
      .Operation("ToggleOS", &ExternalCalls::ToggleOS)
      .Operation("ToggleEnableOP", &ExternalCalls::ToggleEnableOP)
      .Operation("ToggleEnableOS", &ExternalCalls::ToggleEnableOS)
      .Operation("SwapPlaceMode", &ExternalCalls::SwapPlaceMode)
      .Operation("SwapRotationMode", &ExternalCalls::SwapRotationMode);
}

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void ExternalCalls::OnStart() {
  if (op) {
    logging_.push_back(op->OnGhostObjectCreation.code.Connect([] { engine::log::Info("Created ghost"); }));
    logging_.push_back(op->OnGhostObjectDestroy.code.Connect([] { engine::log::Info("Deleted ghost"); }));
    logging_.push_back(op->OnGhostObjectPlace.code.Connect([] { engine::log::Info("Placed Item"); }));
  }
  if (os) {
    logging_.push_back(os->OnItemSelect.code.Connect([](int index) { engine::log::Info("Selected: {}", index); }));
    logging_.push_back(os->OnMenuToggle.code.Connect(
        [](bool open) { engine::log::Info("Selection menu is active: {}", TrueFalse(open)); }));
    logging_.push_back(os->OnMenuCollapse.code.Connect(
        [](bool collapsed) { engine::log::Info("Selection menu is collapsed: {}", TrueFalse(collapsed)); }));
  }
}

void ExternalCalls::OnUpdate() {
  // Read here rather than in the GUI pass, which returns early while hidden, so the same key
  // brings the overlay back.
  if (engine::Input::Of(world()).GetKeyDown(engine::KeyCode::H)) hide = !hide;
}

void ExternalCalls::OnImmediateGui() {
  if (hide) return;
  engine::ui::ImmediateGui& gui = engine::ui::ImmediateGui::Of(world());
  const float w = static_cast<float>(btnHor), h = static_cast<float>(btnVert);
  const float x = static_cast<float>(gui.screenWidth()) - w;
  // Captions as they read before any press of this pass.
  const std::array<std::string, 6> captions = Captions();
  // The row number indexes both this table and the captions, so the two must keep the same order
  // and length.
  void (ExternalCalls::*const press[6])() = {&ExternalCalls::ToggleOP,       &ExternalCalls::ToggleOS,
                                             &ExternalCalls::ToggleEnableOP, &ExternalCalls::ToggleEnableOS,
                                             &ExternalCalls::SwapPlaceMode,  &ExternalCalls::SwapRotationMode};
  for (int row = 0; row < 6; ++row)
    if (gui.Button({x, h * static_cast<float>(row), w, h}, captions[static_cast<std::size_t>(row)], style)) {
      // Taken from the table before the call. Written as (this->*press[row])(), GCC 12 with
      // bounds checking saves the checked index only on the branch for virtual functions;
      // these are not virtual, so the call read an index slot never written.
      void (ExternalCalls::*const action)() = press[row];
      (this->*action)();
    }
  gui.Label({x, static_cast<float>(gui.screenHeight()) - 3 * h, w, 3 * h}, kKeysText, style);
}

// Keeps no flag here: the placer flips its own canPlace, so this caption stays the same.
void ExternalCalls::ToggleOP() { op->Toggle(); }

void ExternalCalls::ToggleOS() { os->Toggle(); }

void ExternalCalls::ToggleEnableOP() {
  opStatus = !opStatus;
  // Either value also switches placing off, so after enabling, the placer still needs a Toggle
  // before placing is on.
  op->Enable(opStatus);
}

void ExternalCalls::ToggleEnableOS() {
  osStatus = !osStatus;
  // The placer's caption follows along: with opStatus and osStatus both false, one press turns
  // both true.
  opStatus = osStatus;
  os->Enable(osStatus);
}

void ExternalCalls::SwapPlaceMode() {
  placeForward = !placeForward;
  op->SetPlaceMode(placeForward ? BuildSystem::ObjectPlacer::PlaceMode::screenCenter
                                : BuildSystem::ObjectPlacer::PlaceMode::mousePos);
}

void ExternalCalls::SwapRotationMode() {
  // The mode that the caption named before the press.
  const bool wasSnap = snapRotation;
  // At start the flag is true and the caption offers "Snap Rot"; the first press sends snap and
  // clears the flag, and the second sends facePlacer. SwapPlaceMode instead sends the mode that
  // matches its flag after the flip.
  snapRotation = !snapRotation;
  op->SetRotaionMode(wasSnap ? BuildSystem::ObjectPlacer::RotationMode::snap
                             : BuildSystem::ObjectPlacer::RotationMode::facePlacer);
}

// A caption names what the next press will do, so a true opStatus reads "Disable".
std::array<std::string, 6> ExternalCalls::Captions() const {
  return {"Toggle Obj Placer",
          "Toggle Obj Selector",
          std::string(opStatus ? "Disable" : "Enable") + " Obj Placer",
          std::string(osStatus ? "Disable" : "Enable") + " Obj Selector",
          std::string("To ") + (placeForward ? "TPS mode" : "FPS mode"),
          std::string("To ") + (snapRotation ? "Snap Rot" : "Face me Rot")};
}
