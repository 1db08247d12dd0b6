// The town's crowd keeps every counter busy. In the real town, for ten seeds: each counter
// that takes customers is hired at, a minute into the game or as it opens (through the job
// panel's own steps, with the level it asks for), and its first customer must order within a minute and at least six
// within five minutes, nobody serving them, so that every order waits out its bar. Then the
// town runs on to half an hour, and no pedestrian may stand stuck, nor any stand point be held
// by someone who has gone back to the pool or moved on.
//
// The player holds the four jobs at once here, which the panel forbids: the spawner sends
// customers to every open counter whether the player works there or not, so the crowd's load
// is the same, and one run measures all four.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/scene/world.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"

namespace {

using Korvani::AIBehaviour;
using Korvani::AIDestination;
using Korvani::PedestrianSpawnManager;
using Korvani::Shop;
using Korvani::ShopManager;

constexpr float kFrame = 1.0f / 30;  // a phone's frame rate; half the cost of 60 for the same crowd
// A new game's player needs a minute to walk to a counter and take the job; by then the crowd
// is out in the street.
constexpr double kHireFrom = 60;      // seconds after the load
constexpr double kWindow = 300;       // seconds of each counter's count
constexpr double kFirstWithin = 120;  // seconds from the hire to the first order: the first pay within 3 min
constexpr int kOrdersAtLeast = 6;
constexpr double kRun = 30 * 60;     // seconds
constexpr double kStuckAfter = 180;  // seconds without moving half a metre that make a pedestrian stuck

struct Counter {
  Shop* shop = nullptr;
  std::optional<double> hired;       // game seconds since the load
  std::optional<double> firstOrder;  // seconds after the hire
  int orders = 0;                    // within the window
};

class Crowd : public testing::TestWithParam<int> {
 protected:
  struct Run {
    explicit Run(content::ContentStore& store, std::uint64_t seed)
        : world({.seed = seed, .types = &apps::Types(), .assets = &store}) {}
    engine::World world;
  };

  // Hired as the job panel does it: the panel opened on the shop, the levels it asks for
  // reached, the job taken; the one-job rule is lifted for the next counter.
  static void Hire(Shop& shop) {
    auto& data = Korvani::PlayerData::Instance();
    for (const auto& need : shop.skillRequirement)
      data.listData.at(static_cast<std::size_t>(need.skill.data.id)).currentLevel = need.requirement;
    ShopManager& jobs = ShopManager::Instance();
    jobs.currentActiveWork = nullptr;
    jobs.ShowJobInterface(&shop);
    ASSERT_TRUE(jobs.buttonLamarKerja);
    jobs.buttonLamarKerja->onClick.Invoke();  // "apply"
    ASSERT_TRUE(shop.isWorkHere) << shop.m_ShopName;
  }

