#pragma once
// The scene's hook into the game's save and load pass: the data manager starts onSaved or
// onLoad on every DataEvents of the scene, inactive ones too, and does not wait for the lists.

#include "engine/scene/component.h"
#include "kits/scripting/actions.h"

namespace Korvani {

class DataEvents : public engine::Component {
 public:
  KORVANI_TYPE(DataEvents, engine::Component, onSaved, onLoad)

  // Each starts its list with no running object; an unset list is a scene-data fault.
  void OnSave();
  void OnLoad();

 private:
  engine::Ref<scripting::Actions> onSaved;
  engine::Ref<scripting::Actions> onLoad;
};

}  // namespace Korvani
