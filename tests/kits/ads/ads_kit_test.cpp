#include "kits/ads/ads_kit.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace {

TEST(AdsKit, InitialiseRecordsTheStartPerWorld) {
  engine::World world;
  ads::AdsKit& kit = ads::AdsKit::Of(world);
  EXPECT_FALSE(kit.initialised());
  kit.Initialise();
  kit.Initialise();
  EXPECT_TRUE(ads::AdsKit::Of(world).initialised());
  engine::World next;  // worlds that follow share nothing
  EXPECT_FALSE(ads::AdsKit::Of(next).initialised());
}

}  // namespace
