#pragma once
// Things laid out in a scene for the player to take, such as a meal at home: once taken they
// stay taken. The scene lays them out afresh on every load, so this component saves which of
// its children are still there and, on restoring, removes the rest. A new game, with nothing
// saved, keeps them all.
//
//   - name: Home Things
//     components: [LaidOut: {}]
//     children: [...]

#include "engine/scene/component.h"
#include "kits/save/auto_save.h"

namespace save {

class LaidOut : public engine::Component, public Persistent {
  KORVANI_TYPE(LaidOut, engine::Component)

 public:
  // One member per child still there, by name: true.
  void CaptureState(Record& state) const override;
  void RestoreState(const Record& state) override;

 protected:
  void OnCreate() override { AutoSave::Enlist(*this); }
};

}  // namespace save
