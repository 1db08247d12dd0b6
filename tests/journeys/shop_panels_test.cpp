// The real town's shop and job panels, opened by the town's shop manager from its templates
// for a shop that uses the town's texts: in every language and from 4:3 to 21:9 each text
// stays inside its box and its card; fingers fill and empty the cart, pay, apply and close;
// and nothing logs an error. With KORVANI_PANEL_PICTURES naming a folder, both panels are also
// drawn there, the courier list open, once per language and shape, for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/content/yaml_reader.h"
#include "engine/graphics/image_file.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/core/game_manager.h"
#include "game/core/notifications.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "kits/save/data_folder.h"
#include "support/ui_raster.h"

namespace {

using Korvani::Currency;
using Korvani::Shop;
using Korvani::ShopManager;
using Language = Translation::Language;

constexpr Language kLanguages[] = {Language::English, Language::Indonesia, Language::Melayu,    Language::Rusia,
                                   Language::Arab,    Language::Chinese,   Language::Portuguese};
const engine::Vec2 kScreens[] = {{1024, 768}, {1920, 1080}, {2520, 1080}};  // 4:3, 16:9, 21:9
const char* const kShops[] = {"warung", "minimarket", "kurir", "kopi", "apotek", "spbu", "mebel", "kantor"};

// Every item of the game, in three categories, sold by the shop of one id's texts; it asks
// for the three stats and offers both couriers.
std::string ShopYaml(const std::string& id) {
  return "name: Shop " + id + R"(
components:
  - Shop:
      m_ShopName: shop_)" +
         id + R"(_name
      m_ShopDescription: shop_)" +
         id + R"(_desc
      companyOverview: shop_)" +
         id + R"(_desc
      jobName: shop_)" +
         id + R"(_job
      jobDetail: shop_)" +
         id + R"(_job_detail
      isJobAvailable: true
      minDayWorkToResign: 0
      itemSpawnPositions: [./Out]
      m_JasaKirim: [{name: Ambil sendiri, value: 0}, {name: Antar ke rumah, value: 15500}]
      skillRequirement:
        - {skill: {data: {id: 0, icon: icons/ui/stat_level}}, requirement: 1}
        - {skill: {data: {id: 1, icon: icons/ui/stat_service}}, requirement: 1}
        - {skill: {data: {id: 2, icon: icons/ui/stat_driving}}, requirement: 1}
      m_ShopData:
        - category: Makanan
          icon: icons/ui/cat_food
          items: [items/nasi_goreng, items/mie_goreng, items/sate_ayam, items/pisang_goreng, items/kue_lapis,
                  items/martabak_manis, items/mi_instan, items/roti, items/telur, items/beras, items/minyak_goreng]
        - category: Minuman
          icon: icons/ui/cat_drink
          items: [items/es_teh, items/es_jeruk, items/kopi_tubruk, items/es_kopi_susu, items/air_mineral, items/jamu,
                  items/minyak_kayu_putih, items/vitamin, items/kotak_p3k, items/jeriken_bensin, items/paket_kecil,
                  items/paket_besar]
        - category: Mebel
          icon: icons/ui/cat_furniture
          items: [items/kursi_kayu, items/kursi_plastik, items/meja_kayu, items/tanaman_pot, items/lampu_lantai,
                  items/sofa, items/kursi_rotan]
children:
  - {name: Out, position: [0, 0.5, 0]}
)";
}

