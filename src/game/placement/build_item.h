#pragma once
// What the placement kit can place: a placement item (its button's label and picture, the world
// template that placing makes and the ghost that follows the aim point).

#include <string>

#include "engine/scene/asset.h"
#include "engine/ui/sprite.h"

namespace BuildSystem {

class BuildItem : public engine::Asset {
 public:
  std::string Name;                                // the item menu button's label
  engine::AssetRef<engine::ui::Sprite> UiPicture;  // the item menu button's picture
  engine::AssetRef<engine::Template> Prefab;       // the world object placing makes
  engine::AssetRef<engine::Template> ghostCache;   // the ghost; holds a mesh renderer, whose bounds give its base
  KORVANI_TYPE(BuildItem, engine::Asset, Name, UiPicture, Prefab, ghostCache)

  bool isValid() const;
};

}  // namespace BuildSystem
