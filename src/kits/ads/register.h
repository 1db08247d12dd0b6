#pragma once
#include "engine/scene/type_info.h"

namespace ads {
// The ads kit's types that content can name.
void RegisterAdsTypes(engine::TypeRegistry& registry);
}  // namespace ads
