/*
 * Registers AdsLook alone; AdCard is added in code by BuildCard.
 */
#include "kits/ads/register.h"

#include "kits/ads/ad_cards.h"

namespace ads {

void RegisterAdsTypes(engine::TypeRegistry& registry) { registry.Add<AdsLook>(); }

}  // namespace ads
