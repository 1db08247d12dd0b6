// The real town's money, level and hotbar on the HUD: the labels follow the wallet and the
// stats, the hotbar's slots and item buttons keep clear of each other and of the other controls
// from 4:3 to 21:9. With KORVANI_NOTICE_PICTURES naming a folder, the HUD with a selected item
// and a level-up notice is drawn there for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/image_file.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_slot.h"
#include "kits/save/data_folder.h"
#include "support/input_driver.h"
#include "support/ui_raster.h"

namespace {

using Korvani::Currency;
using Korvani::Inventory;
using Korvani::PlayerData;
using Rect = engine::graphics::UiRect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HotbarHud : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(save::DataFolder());  // a new game
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    Seconds(0.5f);
  }
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.02f) world.Step(0.02f);
  }
  engine::ui::UiSystem& Ui() {
    if (auto* ui = world.GetService<engine::ui::UiSystem>()) return *ui;
    return world.AddService(std::make_unique<engine::ui::UiSystem>(world));
  }
  engine::SceneObject& At(const std::string& path) {
    engine::SceneObject* o = world.Find("/Town/HUD/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  const Rect& Box(const std::string& path) { return At(path).GetComponent<engine::ui::Element>()->rect(); }
  const std::string& Text(const std::string& path) { return At(path).GetComponent<engine::text::Label>()->text; }

  // Before the world: the hotbar saves links to what it holds as the world closes.
  engine::ui::Sprite banana;
  Korvani::InventoryItem item;
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
};

TEST_F(HotbarHud, MoneyAndLevelFollowTheWalletAndTheStats) {
  EXPECT_EQ(Text("Gameplay/Status/Gold/Amount"), "80 K");  // money for a meal and a chair
  EXPECT_EQ(Text("Gameplay/Status/Diamonds/Amount"), "5");
  EXPECT_EQ(Text("Gameplay/Status/Level/Badge/Number"), "1");
  auto* fill = At("Gameplay/Status/Level/Bar/Fill").GetComponent<engine::ui::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount, 0);
  Currency::Instance().AddMoney(Currency::CurrencyType::Gold, 2500, true);
  EXPECT_EQ(Text("Gameplay/Status/Gold/Amount"), "82.50 K");
  EXPECT_FLOAT_EQ(fill->fillAmount, 250.f / 1000);  // a tenth of the gain, of a 1000 threshold
  Currency::Instance().ReduceMoney(Currency::CurrencyType::Diamond, 2, false);
  EXPECT_EQ(Text("Gameplay/Status/Diamonds/Amount"), "3");
  // A gain past the threshold levels up: the notice says so, the bar starts again.
  Currency::Instance().AddMoney(Currency::CurrencyType::Gold, 10000, false);
  EXPECT_EQ(PlayerData::Instance().GetCurrentLevel(0), 2);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0);
  world.Step(0.02f);
  EXPECT_EQ(Korvani::GameManager::Instance().notifLevelUpParent->childCount(), 1u);
}