class Panels : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(save::DataFolder());
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    Seconds(1.2f);  // the managers have loaded
    shops = &ShopManager::Instance();
    ui = world.GetService<engine::ui::UiSystem>();
    if (!ui) ui = &world.AddService(std::make_unique<engine::ui::UiSystem>(world));
  }
  void TearDown() override {
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.02f) world.Step(0.02f);
  }

  Shop& AddShop(const std::string& id) {
    engine::Diagnostics faults;
    auto description = content::ParseYaml(ShopYaml(id), "shop " + id, faults);
    EXPECT_TRUE(description && !faults.HasErrors()) << faults.Text();
    templates.push_back(std::make_unique<engine::Template>());
    templates.back()->description = *description;
    engine::SceneObject& made = engine::Instantiate(world, *templates.back(), &world.Find("/Town")->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    return *made.GetComponent<Shop>();
  }
  void Speak(Language language) {
    Translation::Instance().SetLanguange(language);
    Seconds(0.3f);
  }
  void Layout(engine::Vec2 screen) {
    ui->SetScreenSize(screen);
    ui->Layout();
  }
  engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* o = world.Find("/Town/Managers/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  const engine::graphics::UiRect& Rect(const std::string& path) {
    return Find(path).GetComponent<engine::ui::Element>()->rect();
  }
  // A finger's tap on the middle of a laid-out element.
  void Tap(engine::SceneObject& object) {
    const auto& r = object.GetComponent<engine::ui::Element>()->rect();
    const float scale = object.GetComponentInParent<engine::ui::Canvas>()->scale();
    const engine::Vec2 at{(r.x + r.width / 2) * scale, (r.y + r.height / 2) * scale};
    const engine::ui::PointerInput tap[] = {{.id = 4, .position = at, .phase = engine::ui::PointerPhase::Down},
                                            {.id = 4, .position = at, .phase = engine::ui::PointerPhase::Up}};
    ui->Update(tap);
    world.Step(0.02f);
    ui->Layout();
  }
  void Tap(const std::string& path) { Tap(Find(path)); }

  // The text of the newest notice in the middle of the screen.
  std::string MainNotice() {
    std::string text;
    for (engine::Transform* t : Korvani::GameManager::Instance().notifMainParent->children())
      if (auto* n = t->object().GetComponent<Korvani::Notifications>(); n && t->object().activeInHierarchy())
        text = n->notifText->text;
    return text;
  }

  // The children of a parent that are not on their way out.
  static std::vector<engine::SceneObject*> Live(engine::Transform* parent) {
    std::vector<engine::SceneObject*> out;
    for (engine::Transform* t : parent->children())
      if (!t->object().IsDestroying()) out.push_back(&t->object());
    return out;
  }

  // Every text shown under the card fits its own box at the canvas's scale, and the box lies
  // inside the card, or inside its tile when the tile is in a scrolled list. Icons are glyphs
  // of a fixed size and are left out.
  void ExpectFits(const std::string& card, const std::string& where) {
    const engine::SceneObject& root = Find(card);
    const auto& bounds = root.GetComponent<engine::ui::Element>()->rect();
    const float scale = root.GetComponentInParent<engine::ui::Canvas>()->scale();
    const engine::Vec2 units = ui->screenSize() / scale;
    EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.x + bounds.width <= units.x &&
                bounds.y + bounds.height <= units.y)
        << card << " leaves the screen, " << where;
    int seen = 0;
    for (engine::text::Label* label : world.FindComponents<engine::text::Label>()) {
      if (label->icons || !label->object().activeInHierarchy() || label->text.empty()) continue;
      if (!label->object().transform().IsChildOf(root.transform())) continue;
      const auto& r = label->object().GetComponent<engine::ui::Element>()->rect();
      const engine::text::TextLayout& laid = label->Layout({r.width, r.height}, scale);
      const std::string what = label->object().Path() + " \"" + label->text + "\", " + where;
      EXPECT_LE(laid.size.x, r.width * scale + 1) << what;
      EXPECT_LE(laid.size.y, r.height * scale + 1) << what;
      engine::graphics::UiRect outer = bounds;
      if (label->object().GetComponentInParent<engine::ui::ScrollList>())
        outer = label->object()
                    .GetComponentInParent<Korvani::ShopItemInterface>()
                    ->GetComponent<engine::ui::Element>()
                    ->rect();
      EXPECT_TRUE(r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.x + r.width <= outer.x + outer.width + 0.5f &&
                  r.y + r.height <= outer.y + outer.height + 0.5f)
          << what << " lies outside its card";
      ++seen;
    }
    EXPECT_GT(seen, 5) << where;
  }

  engine::LogCapture log;
  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  std::vector<std::unique_ptr<engine::Template>> templates;
  ShopManager* shops = nullptr;
  engine::ui::UiSystem* ui = nullptr;
};

