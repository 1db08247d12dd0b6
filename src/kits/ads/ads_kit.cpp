#include "kits/ads/ads_kit.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace ads {

AdsKit& AdsKit::Of(engine::World& world) { return world.Statics<AdsKit>(); }

void AdsKit::Initialise() {
  if (initialised_) return;
  initialised_ = true;
  engine::log::Debug("Ads kit started; it shows nothing yet");
}

}  // namespace ads
