// A new game at home, played through the window's keys, mouse and fingers alone. What lies on
// the veranda and in the yard rests where it lies. The player turns the camera with a finger and
// walks in at the gate to the meal on the veranda: its prompt and its name show, E takes it, 1
// selects it, Q drops it and E takes it again, and E eats it, which grows the level bar a little
// and says so. Then the plastic chair in the yard is taken, shown as a ghost with F, turned with
// the right mouse button and R and put down with Return, on the grass. Any logged error fails
// it. With KORVANI_JOURNEY_PICTURES naming a folder, the town is drawn there at each step.

#include <cmath>
#include <string>

#include "engine/ui/image.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/nodes/general/spot_tooltip.h"
#include "game/placement/object_placer.h"
#include "journey.h"
#include "kits/scripting/hotspot.h"

namespace {

using journey::EventKind;
using journey::Vec3;

constexpr float kVeranda = 0.155f, kGrass = 0.06f;  // metres: the tops of the home's floors

class Home : public journey::Journey {
 protected:
  void RightClick() {
    session.Hear({.kind = EventKind::PointerDown, .pointer = 0, .button = 3, .x = 900, .y = 300});
    Frames();
    session.Hear({.kind = EventKind::PointerUp, .pointer = 0, .button = 3, .x = 900, .y = 300});
    Frames(3);
  }
  engine::SceneObject& Thing(const std::string& name) {
    engine::SceneObject* o = world.Find("/Town/Home Things/" + name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // The offer of a thing lying in the world, once its prompt shows.
  static Korvani::InteractedObject* OfferOf(engine::SceneObject* thing) {
    engine::Transform* interaction = thing ? thing->transform().Find("Interaction") : nullptr;
    return interaction && interaction->object().activeSelf()
               ? interaction->object().GetComponent<Korvani::InteractedObject>()
               : nullptr;
  }
  engine::SceneObject* Dropped() {
    engine::Transform& placed = world.Find("/Town/Placed")->transform();
    return placed.childCount() ? &placed.GetChild(0)->object() : nullptr;
  }
};

TEST_F(Home, ThingsLieWhereTheyAreLaidOutUprightOnTheVerandaAndTheGrass) {
  struct Lying {
    const char* name;
    const char* item;
    float floor;
  };
  for (const Lying& l :
       {Lying{"Nasi Goreng", "items/nasi_goreng", kVeranda}, Lying{"Es Teh", "items/es_teh", kVeranda},
        Lying{"Air Mineral", "items/air_mineral", kGrass}, Lying{"Kursi Plastik", "items/kursi_plastik", kGrass},
        Lying{"Paket Kecil", "items/paket_kecil", kGrass}}) {
    engine::SceneObject& thing = Thing(l.name);
    EXPECT_NEAR(thing.transform().position().y, l.floor, 0.01f) << l.name << " floats or sinks";
    EXPECT_GT(thing.transform().up().y, 0.999f) << l.name << " has tipped over";
    const auto* link = thing.GetComponent<Korvani::InventoryItemReflection>();
    ASSERT_NE(link, nullptr) << l.name;
    EXPECT_EQ(link->item.get(), store.Find<Korvani::InventoryItem>(l.item)) << l.name;
    // Out of reach of the start: nothing is offered before the player moves.
    EXPECT_EQ(OfferOf(&thing), nullptr) << l.name;
  }
  EXPECT_FALSE(Korvani::GameManager::Instance().interactedObject);
  Picture("home_start");
}

TEST_F(Home, AMealIsTakenDroppedTakenAgainAndEatenAndTheChairIsPlaced) {
  Korvani::Inventory& inventory = Korvani::Inventory::Instance();
  Korvani::InventorySlot& first = *inventory.m_Slots.at(0);
  auto* meal = store.Find<Korvani::InventoryItem>("items/nasi_goreng");
  auto* chair = store.Find<Korvani::InventoryItem>("items/kursi_plastik");

  // In at the gate, west along the path, until the meal on the veranda is offered.
  TurnCameraTo(270);
  engine::Ref<engine::SceneObject> lying = &Thing("Nasi Goreng");
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return OfferOf(lying.get()); }));
  EXPECT_LT(motor->transform().position().x, -10) << "the player is through the gate";
  engine::Transform& card = *lying->transform().Find("Interaction/Prompt/Card");
  EXPECT_TRUE(card.object().activeInHierarchy());
  EXPECT_EQ(card.Find("Tap/Text")->object().GetComponent<engine::text::Label>()->text, "Pick up");
  auto* tooltip =
      static_cast<SpotTooltipItemReflectionNameFocus*>(lying->GetComponent<scripting::Hotspot>()->spots.at(1).get());
  ASSERT_TRUE(tooltip->m_Tooltip);
  EXPECT_TRUE(tooltip->m_Tooltip->activeInHierarchy());
  EXPECT_EQ(tooltip->m_TooltipText->text, "Fried Rice");
  Picture("home_prompt");

