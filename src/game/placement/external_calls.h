#pragma once
// The placement kit's test overlay: six buttons down the right edge of the screen switch the
// placer and the item menu on and off and change their modes, a label lists the keys, and H
// hides and shows it all. Every placer and menu callback is written to the log.
//
// Its four flags only mirror what it asked for, so they can disagree with the placer and the
// menu when something else changes those.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/immediate_gui.h"
#include "game/placement/object_placer.h"
#include "game/placement/object_selector.h"

class ExternalCalls : public engine::Component {
 public:
  bool hide = false;
  engine::Ref<BuildSystem::ObjectPlacer> op;
  engine::Ref<BuildSystem::ObjectSelector> os;
  engine::ui::GuiStyle style;  // every button and the label
  int btnHor = 200;            // button width, pixels
  int btnVert = 50;            // button height, pixels
  bool opStatus = true;
  bool osStatus = true;
  bool placeForward = false;  // the placer aims at the screen centre
  bool snapRotation = true;   // picks the rotation button's caption and mode
  KORVANI_TYPE(ExternalCalls, engine::Component, hide, op, os, style, btnHor, btnVert, opStatus, osStatus, placeForward,
               snapRotation)
  static void Describe(engine::TypeBuilder<ExternalCalls>& type);

  static constexpr const char* kKeysText =
      "Open Build Menu: E\nCollapse Menu: Q\nPlace: Mouse 0\nRotare: Mouse 1\nHide Buttons: H";

  void ToggleOP();
  void ToggleOS();
  void ToggleEnableOP();
  void ToggleEnableOS();
  void SwapPlaceMode();
  void SwapRotationMode();

  // The six buttons' captions, top to bottom, as they read now.
  std::array<std::string, 6> Captions() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnImmediateGui() override;

 private:
  std::vector<engine::Connection> logging_;
};