const std::string kShopCard = "Shop Panel/Panel/Card", kJobCard = "Job Panel/Panel/Card";

// Every shop's texts, every item's name as a tile and as a cart row, the couriers and the
// totals, in every language at 4:3, 16:9 and 21:9.
TEST_F(Panels, TheShopPanelsTextsFitInEveryLanguageAndShape) {
  std::vector<Shop*> all;
  for (const char* id : kShops) all.push_back(&AddShop(id));
  Seconds(0.1f);
  Shop& big = *all.front();
  for (const auto& category : big.m_ShopData)
    for (const auto& item : category.items) big.AddItemToCart(item.get(), false);
  for (Language language : kLanguages) {
    Speak(language);
    const std::string tongue(engine::EnumName(language));
    for (Shop* shop : all) {
      shops->ShowShopInterface(shop);
      ASSERT_TRUE(Find("Shop Panel/Panel").activeSelf());
      world.Step(0.02f);
      for (engine::Vec2 screen : kScreens) {
        Layout(screen);
        ExpectFits(kShopCard, shop->m_ShopName + " in " + tongue + " at " + std::to_string(int(screen.x)));
      }
      shops->ShowShopInterface(nullptr);
    }
    // The first shop's every category, with the whole catalogue in the cart.
    shops->ShowShopInterface(&big);
    for (int category = 0; category < static_cast<int>(big.m_ShopData.size()); ++category) {
      shops->ShowItemList(category);
      world.Step(0.02f);
      ASSERT_EQ(Live(shops->m_ParentShopItem.get()).size(), big.m_ShopData[category].items.size());
      for (engine::Vec2 screen : kScreens) {
        Layout(screen);
        ExpectFits(kShopCard, "category " + std::to_string(category) + " in " + tongue);
      }
    }
    shops->ShowShopInterface(nullptr);
  }
}

// Every workplace's job texts and the three requirement rows.
TEST_F(Panels, TheJobPanelsTextsFitInEveryLanguageAndShape) {
  std::vector<Shop*> all;
  for (const char* id : kShops) all.push_back(&AddShop(id));
  Seconds(0.1f);
  for (Language language : kLanguages) {
    Speak(language);
    for (Shop* shop : all) {
      shops->ShowJobInterface(shop);
      ASSERT_TRUE(Find("Job Panel/Panel").activeSelf());
      world.Step(0.02f);
      ASSERT_EQ(Live(&shops->requirementDataParent->transform()).size(), 3u);
      for (engine::Vec2 screen : kScreens) {
        Layout(screen);
        ExpectFits(kJobCard, shop->m_ShopName + " in " + std::string(engine::EnumName(language)) + " at " +
                                 std::to_string(int(screen.x)));
      }
      shops->ShowJobInterface(nullptr);
    }
  }
}

