#pragma once
// What can be placed: a placement item names the world object that placing makes and the ghost
// that shows where it will go; a container lists items for a menu. Both are read-only assets.
//
//   asset: BuildItem
//   Name: Kursi
//   UiPicture: icons/chair
//   Prefab: items/chair_placed
//   ghostCache: items/chair_ghost

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/ui/sprite.h"

namespace BuildSystem {

class BuildItem : public engine::Asset {
 public:
  std::string Name;                                // the label of its menu button; may be empty
  engine::AssetRef<engine::ui::Sprite> UiPicture;  // the picture of its menu button
  engine::AssetRef<engine::Template> Prefab;       // the world object that placing creates
  engine::AssetRef<engine::Template> ghostCache;   // follows the aim point; needs a mesh renderer
  KORVANI_TYPE(BuildItem, engine::Asset, Name, UiPicture, Prefab, ghostCache)

  // False without a picture or a world template. A missing ghost template is logged, yet the
  // item still passes.
  bool isValid() const;
};

class BuildItemContainer : public engine::Asset {
 public:
  std::vector<engine::AssetRef<BuildItem>> items;  // menu order; an item's index is its menu index
  KORVANI_TYPE(BuildItemContainer, engine::Asset, items)

  bool isValid() const { return !items.empty(); }
};

}  // namespace BuildSystem
