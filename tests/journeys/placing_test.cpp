// Placing furniture in the real town with the thumbs alone: the chair from the hotbar shows as
// a ghost ahead of the player that walks along, the turn buttons turn it, and the place button
// sets the chair down where the ghost stood. The mouse and the placer's own keys place nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "engine/content/scene_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/placement/object_placer.h"
#include "kits/character/character_motor.h"
#include "kits/save/data_folder.h"
#include "kits/touch/controls.h"
#include "kits/touch/pointer_area.h"
#include "support/input_driver.h"

namespace {

using engine::KeyCode;
using engine::Vec3;

class Placing : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(save::DataFolder());  // a new game: no hotbar from an earlier run
    engine::Diagnostics faults;
    ASSERT_TRUE(content::LoadScene(world, std::filesystem::path(KORVANI_CONTENT_DIR) / "scenes/town.yaml", faults));
    ASSERT_FALSE(faults.HasErrors()) << faults.Text();
    ui = world.GetService<engine::ui::UiSystem>();
    if (!ui) ui = &world.AddService(std::make_unique<engine::ui::UiSystem>(world));
    ui->SetScreenSize({1920, 1080});
    touch::Controls::Of(world).screenSize = {1920, 1080};
    drive.Seconds(0.5f);  // the manager lets the player out
    inventory = &Korvani::Inventory::Instance();
    placer = inventory->ObjectPlacerScript();
    ASSERT_NE(placer, nullptr);
    player = &world.FindComponent<character::CharacterMotor>()->transform();
    chair = store.Find<Korvani::InventoryItem>("items/kursi_kayu");
    ASSERT_NE(chair, nullptr);
  }

  // A finger's tap on the on-screen button of that name.
  void Tap(const std::string& name) {
    touch::TouchButton* button = nullptr;
    for (auto* b : world.FindComponents<touch::TouchButton>())
      if (b->buttonName == name) button = b;
    ASSERT_NE(button, nullptr) << name << " is not on screen";
    const engine::Vec2 at{button->rect.x + button->rect.z / 2, button->rect.y + button->rect.w / 2};
    drive.FingerDown(5, at);
    drive.Frames();
    drive.FingerUp(5, at);
    drive.Frames(2);
  }
  // Where the ghost stands, in the player's own frame.
  Vec3 GhostFromPlayer() const { return player->InverseTransformPoint(placer->ghostObjInstance->position()); }
  std::size_t Placed() const { return world.Find("/Town/Placed")->transform().childCount(); }

  content::ContentStore store{KORVANI_CONTENT_DIR, apps::Types()};
  engine::World world{{.types = &apps::Types(), .assets = &store}};
  testinput::Driver drive{world};
  engine::ui::UiSystem* ui = nullptr;
  Korvani::Inventory* inventory = nullptr;
  BuildSystem::ObjectPlacer* placer = nullptr;
  engine::Transform* player = nullptr;
  Korvani::InventoryItem* chair = nullptr;
};

TEST_F(Placing, AChairIsAimedWalkedTurnedAndSetDownByTheThumbs) {
  inventory->AddItem(chair);
  drive.Tap(KeyCode::Alpha1);
  drive.Frames(2);
  ASSERT_NE(inventory->GetSelectedSlot(), nullptr);
  Tap("F");
  ASSERT_TRUE(placer->IsToggle());
  ASSERT_TRUE(placer->ghostObjInstance);
  EXPECT_TRUE(world.Find("/Town/HUD/Gameplay/Mobile Controls/Turn")->activeSelf());

  // Ahead of the player and to the right, on the pavement.
  const Vec3 seen = GhostFromPlayer();
  EXPECT_GT(seen.z, 1.5f);
  EXPECT_LT(seen.z, 3.5f);
  EXPECT_GT(seen.x, 0.4f);
  EXPECT_LT(seen.x, 2);
  EXPECT_NEAR(placer->ghostObjInstance->position().y, player->position().y, 0.2f);
  // It walks along.
  drive.Hold(KeyCode::W, 1);
  drive.Frames(3);
  EXPECT_LT(glm::distance(GhostFromPlayer(), seen), 0.3f);

  // Right twice, left once: one snap step to the right.
  Tap("Mouse1");
  Tap("Mouse1");
  Tap("R");
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 45);

  // The keys and the mouse on their own place nothing: the placer's keys are None.
  drive.Tap(KeyCode::Mouse0);
  drive.Tap(KeyCode::E);
  drive.Frames(2);
  EXPECT_EQ(Placed(), 0u);
  ASSERT_TRUE(placer->IsToggle());

  // The ghost stands still once the player has; the place button puts the chair there.
  drive.Seconds(0.5f);
  const Vec3 at = placer->ghostObjInstance->position();
  const float yaw = placer->ghostObjInstance->eulerAngles().y;
  Tap(std::string(engine::EnumName(inventory->m_KeyPlaceItem)));
  ASSERT_EQ(Placed(), 1u);
  engine::Transform& placed = *world.Find("/Town/Placed")->transform().GetChild(0);
  EXPECT_LT(glm::distance(placed.position(), at), 0.01f);
  EXPECT_NEAR(placed.eulerAngles().y, yaw, 0.1f);
  auto* link = placed.object().GetComponentInChildren<Korvani::InventoryItemReflection>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->item.get(), chair);
  EXPECT_FALSE(inventory->HasItem(chair));
  EXPECT_FALSE(placer->IsToggle());
  EXPECT_FALSE(world.Find("/Town/HUD/Gameplay/Mobile Controls/Turn")->activeSelf());
}

// On a desktop the mouse is a finger: clicking the buttons turns and places like a tap, and
// a click anywhere else places nothing.
TEST_F(Placing, MouseClicksOnTheButtonsActAsTapsAndNowhereElse) {
  inventory->AddItem(chair);
  drive.Tap(KeyCode::Alpha1);
  drive.Frames(2);
  const auto click = [this](const std::string& name) {
    touch::TouchButton* button = nullptr;
    for (auto* b : world.FindComponents<touch::TouchButton>())
      if (b->buttonName == name) button = b;
    ASSERT_NE(button, nullptr) << name;
    drive.MoveMouse(engine::Vec2{button->rect.x + button->rect.z / 2, button->rect.y + button->rect.w / 2} -
                    drive.input().mousePosition());
    drive.Press(KeyCode::Mouse0);
    drive.Frames();
    drive.Release(KeyCode::Mouse0);
    drive.Frames(2);
  };
  click("F");
  EXPECT_TRUE(placer->IsToggle());
  click("Mouse1");
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 45);
  EXPECT_EQ(Placed(), 0u) << "a click on a button is no place";
  drive.MoveMouse(engine::Vec2{900, 300} - drive.input().mousePosition());
  drive.Tap(KeyCode::Mouse0);
  drive.Frames(2);
  EXPECT_EQ(Placed(), 0u);
  click(std::string(engine::EnumName(inventory->m_KeyPlaceItem)));
  EXPECT_EQ(Placed(), 1u);
}

}  // namespace