TEST_F(HotbarHud, TheHotbarAndItsButtonsKeepClearFromFourThreeToTwentyOneNine) {
  Inventory& inventory = Inventory::Instance();
  ASSERT_EQ(inventory.m_Slots.size(), 5u);
  const char* buttons[] = {"Q", "F", "Return", "Turn"};
  for (const char* b : buttons) EXPECT_FALSE(At(std::string("Gameplay/Mobile Controls/") + b).activeSelf()) << b;
  // Laid out all at once, as if everything showed together.
  for (const char* b : buttons) At(std::string("Gameplay/Mobile Controls/") + b).SetActive(true);
  for (const auto& slot : inventory.m_Slots) slot->itemName->SetActive(true);
  engine::ui::UiSystem& ui = Ui();
  for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1920, 1080}, engine::Vec2{2520, 1080}}) {
    ui.SetScreenSize(screen);
    ui.Layout();
    const float scale = world.Find("/Town/HUD")->GetComponent<engine::ui::Canvas>()->scale();
    const engine::Vec2 units = screen / scale;
    const std::string controls = "Gameplay/Mobile Controls/";
    std::vector<std::pair<std::string, Rect>> shown = {
        {"hotbar", Box("Gameplay/Inventory")},
        {"first name", inventory.m_Slots.front()->itemName->GetComponent<engine::ui::Element>()->rect()},
        {"last name", inventory.m_Slots.back()->itemName->GetComponent<engine::ui::Element>()->rect()}};
    for (const char* b : {"Joystick", "E", "Jump", "Q", "F", "Turn/Left", "Turn/Right"})
      shown.emplace_back(b, Box(controls + b));
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect& r = shown[i].second;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= units.x && r.y + r.height <= units.y)
          << shown[i].first << " at " << screen.x;
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        if (i == 1 && j == 2) continue;  // one name shows at a time
        EXPECT_FALSE(Overlap(r, shown[j].second)) << shown[i].first << " and " << shown[j].first << " at " << screen.x;
      }
    }
    // The slots sit in a row inside the hotbar.
    for (std::size_t i = 1; i < inventory.m_Slots.size(); ++i)
      EXPECT_GT(inventory.m_Slots[i]->GetComponent<engine::ui::Element>()->rect().x,
                inventory.m_Slots[i - 1]->GetComponent<engine::ui::Element>()->rect().x);
    // Putting down takes the interact button's place.
    const Rect& put = Box(controls + "Return");
    EXPECT_EQ(put.x, Box(controls + "E").x);
  }
}

// A finger's tap on a slot that holds an item selects it; another tap unselects it.
TEST_F(HotbarHud, ATapOnASlotSelectsIt) {
  banana.emoji = "🍌";
  item.name = "pisang";
  item.m_Icon = &banana;
  Korvani::InventorySlot& slot = *Inventory::Instance().m_Slots[1];
  slot.AddItem(&item);
  engine::ui::UiSystem& ui = Ui();
  ui.SetScreenSize({1920, 1080});
  ui.Layout();
  const Rect& r = slot.GetComponent<engine::ui::Element>()->rect();  // scale 1 at the design size
  const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
  const auto tap = [&] {
    const engine::ui::PointerInput events[] = {{.id = 3, .position = at, .phase = engine::ui::PointerPhase::Down},
                                               {.id = 3, .position = at, .phase = engine::ui::PointerPhase::Up}};
    ui.Update(events);
  };
  tap();
  EXPECT_TRUE(slot.isSelected);
  EXPECT_TRUE(At("Gameplay/Mobile Controls/Q").activeSelf() == item.m_CanDrop);
  tap();
  EXPECT_FALSE(slot.isSelected);
}

TEST_F(HotbarHud, DrawsASelectedItemAndALevelUp) {
  const char* folder = std::getenv("KORVANI_NOTICE_PICTURES");
  banana.emoji = "🍌";
  item.name = "pisang";
  item.m_Names = "Pisang";
  item.m_ItemType = Inventory::ItemType::Epic;
  item.m_ItemFunction = Inventory::ItemFunction::Useable;
  item.m_CanDrop = true;
  item.m_Icon = &banana;
  Inventory& inventory = Inventory::Instance();
  inventory.m_Slots[0]->AddItem(&item);
  inventory.m_Slots[2]->AddItem(&item);
  inventory.m_Slots[2]->Select();
  Currency::Instance().AddMoney(Currency::CurrencyType::Gold, 10000, true);
  world.Step(0.02f);
  constexpr int kWidth = 1280, kHeight = 720;
  engine::ui::UiSystem& ui = Ui();
  ui.SetScreenSize({kWidth, kHeight});
  ui.Layout();
  engine::graphics::UiDrawList list;
  ui.Draw(list);
  const testsupport::Raster r = testsupport::Rasterise(list, kWidth, kHeight);
  // The selected slot's tile takes the selected colour.
  const Rect& tile = inventory.m_Slots[2]->GetComponent<engine::ui::Element>()->rect();
  const float scale = static_cast<float>(kHeight) / 1080;
  const engine::Color c =
      r.At(static_cast<int>((tile.x + 4) * scale), static_cast<int>((tile.y + tile.height / 2) * scale));
  EXPECT_NEAR(c.r, Korvani::GameManager::Instance().colorSelected.r, 0.05f);
  EXPECT_TRUE(At("Gameplay/Mobile Controls/Q").activeSelf());
  if (!folder) return;
  engine::graphics::Image picture{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4), 1};
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const engine::Color p = r.pixels[i];
    const float under[3] = {0.42f, 0.55f, 0.63f};
    const float over[3] = {p.r, p.g, p.b};
    for (int k = 0; k < 3; ++k)
      picture.rgba[i * 4 + k] = static_cast<std::uint8_t>(255 * std::clamp(over[k] + under[k] * (1 - p.a), 0.f, 1.f));
    picture.rgba[i * 4 + 3] = 255;
  }
  EXPECT_TRUE(engine::graphics::WritePng(picture, std::filesystem::path(folder) / "hotbar_level_up.png"));
}

}  // namespace