  Tap("E");
  Seconds(0.2f);
  EXPECT_FALSE(lying) << "taken out of the world";
  ASSERT_EQ(first.item.get(), meal);

  // Selected and dropped: it falls ahead of the player and can be taken again.
  Tap("1");
  ASSERT_TRUE(first.isSelected);
  Tap("Q");
  EXPECT_TRUE(first.isEmpty);
  Seconds(1.5f);  // it lands and settles
  engine::Ref<engine::SceneObject> dropped = Dropped();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->GetComponent<Korvani::InventoryItemReflection>()->item.get(), meal);
  const float landed = dropped->transform().position().y;
  EXPECT_TRUE(std::abs(landed - kVeranda) < 0.01f || std::abs(landed - kGrass) < 0.01f)
      << "it rests on the home's floors, not in them, at " << landed;
  // It lands on the veranda, beyond the iced tea; a step towards it brings it into focus.
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return OfferOf(dropped.get()); }));
  Tap("E");
  Seconds(0.2f);
  EXPECT_FALSE(dropped);
  ASSERT_EQ(first.item.get(), meal);

  // Eaten: the level bar grows by the meal's little and a notice says so.
  auto* fill = world.Find("/Town/HUD/Gameplay/Status/Level/Bar/Fill")->GetComponent<engine::ui::Image>();
  const float level = Korvani::PlayerData::Instance().GetCurrentValue(0);
  const float bar = fill->fillAmount;
  Tap("1");
  Tap("E");
  Seconds(0.3f);
  EXPECT_TRUE(first.isEmpty) << "eaten";
  EXPECT_FLOAT_EQ(Korvani::PlayerData::Instance().GetCurrentValue(0), level + 4);
  EXPECT_GT(fill->fillAmount, bar);
  EXPECT_LT(fill->fillAmount, bar + 0.05f) << "a little";
  EXPECT_TRUE(NoticeSays("used_food"));
  EXPECT_TRUE(NoticeSays("That hit the spot!"));
  Picture("home_eaten");

  // Across the grass to the chair, past the water, taken like the meal.
  engine::Ref<engine::SceneObject> lyingChair = &Thing("Kursi Plastik");
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(lyingChair->transform().position())));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return OfferOf(lyingChair.get()); }));
  Tap("E");
  Seconds(0.2f);
  EXPECT_FALSE(lyingChair);
  ASSERT_EQ(first.item.get(), chair);

  // F shows the ghost ahead on the grass; a right click and R turn it there and back, twice
  // right and once left; Return sets the chair down where the ghost stood.
  BuildSystem::ObjectPlacer* placer = inventory.ObjectPlacerScript();
  Tap("1");
  Tap("F");
  ASSERT_TRUE(placer->IsToggle());
  ASSERT_TRUE(placer->ghostObjInstance);
  RightClick();
  RightClick();
  Tap("R");
  EXPECT_FLOAT_EQ(placer->objectSnapCurrentRotaion, 45);
  Seconds(0.3f);
  const Vec3 at = placer->ghostObjInstance->position();
  const float yaw = placer->ghostObjInstance->eulerAngles().y;
  EXPECT_NEAR(at.y, kGrass, 0.01f) << "the ghost stands on the grass";
  Picture("home_ghost");
  Tap("Return");
  EXPECT_FALSE(placer->IsToggle());
  EXPECT_TRUE(first.isEmpty);
  engine::SceneObject* placed = nullptr;
  for (engine::Transform* t : world.Find("/Town/Placed")->transform().children())
    if (auto* link = t->object().GetComponentInChildren<Korvani::InventoryItemReflection>();
        link && link->item == chair)
      placed = &t->object();
  ASSERT_NE(placed, nullptr);
  EXPECT_LT(glm::distance(placed->transform().position(), at), 0.01f);
  EXPECT_NEAR(placed->transform().eulerAngles().y, yaw, 0.1f);
  Seconds(0.5f);
  Picture("home_placed");
}

}  // namespace
