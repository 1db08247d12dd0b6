// The real town with something lying in it: walking up to it shows its prompt beside the
// interact button and its name above it, turns the player's head to it and makes it the thing
// the interact key uses; walking away takes all of that back. The prompt keeps clear of the
// HUD's buttons and notices from 4:3 to 21:9. With KORVANI_PROMPT_PICTURES naming a folder, the
// interface with the prompt (tap, hold with its fill, price) is drawn there for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/graphics/image_file.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/inventory/interacted_object.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/nodes/general/spot_tooltip.h"
#include "kits/character/head_look.h"
#include "kits/save/data_folder.h"
#include "kits/scripting/hotspot.h"
#include "support/input_driver.h"
#include "support/ui_raster.h"

namespace {

using engine::Vec3;

class Pickup : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(save::DataFolder());  // a new game, with an empty hotbar
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    driver.Seconds(0.5f);
    player = world.Find("/Town/Player");
    ASSERT_NE(player, nullptr);
    item.m_Names = "Nasi Goreng";
    item.name = "nasi_goreng";
  }
  // The way the W key walks: the camera's facing across the ground.
  Vec3 Ahead() const {
    Vec3 f = world.Find("/Town/Camera")->transform().forward();
    f.y = 0;
    return glm::normalize(f);
  }
  engine::SceneObject& Place(Vec3 at) {
    auto* from = store.Find<engine::Template>("interaction/pickup");
    EXPECT_NE(from, nullptr);
    engine::SceneObject& made = engine::Instantiate(world, *from, at, engine::Quat(1, 0, 0, 0));
    made.GetComponent<Korvani::InventoryItemReflection>()->item = &item;
    return made;
  }
  engine::ui::UiSystem& Ui() {
    if (auto* ui = world.GetService<engine::ui::UiSystem>()) return *ui;
    return world.AddService(std::make_unique<engine::ui::UiSystem>(world));
  }
  const engine::graphics::UiRect& Rect(engine::SceneObject& o) const {
    return o.GetComponent<engine::ui::Element>()->rect();
  }
  static bool Overlap(const engine::graphics::UiRect& a, const engine::graphics::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  Korvani::InventoryItem item;  // outlives the world, whose hotbar saves it on closing
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  testinput::Driver driver{world};
  engine::SceneObject* player = nullptr;
};

TEST_F(Pickup, WalkingUpShowsThePromptAndTheNameAndWalkingAwayTakesThemBack) {
  engine::SceneObject& thing = Place(player->transform().position() + Ahead() * 4.5f);
  auto& manager = Korvani::GameManager::Instance();
  engine::SceneObject* interaction =
      thing.transform().Find("Interaction") ? &thing.transform().Find("Interaction")->object() : nullptr;
  ASSERT_NE(interaction, nullptr);
  auto* offer = interaction->GetComponent<Korvani::InteractedObject>();
  auto* tooltip =
      static_cast<SpotTooltipItemReflectionNameFocus*>(thing.GetComponent<scripting::Hotspot>()->spots[1].get());
  auto* head = player->GetComponentInChildren<character::HeadLook>();
  driver.Seconds(0.3f);
  EXPECT_FALSE(interaction->activeSelf());  // out of reach
  EXPECT_FALSE(manager.interactedObject);

  driver.Press(engine::KeyCode::W);
  for (int i = 0; i < 300 && !interaction->activeSelf(); ++i) driver.Frames(1);
  driver.Release(engine::KeyCode::W);
  ASSERT_TRUE(interaction->activeSelf()) << "the prompt never showed";
  driver.Seconds(0.5f);  // stopped, and registered after 0.1 s
  EXPECT_EQ(manager.interactedObject.get(), offer);
  // In touch mode the finger's hint shows, with the tap's text; no hold, no price.
  engine::Transform& card = *interaction->transform().Find("Prompt/Card");
  EXPECT_EQ(card.Find("Tap/Text")->object().GetComponent<engine::text::Label>()->text, "Pick up");
  EXPECT_TRUE(card.Find("Tap/Hand")->object().activeSelf());
  EXPECT_FALSE(card.Find("Tap/Key")->object().activeSelf());
  EXPECT_FALSE(card.Find("Hold")->object().activeSelf());
  EXPECT_FALSE(card.Find("Price")->object().activeSelf());
  ASSERT_TRUE(tooltip->m_Tooltip);
  EXPECT_TRUE(tooltip->m_Tooltip->activeInHierarchy());
  EXPECT_EQ(tooltip->m_TooltipText->text, Translation::Instance().GetTranslationText("Nasi Goreng"));
  EXPECT_TRUE(head->HasLookTarget());

  // In the player's language the prompt speaks it too, once shown again.
  Translation::Instance().language = Translation::Language::Indonesia;
  interaction->SetActive(false);
  driver.Frames(1);
  EXPECT_EQ(card.Find("Tap/Text")->object().GetComponent<engine::text::Label>()->text, "Ambil");

  // The prompt keeps clear of the buttons and notices, on screen, at every shape.
  // The item and placing buttons show, as while an item is selected and placed.
  for (const char* shown : {"Q", "F", "Return", "Turn"})
    world.Find(std::string("/Town/HUD/Gameplay/Mobile Controls/") + shown)->SetActive(true);
  engine::ui::UiSystem& ui = Ui();
  for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1920, 1080}, engine::Vec2{2520, 1080}}) {
    ui.SetScreenSize(screen);
    ui.Layout();
    const float scale = interaction->transform().Find("Prompt")->object().GetComponent<engine::ui::Canvas>()->scale();
    const engine::Vec2 units = screen / scale;
    for (const char* part : {"Tap", "Hold", "Price"}) {
      const auto& r = Rect(card.Find(part)->object());
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= units.x && r.y + r.height <= units.y) << part << screen.x;
      for (const char* other :
           {"Gameplay/Mobile Controls/E", "Gameplay/Mobile Controls/Jump", "Gameplay/Mobile Controls/Run",
            "Gameplay/Mobile Controls/Joystick", "Gameplay/Mobile Controls/Q", "Gameplay/Mobile Controls/F",
            "Gameplay/Mobile Controls/Return", "Gameplay/Mobile Controls/Turn/Left",
            "Gameplay/Mobile Controls/Turn/Right", "Gameplay/Inventory", "Notices/Side", "Notices/In Game"})
        EXPECT_FALSE(Overlap(r, Rect(*world.Find(std::string("/Town/HUD/") + other))))
            << part << " over " << other << " at " << screen.x;
    }
  }

  // Walking away: the prompt, the name and the look go, and the key uses nothing.
  player->transform().SetPosition(player->transform().position() - Ahead() * 6.0f);
  driver.Seconds(0.3f);
  EXPECT_FALSE(interaction->activeSelf());
  EXPECT_FALSE(manager.interactedObject);
  EXPECT_FALSE(tooltip->m_Tooltip->activeSelf());
  EXPECT_FALSE(head->HasLookTarget());
}

