#pragma once
// Removal mode: while it is on, the object under the aim (on the hit layers, its tag not
// ignored) carries the outline marker, and the delete key destroys it. Removing and placing
// exclude each other: switching removal on switches the placer and the item menu on the same
// object off, and the placer switches removal off when placing goes on.

#include <string>
#include <vector>

#include "engine/graphics/components.h"
#include "engine/input/key_code.h"
#include "engine/physics/collision.h"
#include "game/placement/object_placer.h"
#include "game/placement/object_selector.h"

namespace BuildSystem {

class ObjectRemover : public engine::Component {
 public:
  // None at start: the scene's main camera.
  engine::Ref<engine::graphics::Camera> cam;
  engine::LayerMask hitLayers = 0;       // layers whose objects can be removed, one bit a layer
  std::vector<std::string> ignoredTags;  // exact, case-sensitive
  float maxHitDistance = 10;             // metres from the camera
  bool removeInScreenCenter = false;     // aim along the camera's forward axis, not through the pointer
  bool shouldDisablePlacer = true;       // removal on switches the placer and the menu off
  bool useOutline = true;                // read by nothing: every selection is outlined
  bool useCustomOutlineColor = true;     // at start the effect's line colour := outlineColor
  engine::Color outlineColor{1, 0, 0, 1};
  engine::KeyCode Toggle_Key = engine::KeyCode::R;
  engine::KeyCode Delete_key = engine::KeyCode::Mouse0;
  engine::Ref<ObjectPlacer> object_placer;      // taken at start
  engine::Ref<ObjectSelector> object_selector;  // taken at start
  bool isEnabled = false;
  engine::Ref<engine::SceneObject> selected_object;
  engine::Ref<engine::Transform> camT;  // taken at start
  KORVANI_TYPE(ObjectRemover, engine::Component, cam, hitLayers, ignoredTags, maxHitDistance, removeInScreenCenter,
               shouldDisablePlacer, useOutline, useCustomOutlineColor, outlineColor, Toggle_Key, Delete_key,
               object_placer, object_selector, isEnabled, selected_object, camT)
  static void Describe(engine::TypeBuilder<ObjectRemover>& type);

  void Activate(bool val);
  void SetOutlineColor(engine::Color c);
  void AddIgnoreTag(std::string tag) { ignoredTags.push_back(std::move(tag)); }
  void RemoveIgnoreTag(const std::string& tag);
  void ResetIgnoreTags() { ignoredTags.clear(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateSelectedObject();
  void deleteSelectedObject();
  void ResetSelectedObject();
  bool hasIgnoreTag(const std::string& obj_tag) const;
};

}  // namespace BuildSystem
