#pragma once
// Item objects made during play (dropped from the hotbar, placed, or delivered by a shop) live
// on after the game closes. Whatever makes one marks it with the template it came from; the
// scene's MadeObjects saves every marked object with its template, pose and item, and on
// loading makes them again, in place, after removing those it finds, so that loading twice, or
// saving and loading over and over, never doubles one.
//
//   - name: Managers
//     components: [AutoSave: {}, MadeObjects: {}, ...]

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "kits/save/auto_save.h"

namespace Korvani {

class InventoryItem;

// The mark on an object made during play.
class MadeObject : public engine::Component {
 public:
  engine::AssetRef<engine::Template> madeFrom;  // what it is made again from
  KORVANI_TYPE(MadeObject, engine::Component, madeFrom)
};

class MadeObjects : public engine::Component, public save::Persistent {
  KORVANI_TYPE(MadeObjects, engine::Component)

 public:
  // Marks an object made from a template during play, so that it is saved.
  static void Mark(engine::SceneObject& made, const engine::Template& from);

  // One member per marked object, in the order they were made: {template, item, position,
  // rotation, parent, active}.
  void CaptureState(save::Record& state) const override;
  // Removes every marked object (at the end of the frame, as destruction goes) and makes each
  // saved one again. A template or item that is gone is a warning and costs no others.
  void RestoreState(const save::Record& state) override;

 protected:
  void OnCreate() override { save::AutoSave::Enlist(*this); }
};

}  // namespace Korvani
