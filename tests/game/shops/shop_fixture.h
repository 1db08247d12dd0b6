#pragma once
// A small town for the shops: the managers (translation, wallet, stats, shop manager), a game
// manager with its notice templates and a player, a sky whose clock stands still so tests raise its hours
// and days themselves, and three items whose goods fall under physics. A Scene is one run of
// the game; a second Scene on the same save folder is the next run.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/hub_fixture.h"
#include "engine/audio/audio_service.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "game/core/notifications.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"
#include "kits/sky/sky_manager.h"
#include "support/data.h"
#include "support/game_types.h"

namespace shoptest {

using Korvani::Currency;
using Korvani::GameManager;
using Korvani::InventoryItem;
using Korvani::Shop;
using Korvani::ShopManager;
using Money = Currency::CurrencyType;
using Mode = GameManager::NotificationMode;
using testdata::List;
using testdata::Map;

inline const engine::TypeRegistry& Types() { return testsupport::GameTypes<>(); }

// The items, shared by the runs of one test.
struct Goods {
  Goods() {
    crate.name = "goods";
    crate.description =
        Map({{"name", "Goods"},
             {"components", List({Map({{"Rigidbody", Map({{"isKinematic", "true"}, {"useGravity", "false"}})}})})},
             {"children",
              List({Map({{"name", "Tag"}, {"components", List({Map({{"InventoryItemReflection", Map({})}})})}})})}});
    for (InventoryItem* item : {&tea, &gem, &both}) item->m_Prefab = &crate;
    tea.name = tea.m_Names = "Es Teh";
    tea.m_BuyPriceGold = 100;
    gem.name = gem.m_Names = "Permata";
    gem.m_BuyPriceDiamond = 3;
    gem.m_ItemType = Korvani::Inventory::ItemType::Epic;
    both.name = both.m_Names = "Paket";
    both.m_BuyPriceGold = 10;
    both.m_BuyPriceDiamond = 5;
  }
  engine::Template crate;
  InventoryItem tea, gem, both;
};

struct Scene {
  explicit Scene(const std::function<void(Scene&)>& beforeStart = {}) {
    world.MakeCurrent();
    sky = &world.CreateObject("Sky").AddComponent<sky::SkyManager>();
    sky->progress = sky::ClockProgress::None;
    auto& managers = world.CreateObject("Managers");
    managers.SetActive(false);
    table.localeData = {{"Notifications", "Notifications", "Pemberitahuan", "Pemberitahuan", "Уведомления", "إشعارات",
                         "通知", "Notificações"}};
    translation = &managers.AddComponent<Translation>();
    translation->translationData = &table;
    translation->language = Translation::Language::Indonesia;
    wallet = &managers.AddComponent<Currency>();
    data = &managers.AddComponent<Korvani::PlayerData>();
    data->listData = {Stat(0, "Level"), Stat(1, "Cooking"), Stat(2, "Service")};
    auto& hud = world.CreateObject("Hud");
    manager = &hud.AddComponent<GameManager>();
    for (int i = 0; i < 3; ++i) {
      notice[i].name = "notice" + std::to_string(i);
      notice[i].description = hubtest::NoticeDescription();
      containers[i] = &world.CreateObject("Container" + std::to_string(i), &hud.transform()).transform();
    }
    manager->notifInGamePrefab = &notice[0];
    manager->notifInGameParent = containers[0];
    manager->notifMainPrefab = &notice[1];
    manager->notifMainParent = containers[1];
    manager->notifSidePrefab = &notice[2];
    manager->notifSideParent = containers[2];
    manager->uIGameplay = &world.CreateObject("Gameplay", &hud.transform());
    manager->uIMerchant = &world.CreateObject("Merchant", &hud.transform());
    manager->uILowongan = &world.CreateObject("Lowongan", &hud.transform());
    manager->uIMerchant->SetActive(false);
    manager->uILowongan->SetActive(false);
    // The stats take the player's traits at start; without a player they fail and never load.
    manager->player = &world.CreateObject("Player", &hud.transform());
    manager->player->SetActive(false);
    shops = &managers.AddComponent<ShopManager>();
    if (beforeStart) beforeStart(*this);
    managers.SetActive(true);
  }

  static Korvani::Data Stat(int id, const char* name) {
    Korvani::Data d(id, name);
    d.maxValue = 1e9f;
    d.maxLevel = 99;
    return d;
  }

  // A shop at /Shops/<name>, set up by `configure` before it is created.
  Shop& AddShop(const std::string& name, const std::function<void(Shop&)>& configure = {}) {
    engine::SceneObject* group = world.Find("/Shops");
    if (!group) group = &world.CreateObject("Shops");
    auto& object = world.CreateObject(name, &group->transform());
    object.SetActive(false);
    Shop& shop = object.AddComponent<Shop>();
    shop.m_ShopName = name;
    if (configure) configure(shop);
    object.SetActive(true);
    return shop;
  }

  void Frames(int n, float step = 0.02f) {
    for (int i = 0; i < n; ++i) world.Step(step);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / 0.02f))); }
  void PassDay() { sky->onDayPassed.Invoke(sky->time.day); }
  void PassHour(int hour) {
    sky->time.hour = hour;
    sky->onHourPassed.Invoke(hour);
  }
  double Gold() const { return wallet->GetData(Money::Gold); }

  // The texts of the notices shown in one container, oldest first.
  std::vector<std::string> Notices(Mode mode) {
    std::vector<std::string> out;
    for (engine::Transform* child : containers[static_cast<int>(mode)]->children())
      if (auto* n = child->object().GetComponent<Korvani::Notifications>(); n && n->notifText)
        out.push_back(n->notifText->text);
    return out;
  }
  // The objects that carry an item, in creation order.
  std::vector<engine::SceneObject*> Delivered() {
    std::vector<engine::SceneObject*> out;
    for (auto* r : world.FindComponents<Korvani::InventoryItemReflection>(engine::Search::IncludeInactive))
      out.push_back(r->object().parent());
    return out;
  }

  engine::World world{{.types = &Types()}};
  audio::AudioService* service = &world.AddService(audio::AudioService::OpenLoopback());
  TranslationData table;
  Translation* translation = nullptr;
  sky::SkyManager* sky = nullptr;
  Currency* wallet = nullptr;
  Korvani::PlayerData* data = nullptr;
  GameManager* manager = nullptr;
  ShopManager* shops = nullptr;
  engine::Template notice[3];
  engine::Transform* containers[3] = {};
};

// Each test starts with an empty save folder.
class Shops : public ::testing::Test {
 protected:
  Shops() { std::filesystem::remove_all(save::DataFolder()); }
  Goods goods;
};

}  // namespace shoptest