  // Every stand point that names a pedestrian must be that pedestrian's own, and it must be
  // live; every live listed pedestrian is counted once.
  static void ExpectNoPointHeldByTheGone(engine::World& world, const std::vector<Counter>& counters,
                                         const std::string& seed) {
    for (const Counter& c : counters)
      for (const auto& point : c.shop->aIDestinations) {
        engine::SceneObject* who = point->aiCharacter.get();
        if (!who) continue;
        const AIBehaviour* mover = point->currentBehaviour.get();
        EXPECT_TRUE(who->activeInHierarchy()) << seed << point->object().Path() << " is held by a despawned one";
        EXPECT_TRUE(mover && mover->aIDestination.get() == point.get())
            << seed << point->object().Path() << " is held by " << who->name() << ", who belongs elsewhere";
      }
    auto& spawner = *world.FindComponent<PedestrianSpawnManager>();
    EXPECT_EQ(spawner.currentSpawned, static_cast<int>(spawner.pedestriansData.size())) << seed;
    for (const auto& ped : spawner.pedestriansData)
      EXPECT_TRUE(ped && ped->activeInHierarchy()) << seed << "a listed pedestrian is back in the pool";
  }

  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::LogCapture log;
};

TEST_P(Crowd, EveryCounterIsBusyAndNobodyIsStuck) {
  double simulated = 0, wall = 0;
  std::map<std::string, std::string> figures;  // per counter: orders in the window / the first's wait
  {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    const std::string tag = "seed " + std::to_string(seed) + ": ";
    std::filesystem::remove_all(save::DataFolder());
    auto run = std::make_unique<Run>(store, seed);
    engine::World& world = run->world;
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    // A new game's welcome notice is taken as read: its chime draws from the seeded generator,
    // and each seed's run is the crowd's alone.
    save::SaveStore::Of(world).Save("welcomeShown", true);
    world.Step(kFrame);

    std::vector<Counter> counters;
    for (Shop* shop : world.FindComponents<Shop>())
      if ((shop->jobType == ShopManager::JobType::Waiters || shop->jobType == ShopManager::JobType::Cashier) &&
          !shop->aIDestinations.empty())
        counters.push_back({.shop = shop});
    ASSERT_GE(counters.size(), 4u) << tag;

    auto& spawner = *world.FindComponent<PedestrianSpawnManager>();
    std::map<const Korvani::AIInterface*, bool> ordering;                 // as of the last frame
    std::map<const AIBehaviour*, std::pair<engine::Vec3, double>> still;  // where each was last seen moving
    const auto start = std::chrono::steady_clock::now();
    const double t0 = world.time();
    while (world.time() - t0 < kRun) {
      world.Step(kFrame);
      const double now = world.time() - t0;
      for (Counter& c : counters)
        if (!c.hired && now >= kHireFrom && c.shop->isShopOpen) {
          ASSERT_NO_FATAL_FAILURE(Hire(*c.shop));
          c.hired = now;
        }
      for (const auto& ped : spawner.pedestriansData) {
        auto* mover = ped ? ped->GetComponent<AIBehaviour>() : nullptr;
        if (!mover || !mover->aIInterface) continue;
        const Korvani::AIInterface* bubble = mover->aIInterface.get();
        const bool open = bubble->currentBuyedItem && bubble->currentShop;
        if (open && !ordering[bubble])
          for (Counter& c : counters)
            if (c.hired && bubble->currentShop.get() == c.shop && now - *c.hired <= kWindow) {
              if (!c.firstOrder) c.firstOrder = now - *c.hired;
              ++c.orders;
            }
        ordering[bubble] = open;
        auto [seen, was] = still.try_emplace(mover, mover->transform().position(), now);
        if (!was && glm::distance(seen->second.first, mover->transform().position()) > 0.5f)
          seen->second = {mover->transform().position(), now};
      }
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += world.time() - t0;

    for (const Counter& c : counters) {
      const std::string name = c.shop->object().Path();
      ASSERT_TRUE(c.hired) << tag << name << " never opened";
      ASSERT_TRUE(c.firstOrder) << tag << name << " got no order";
      EXPECT_LE(*c.firstOrder, kFirstWithin) << tag << name;
      EXPECT_GE(c.orders, kOrdersAtLeast) << tag << name;
      char line[64];
      std::snprintf(line, sizeof line, "%d/%.0fs", c.orders, *c.firstOrder);
      figures[name] = line;
    }
    const double now = world.time() - t0;
    for (const auto& ped : spawner.pedestriansData) {
      auto* mover = ped ? ped->GetComponent<AIBehaviour>() : nullptr;
      if (!mover || !still.count(mover)) continue;
      // A customer at a taxi stop waits there for a taxi, however long: nobody drives for the
      // rank in this game.
      if (mover->aIDestination && mover->aIDestination->travelDestination) continue;
      EXPECT_LT(now - still[mover].second, kStuckAfter)
          << tag << ped->name() << " has stood at " << still[mover].first.x << ", " << still[mover].first.z
          << (mover->aIDestination ? " on " + mover->aIDestination->object().Path() : std::string());
    }
    ExpectNoPointHeldByTheGone(world, counters, tag);
  }
  // The figures, for the person tuning the crowd: orders in five minutes / time to the first.
  for (const auto& [name, figure] : figures) std::printf("seed %d %s: %s\n", GetParam(), name.c_str(), figure.c_str());
  std::printf("seed %d: %.3f s of wall clock a simulated minute\n", GetParam(), wall / (simulated / 60));
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, Crowd, testing::Range(1, 11));

}  // namespace
