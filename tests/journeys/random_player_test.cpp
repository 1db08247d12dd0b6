// The random player's rounds. The short round, a few seeds of a couple of minutes of game time,
// runs in every build, the sanitizers' too. The long round runs by a setting:
//
//   KORVANI_SOAK_SEEDS=20 KORVANI_SOAK_SECONDS=3600 random_player_tests --gtest_filter='*Long*'
//
// plays seeds 1 to 20 (KORVANI_SOAK_FIRST_SEED moves the first) for an hour of game time each.

#include "random_player.h"

#include <chrono>
#include <cstdlib>

#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace journey {
namespace {

double Setting(const char* name, double otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::atof(text) : otherwise;
}

// Game seconds a seed of the short round: a few minutes in all, and well under a minute of wall
// time a seed in the sanitizers' build, whose CMake sets it lower.
#ifndef KORVANI_SOAK_SHORT_SECONDS
#define KORVANI_SOAK_SHORT_SECONDS 100
#endif

class RandomPlay : public RandomPlayer, public testing::WithParamInterface<unsigned> {};

// Each seed in its own world, as a new game, from its own fresh data folder.
TEST_P(RandomPlay, KeepsItsMoneyAndAWayBackToWalking) {
  const auto began = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(Play(GetParam(), Setting("KORVANI_SOAK_SHORT_SECONDS", KORVANI_SOAK_SHORT_SECONDS), 1));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("seed %u: %d actions, %.0f s of wall time, %zu buttons tapped\n", GetParam(), actions, wall,
              tapped.size());
  if (std::getenv("KORVANI_SOAK_TAPPED"))
    for (const std::string& path : tapped) std::printf("  tapped %s\n", path.c_str());
}
INSTANTIATE_TEST_SUITE_P(Short, RandomPlay, testing::Values(1u, 2u, 3u));

// Found by the long round: the settings opened in the middle of a hold at a till, and the hold
// then opened the shop panel. The settings' Close does nothing while a shop or job panel is
// open, so the shop panel's own Close must be where a finger finds it.
TEST_F(RandomPlayer, APanelOpenedUnderTheSettingsStillLetsThePlayerBack) {
  TapUi(*world.Find("/Town/HUD/Gameplay/Menu/Settings"));
  ASSERT_TRUE(world.Find("/Town/HUD/Settings Panel")->activeSelf());
  auto* shop = world.Find("/Town/Warung/Warung Bu Sari")->GetComponent<Korvani::Shop>();
  ASSERT_NE(shop, nullptr);
  for (const bool job : {false, true}) {
    SCOPED_TRACE(job ? "the job panel" : "the shop panel");
    // What the till's and the job desk's lists end in.
    if (job) Korvani::ShopManager::Instance().ShowJobInterface(shop);
    else Korvani::ShopManager::Instance().ShowShopInterface(shop);
    Frames(3);
    Picture("panel_over_settings");
    ASSERT_NO_FATAL_FAILURE(ExpectWayBack());
    TapUi(*world.Find("/Town/HUD/Gameplay/Menu/Settings"));
  }
}

class LongRandomPlay : public RandomPlayer {};

// Skipped without the setting. The seeds follow one another, each a new game; to play them side
// by side, run a program a range of seeds.
TEST_F(LongRandomPlay, Seeds) {
  const int seeds = static_cast<int>(Setting("KORVANI_SOAK_SEEDS", 0));
  if (seeds <= 0) GTEST_SKIP() << "KORVANI_SOAK_SEEDS is not set";
  const unsigned first = static_cast<unsigned>(Setting("KORVANI_SOAK_FIRST_SEED", 1));
  const double seconds = Setting("KORVANI_SOAK_SECONDS", 3600);
  for (unsigned seed = first; seed < first + seeds && !HasFailure(); ++seed) {
    if (seed != first) {
      ASSERT_NO_FATAL_FAILURE(NewGame());
    }
    const auto began = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(Play(seed, seconds, static_cast<int>(seconds / 300)));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("seed %u: %.0f s of game time, %d actions, %.0f s of wall time, %zu buttons tapped\n", seed, seconds,
                actions, wall, tapped.size());
    for (const std::string& path : tapped) std::printf("  tapped %s\n", path.c_str());
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace journey
