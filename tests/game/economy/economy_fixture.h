/*
 * Extends the hub fixture with a Currency and a PlayerData on its Managers object and a player
 * whose Stats the manager can reach. SetUp steps no frame after adding them, so a test can still
 * change the stats or write saved keys before its first world.Step starts the components.
 */
#pragma once
// The hub's world with a wallet and player stats beside the game manager, a player with an
// energy attribute, and a fresh save folder.

#include <filesystem>

#include "../core/hub_fixture.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "kits/character/stats.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"

namespace economytest {

using Korvani::Currency;
using Korvani::PlayerData;

class Economy : public hubtest::Hub {
 protected:
  // Emptied before SetUp adds the wallet and the stats, so they cannot load values that an earlier
  // test saved.
  Economy() { std::filesystem::remove_all(save::DataFolder()); }

  void SetUp() override {
    Hub::SetUp();
    auto& player = world.CreateObject("Player");
    stats = &player.AddComponent<character::Stats>();
    stats->attributes = {{"energy", 50, 100}};
    manager->player = &player;
    auto& managers = *world.Find("/Managers");
    wallet = &managers.AddComponent<Currency>();
    data = &managers.AddComponent<PlayerData>();
    data->listData = {Level(0, "Level", 0, 100, 0, 5)};
  }

  static Korvani::Data Level(int id, const char* name, float value, float max, int level, int maxLevel) {
    Korvani::Data d(id, name);
    d.currentValue = value;
    d.maxValue = max;
    d.currentLevel = level;
    d.maxLevel = maxLevel;
    return d;
  }
  std::size_t Notices(hubtest::Mode mode) const { return containers[static_cast<int>(mode)]->childCount(); }

  character::Stats* stats = nullptr;
  Currency* wallet = nullptr;
  PlayerData* data = nullptr;
};

}  // namespace economytest