// The town's texts reach the panel: the title, the courier options and the captions follow
// the language, and an item's name is its translation.
TEST_F(Panels, TheShopPanelSpeaksThePlayersLanguage) {
  Shop& warung = AddShop("warung");
  Seconds(0.1f);
  Speak(Language::Indonesia);
  shops->ShowShopInterface(&warung);
  world.Step(0.02f);
  EXPECT_EQ(shops->m_TextTitle->text, "Warung Bu Sari");
  EXPECT_EQ(Find(kShopCard + "/Cart/Caption").GetComponent<engine::text::Label>()->text, "Keranjang");
  EXPECT_EQ(shops->m_DropdownJasa->options, (std::vector<std::string>{"Ambil sendiri 0", "Antar ke rumah 15.50 K"}));
  auto tiles = Live(shops->m_ParentShopItem.get());
  ASSERT_FALSE(tiles.empty());
  EXPECT_EQ(tiles[0]->GetComponent<Korvani::ShopItemInterface>()->textName->text, "Nasi Goreng");
  shops->ShowShopInterface(nullptr);
  Speak(Language::English);
  shops->ShowShopInterface(&warung);
  world.Step(0.02f);
  EXPECT_EQ(shops->m_TextTitle->text, "Warung Bu Sari");
  EXPECT_EQ(Find(kShopCard + "/Cart/Caption").GetComponent<engine::text::Label>()->text, "Cart");
  EXPECT_EQ(shops->m_DropdownJasa->options[1], "Delivered home 15.50 K");
  tiles = Live(shops->m_ParentShopItem.get());
  EXPECT_EQ(tiles[0]->GetComponent<Korvani::ShopItemInterface>()->textName->text, "Fried Rice");
}

// A shop may be named by its Indonesian name, which is also what its save keys and the
// workplace label carry: each finds the same row as the id. And every notice the manager
// gives, and its title, has a row.
TEST_F(Panels, EveryTextTheManagerGivesHasARow) {
  const auto& table = *Translation::Instance().translationData;
  const std::pair<const char*, const char*> names[] = {
      {"Warung Bu Sari", "warung"}, {"Minimarket", "minimarket"}, {"Kurir Kilat", "kurir"}, {"Kedai Kopi", "kopi"},
      {"Apotek", "apotek"},         {"SPBU & Bengkel", "spbu"},   {"Toko Mebel", "mebel"},  {"Kantor Desa", "kantor"}};
  for (const auto& [name, id] : names) {
    const std::string key = std::string("shop_") + id + "_name";
    for (Language language : kLanguages)
      EXPECT_EQ(table.GetTranslationText(name, language), table.GetTranslationText(key, language)) << name;
    EXPECT_NE(table.GetTranslationText(key, Language::Chinese), key);
  }
  const ShopManager& m = *shops;
  for (const std::string& text :
       {m.notifDanaKurang, m.notifSuccess, m.notifAddItemToCart, m.notifLevelTidakCukup, m.notifWorkOnOther,
        m.notifBelumBisaResign, m.notifTidakDiTerima, m.notifDiterima, m.notifResign, m.notifTidakBekerja,
        m.notifTidakCukupLevel, std::string("Pemberitahuan"), std::string("Notifications"),
        std::string("Ambil sendiri"), std::string("Antar ke rumah"), std::string("Shop"), std::string("Job vacancy")})
    EXPECT_NE(table.GetTranslationText(text, Language::Chinese), text) << text;
}