namespace {

// Closing the town and opening it again brings the wallet, the stats and the hotbar back, from
// the file; the restored items can be used and placed.
TEST(TownRestart, TheWalletTheStatsAndTheHotbarComeBack) {
  std::filesystem::remove_all(save::DataFolder());
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  const auto open = [&](engine::World& world) {
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    for (int i = 0; i < 25; ++i) world.Step(0.02f);
  };
  {
    engine::World world{{.types = &apps::Types(), .assets = &store}};
    open(world);
    Currency::Instance().AddMoney(Currency::CurrencyType::Gold, 12000, false);
    Currency::Instance().ReduceMoney(Currency::CurrencyType::Diamond, 1, false);
    PlayerData::Instance().IncreaseValue(2, 40);
    Inventory::Instance().m_Slots[3]->AddItem(store.Find<Korvani::InventoryItem>("items/nasi_goreng"));
    Inventory::Instance().m_Slots[1]->AddItem(store.Find<Korvani::InventoryItem>("items/kursi_plastik"));
  }  // closing writes the file
  // A new process starts with the flags that putting an item into a slot writes cleared.
  auto* rice = store.Find<Korvani::InventoryItem>("items/nasi_goreng");
  auto* chair = store.Find<Korvani::InventoryItem>("items/kursi_plastik");
  rice->m_ItemActionsList.m_CanUse = false;
  chair->m_PlaceAble = false;
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  open(world);
  EXPECT_EQ(Currency::Instance().GetData(Currency::CurrencyType::Gold), 92000);
  EXPECT_EQ(Currency::Instance().GetData(Currency::CurrencyType::Diamond), 4);
  EXPECT_EQ(Currency::Instance().totalIncome, 12000);
  EXPECT_EQ(PlayerData::Instance().GetCurrentLevel(0), 2);  // 1200 of a 1000 threshold
  EXPECT_FLOAT_EQ(PlayerData::Instance().GetCurrentValue(2), 40);
  EXPECT_EQ(world.Find("/Town/HUD/Gameplay/Status/Gold/Amount")->GetComponent<engine::text::Label>()->text, "92 K");
  Inventory& inventory = Inventory::Instance();
  EXPECT_EQ(inventory.m_Slots[3]->item.get(), rice);
  EXPECT_EQ(inventory.m_Slots[1]->item.get(), chair);
  EXPECT_TRUE(inventory.m_Slots[0]->isEmpty);
  EXPECT_FALSE(inventory.m_Slots[3]->isSelected);
  testinput::Driver input(world);
  input.Tap(engine::KeyCode::Alpha2);
  input.Frames(2);
  input.Tap(engine::KeyCode::F);
  input.Frames(2);
  EXPECT_TRUE(inventory.IsObjectPlacerActive());
  input.Tap(engine::KeyCode::Alpha4);  // placing goes off with the chair's slot
  input.Frames(2);
  EXPECT_FALSE(inventory.IsObjectPlacerActive());
  input.Tap(engine::KeyCode::E);
  input.Frames(3);
  EXPECT_TRUE(inventory.m_Slots[3]->isEmpty);  // eaten
}

}  // namespace