// A tap of the interact key (or a finger on its button) puts the thing into the first empty
// slot and takes it out of the world; with every slot taken it stays where it lies.
TEST_F(Pickup, TheInteractKeyPicksItUpAndAFullHotbarLeavesItLying) {
  auto& inventory = Korvani::Inventory::Instance();
  ASSERT_FALSE(inventory.m_Slots.empty());
  engine::Ref<engine::SceneObject> first = &Place(player->transform().position() + Ahead() * 1.2f);
  driver.Seconds(0.4f);
  ASSERT_TRUE(Korvani::GameManager::Instance().interactedObject);
  driver.Tap(engine::KeyCode::E);
  driver.Seconds(0.2f);
  EXPECT_FALSE(first);
  EXPECT_EQ(inventory.m_Slots[0]->item.get(), &item);
  EXPECT_FALSE(Korvani::GameManager::Instance().interactedObject);

  for (auto& slot : inventory.m_Slots) slot->AddItem(&item);
  engine::Ref<engine::SceneObject> second = &Place(player->transform().position() + Ahead() * 1.2f);
  driver.Seconds(0.4f);
  driver.Tap(engine::KeyCode::E);
  driver.Seconds(0.2f);
  EXPECT_TRUE(second);
  const engine::Transform* inGame = Korvani::GameManager::Instance().notifInGameParent.get();
  bool full = false;
  for (const engine::Transform* notice : inGame->children())
    if (notice->object().activeInHierarchy())
      if (const auto* label = notice->object().GetComponentInChildren<engine::text::Label>())
        full = full || label->text == "Inventory Full";
  EXPECT_TRUE(full);
}

TEST_F(Pickup, DrawsThePromptWithTapHoldAndPrice) {
  const char* folder = std::getenv("KORVANI_PROMPT_PICTURES");
  engine::SceneObject& thing = Place(player->transform().position() + Ahead() * 1.5f);
  driver.Seconds(0.3f);
  engine::Transform& card = *thing.transform().Find("Interaction/Prompt/Card");
  ASSERT_TRUE(card.object().activeInHierarchy());
  // A shop offer's prompt: hold to buy, half held, priced in gold.
  card.Find("Hold")->object().SetActive(true);
  card.Find("Hold/Text")->object().GetComponent<engine::text::Label>()->text = "Hold to buy";
  card.Find("Hold/Bar/Fill")->object().GetComponent<engine::ui::Image>()->fillAmount = 0.6f;
  card.Find("Price")->object().SetActive(true);
  card.Find("Price/Diamond")->object().SetActive(false);
  card.Find("Price/Gold/Amount")->object().GetComponent<engine::text::Label>()->text = "15.50 K";
  for (const char* shown : {"Q", "F"})  // as while an item is selected
    world.Find(std::string("/Town/HUD/Gameplay/Mobile Controls/") + shown)->SetActive(true);
  engine::ui::UiSystem& ui = Ui();
  for (const engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{1680, 720}}) {
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    ui.SetScreenSize(screen);
    ui.Layout();
    engine::graphics::UiDrawList list;
    ui.Draw(list);
    const testsupport::Raster r = testsupport::Rasterise(list, w, h);
    // The fill's colour shows in the hold row's bar.
    const auto& fill = Rect(card.Find("Hold/Bar/Fill")->object());
    const float scale = card.parent()->object().GetComponent<engine::ui::Canvas>()->scale();
    const engine::Color c = r.At(static_cast<int>((fill.x + fill.width * 0.2f) * scale),
                                 static_cast<int>((fill.y + fill.height / 2) * scale));
    EXPECT_GT(c.r, 0.8f);
    EXPECT_LT(c.b, 0.5f);
    if (!folder) continue;
    engine::graphics::Image picture{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4)), 1};
    const float under[3] = {0.42f, 0.55f, 0.63f};
    for (int i = 0; i < w * h; ++i) {
      const engine::Color p = r.pixels[static_cast<std::size_t>(i)];
      const float over[3] = {p.r, p.g, p.b};
      for (int k = 0; k < 3; ++k)
        picture.rgba[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(255 * std::clamp(over[k] + under[k] * (1 - p.a), 0.f, 1.f));
      picture.rgba[static_cast<std::size_t>(i) * 4 + 3] = 255;
    }
    EXPECT_TRUE(engine::graphics::WritePng(
        picture, std::filesystem::path(folder) / ("prompt_" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
  }
}

}  // namespace