// Fingers on the panel: a category button shows its tiles with its toggle alone on; two taps
// on a tile make one row of two; a tap on the row empties the cart; checkout pays and the
// goods come to the shop; the close button shuts the panel and brings the HUD back.
TEST_F(Panels, FingersBuyThroughTheShopPanelAndCloseIt) {
  Shop& shop = AddShop("warung");
  Seconds(0.1f);
  Layout({1920, 1080});
  shops->ShowShopInterface(&shop);
  world.Step(0.02f);
  ui->Layout();
  EXPECT_FALSE(world.Find("/Town/HUD/Gameplay")->activeSelf());
  auto buttons = Live(shops->m_ParentButtonList.get());
  ASSERT_EQ(buttons.size(), 3u);
  Tap(*buttons[1]);
  EXPECT_EQ(Live(shops->m_ParentShopItem.get()).size(), shop.m_ShopData[1].items.size());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->GetComponent<engine::ui::Toggle>()->isOn, i == 1) << "button " << i;
  Tap(*buttons[0]);

  engine::SceneObject* tile = Live(shops->m_ParentShopItem.get()).at(0);  // fried rice, 15 K
  Tap(*tile);
  Tap(*tile);
  auto rows = Live(shops->m_ParentShopCart.get());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetComponent<Korvani::ShopItemInterface>()->textTotal->text, "2");
  EXPECT_EQ(shops->m_TextCart->text, "2");
  EXPECT_TRUE(shops->m_TotalGold->activeSelf());
  EXPECT_TRUE(shops->m_ButtonCheckout->interactable);
  Tap(*rows[0]);
  EXPECT_TRUE(Live(shops->m_ParentShopCart.get()).empty());
  EXPECT_TRUE(shop.m_CartItem.empty());
  EXPECT_FALSE(shops->m_ButtonCheckout->interactable);

  Tap(*Live(shops->m_ParentShopItem.get()).at(0));
  const double before = Currency::Instance().GetData(Currency::CurrencyType::Gold);
  Tap(kShopCard + "/Cart/Checkout");
  EXPECT_EQ(MainNotice(), "Purchase successful !");
  EXPECT_DOUBLE_EQ(Currency::Instance().GetData(Currency::CurrencyType::Gold), before - 15000);
  EXPECT_TRUE(shop.m_CartItem.empty());
  Seconds(0.1f);
  int delivered = 0;
  for (auto* item : world.FindComponents<Korvani::InventoryItemReflection>())
    if (item->item && item->item->m_Names == "nasi_goreng" &&
        glm::distance(item->transform().position(), shop.transform().position()) < 1)
      ++delivered;
  EXPECT_EQ(delivered, 1);

  Tap(kShopCard + "/Close");
  EXPECT_FALSE(shops->isShopActive());
  EXPECT_FALSE(Find("Shop Panel/Panel").activeSelf());
  EXPECT_TRUE(world.Find("/Town/HUD/Gameplay")->activeSelf());
}

// A courier chosen by finger sends the goods to the home's yard.
TEST_F(Panels, TheHomeCourierDeliversToTheYard) {
  Shop& shop = AddShop("mebel");
  Seconds(0.1f);
  Layout({1920, 1080});
  shops->ShowShopInterface(&shop);
  world.Step(0.02f);
  ui->Layout();
  Tap(*Live(shops->m_ParentButtonList.get()).at(2));  // the furniture
  Tap(*Live(shops->m_ParentShopItem.get()).at(1));    // a plastic chair
  Tap(kShopCard + "/Cart/Courier");
  ASSERT_TRUE(shops->m_DropdownJasa->isOpen());
  ui->Layout();
  Tap(shops->m_DropdownJasa->Items().at(1)->object());
  EXPECT_EQ(shops->m_DropdownJasa->value, 1);
  Tap(kShopCard + "/Cart/Checkout");
  Seconds(2);  // it falls onto the yard's grass and settles there
  bool home = false;
  for (auto* item : world.FindComponents<Korvani::InventoryItemReflection>()) {
    if (!item->item || item->item->m_Names != "kursi_plastik") continue;
    const engine::Vec3 at = item->transform().position(), mark = shops->homeLocation->position();
    home = home || (glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(mark.x, mark.z)) < 0.5f && at.y < 0.3f);
  }
  EXPECT_TRUE(home);
}

