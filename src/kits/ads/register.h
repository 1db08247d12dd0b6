#pragma once
#include "engine/scene/type_info.h"

namespace ads {
// The ads kit's types that content can name: only the look of its cards; the cards themselves
// are made by the kit.
void RegisterAdsTypes(engine::TypeRegistry& registry);
}  // namespace ads
