/*
 * Tests an item's fields in order and logs what is absent; the first fatal gap returns, so a
 * missing picture leaves a missing world template unreported.
 */
#include "game/placement/build_item.h"

#include "engine/base/log.h"

namespace BuildSystem {

bool BuildItem::isValid() const {
  if (Name.empty()) engine::log::Warn("Build Item name is null");
  if (!UiPicture) {
    engine::log::Error("item: {} has null UiPicture!", name);
    return false;
  }
  if (!Prefab) {
    engine::log::Error("item: {} has null Prefab!", name);
    return false;
  }
  if (!ghostCache) engine::log::Error("item: {} has no cached ghost please regenerate it", name);
  return true;
}

}  // namespace BuildSystem