// Fingers on the job panel: apply hires, the panel closes; opened again it offers the resign
// button, which ends the job; the close button shuts it.
TEST_F(Panels, FingersApplyAndResignThroughTheJobPanel) {
  Shop& shop = AddShop("kopi");
  Seconds(0.1f);
  Layout({1024, 768});
  shops->ShowJobInterface(&shop);
  world.Step(0.02f);
  ui->Layout();
  EXPECT_TRUE(shops->buttonLamarKerja->object().activeSelf());
  EXPECT_FALSE(shops->buttonResign->object().activeSelf());
  Tap(kJobCard + "/Apply");
  EXPECT_EQ(MainNotice(), "You are hired here !");
  EXPECT_TRUE(shop.isWorkHere);
  EXPECT_EQ(shops->currentActiveWork.get(), &shop);
  EXPECT_FALSE(Find("Job Panel/Panel").activeSelf());

  shops->ShowJobInterface(&shop);
  world.Step(0.02f);
  ui->Layout();
  EXPECT_FALSE(shops->buttonLamarKerja->object().activeSelf());
  Tap(kJobCard + "/Resign");
  EXPECT_EQ(MainNotice(), "You have resigned !");
  EXPECT_FALSE(shop.isWorkHere);
  EXPECT_FALSE(Find("Job Panel/Panel").activeSelf());

  shops->ShowJobInterface(&shop);
  world.Step(0.02f);
  ui->Layout();
  Tap(kJobCard + "/Close");
  EXPECT_FALSE(shops->isJobInterfaceActive());
  EXPECT_FALSE(Find("Job Panel/Panel").activeSelf());
  EXPECT_TRUE(world.Find("/Town/HUD/Gameplay")->activeSelf());
}

// Both panels drawn by the test rasteriser: the cart filled and the courier list open over
// the shop panel, three requirements on the job panel.
TEST_F(Panels, DrawsBothPanelsInEveryLanguage) {
  const char* folder = std::getenv("KORVANI_PANEL_PICTURES");
  Shop& shop = AddShop("mebel");
  Seconds(0.1f);
  for (const auto& item : shop.m_ShopData[2].items) shop.AddItemToCart(item.get(), false);
  const struct {
    const char* name;
    int width, height;
  } shapes[] = {{"43", 1024, 768}, {"219", 1400, 600}};
  // Without a folder one language and shape is enough to see that the panels draw.
  const std::size_t languages = folder ? std::size(kLanguages) : 1, kinds = folder ? std::size(shapes) : 1;
  for (Language language : std::span(kLanguages, languages)) {
    Speak(language);
    for (const char* panel : {"shop", "job"}) {
      for (const auto& shape : std::span(shapes, kinds)) {
        const bool shopPanel = *panel == 's';
        if (shopPanel) shops->ShowShopInterface(&shop);
        else shops->ShowJobInterface(&shop);
        world.Step(0.02f);
        Layout({float(shape.width), float(shape.height)});
        if (shopPanel) {
          Tap(kShopCard + "/Cart/Courier");
          ASSERT_TRUE(shops->m_DropdownJasa->isOpen());
        }
        ui->Layout();
        engine::graphics::UiDrawList list;
        ui->Draw(list);
        const testsupport::Raster r = testsupport::Rasterise(list, shape.width, shape.height);
        EXPECT_GT(r.At(shape.width / 2, shape.height / 2).a, 0.9f) << panel;  // the card
        if (shopPanel) shops->ShowShopInterface(nullptr);
        else shops->ShowJobInterface(nullptr);
        world.Step(0.02f);
        if (!folder) continue;
        engine::graphics::Image picture{shape.width, shape.height,
                                        std::vector<std::uint8_t>(std::size_t(shape.width) * shape.height * 4), 1};
        const float under[3] = {0.42f, 0.55f, 0.63f};  // a sky-like ground for the picture
        for (int i = 0; i < shape.width * shape.height; ++i) {
          const engine::Color c = r.pixels[i];
          const float over[3] = {c.r, c.g, c.b};
          for (int k = 0; k < 3; ++k)
            picture.rgba[i * 4 + k] =
                static_cast<std::uint8_t>(255 * std::clamp(over[k] + under[k] * (1 - c.a), 0.f, 1.f));
          picture.rgba[i * 4 + 3] = 255;
        }
        const std::string name =
            std::string(panel) + "_panel_" + std::string(engine::EnumName(language)) + "_" + shape.name + ".png";
        EXPECT_TRUE(engine::graphics::WritePng(picture, std::filesystem::path(folder) / name));
      }
    }
  }
}

}  // namespace
