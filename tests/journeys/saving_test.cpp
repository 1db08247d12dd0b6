// Saving, played: from a save with gold and a mid-morning clock, furniture is bought at the
// furniture shop, delivered home and placed in the yard, the taxi is driven until its tank
// shows it, the barber gives the player another look and the settings another name. The game
// is closed as the window's close does and started again on the same data folder: the wallet,
// the hotbar, the clock, the weather, the tank, the yard, the look and the name are as they
// were, with nothing doubled, and again after a second close and open. Then "Start again", in
// the settings panel, asked and confirmed with fingers, gives a new game.

#include <cctype>
#include <new>
#include <string>

#include "engine/content/scene_file.h"
#include "engine/ui/dropdown.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/made_objects.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "game/vehicles/car_controller.h"
#include "kits/looks/character_look.h"
#include "kits/sky/sky_manager.h"
#include "town_roads.h"

namespace journey {
namespace {

using Korvani::InteractedObject;
using Korvani::InventoryItemReflection;

// What a player would check has survived a close.
struct Kept {
  double gold = 0;
  std::vector<std::string> hotbar;  // item paths, "" for an empty slot
  int day = 0, secondOfDay = 0;
  std::string weather;
  float taxiFuel = 0;
  std::vector<std::string> madeDuringPlay;  // item paths with their places, to the centimetre
  int laidOutAtHome = 0;
  looks::Look look;
  std::string name;
};

class Saving : public DrivingJourney {
 protected:
  void SetUp() override {
    world.SetSceneLoader(content::SceneLoaderFor(KORVANI_CONTENT_DIR));
    DrivingJourney::SetUp();
  }
  // Gold for a chair with its delivery, and ten o'clock, when the furniture shop is open.
  void PrepareSave() override {
    WriteSave(R"("m_GoldValue": {"double": 200000}, "GameHours": {"int": 10}, "GameMinutes": {"int": 0})");
  }

  void FindThePlayer() {
    motor = world.FindComponent<character::CharacterMotor>();
    orbit = world.FindComponent<character::OrbitCamera>();
    ASSERT_TRUE(motor && orbit);
  }

  Kept Note() {
    Kept k;
    k.gold = Korvani::Currency::Instance().m_GoldValue;
    for (const auto& slot : Korvani::Inventory::Instance().m_Slots)
      k.hotbar.push_back(slot && !slot->isEmpty && slot->item ? slot->item->path : "");
    const sky::SkyManager& sky = *sky::SkyManager::Instance();
    k.day = sky.time.day;
    k.secondOfDay = sky.time.hour * 3600 + sky.time.minute * 60 + sky.time.second;
    k.weather = sky.currentWeather() ? sky.currentWeather()->path : "";
    k.taxiFuel = Taxi().fuelCurrent;
    for (auto* mark : world.FindComponents<Korvani::MadeObject>(engine::Search::IncludeInactive)) {
      if (mark->object().IsDestroying()) continue;
      const auto* link = mark->object().GetComponentInChildren<InventoryItemReflection>();
      const Vec3 p = mark->object().transform().position();
      k.madeDuringPlay.push_back(
          fmt::format("{} at {:.2f}, {:.2f}", link && link->item ? link->item->path : "?", p.x, p.z));
    }
    std::sort(k.madeDuringPlay.begin(), k.madeDuringPlay.end());
    k.laidOutAtHome = static_cast<int>(world.Find("/Town/Home Things")->transform().childCount());
    k.look = world.FindComponent<looks::CharacterLook>(engine::Search::IncludeInactive)->Current();
    k.name = Korvani::PlayerData::Instance().playerName;
    return k;
  }
  // A frame has passed since the close, so the clock may be a few game seconds on.
  void ExpectSame(const Kept& now, const Kept& then, const char* when) {
    EXPECT_EQ(now.gold, then.gold) << when;
    EXPECT_EQ(now.hotbar, then.hotbar) << when;
    EXPECT_EQ(now.day, then.day) << when;
    EXPECT_NEAR(now.secondOfDay, then.secondOfDay, 30) << when;
    EXPECT_EQ(now.weather, then.weather) << when;
    EXPECT_FLOAT_EQ(now.taxiFuel, then.taxiFuel) << when;
    EXPECT_EQ(now.madeDuringPlay, then.madeDuringPlay) << when << ": each made again once, where it stood";
    EXPECT_EQ(now.laidOutAtHome, then.laidOutAtHome) << when;
    EXPECT_TRUE(now.look == then.look) << when << ": the look saved at the barber";
    EXPECT_EQ(now.name, then.name) << when;
  }

  VantorCarController& Taxi() { return *world.Find("/Town/Taxi")->GetComponent<VantorCarController>(); }
  InteractedObject* Offer(const std::string& path) {
    engine::SceneObject* at = world.Find(path);
    return at ? at->GetComponent<InteractedObject>() : nullptr;
  }
  static InteractedObject* OfferOf(engine::SceneObject* thing) {
    engine::Transform* interaction = thing ? thing->transform().Find("Interaction") : nullptr;
    return interaction && interaction->object().activeSelf() ? interaction->object().GetComponent<InteractedObject>()
                                                             : nullptr;
  }
  // The delivered goods: made during play and lying loose, not yet placed.
  engine::SceneObject* Delivered(const std::string& item) {
    for (auto* mark : world.FindComponents<Korvani::MadeObject>())
      if (auto* link = mark->object().GetComponentInChildren<InventoryItemReflection>();
          link && link->item && link->item->path == item && !mark->object().parent())
        return &mark->object();
    return nullptr;
  }
  int PlacedInTheYard() { return static_cast<int>(world.Find("/Town/Placed")->transform().childCount()); }

  // Up the empty southbound lane to the furniture shop; at its till, the chair into the cart,
  // delivered home, paid.
  void BuyAChair() {
    ASSERT_NO_FATAL_FAILURE(
        WalkTo({Vec3(-6.5f, 0, -57), Vec3(4, 0, -54), Vec3(4, 0, 15.5f), Vec3(10, 0, 15.5f)}, 0.8f, true));
    const std::string mebel = "/Town/Toko Mebel/Mebel";
    ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(11.62f, 0, 14.8f))));
    ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return Offer(mebel + "/Till/Interaction"); }));
    Tap("E");
    Seconds(0.5f);
    auto& shops = Korvani::ShopManager::Instance();
    ASSERT_TRUE(shops.isShopActive());
    engine::SceneObject* tile = nullptr;
    for (engine::Transform* child : shops.m_ParentShopItem->children())
      if (auto* t = child->object().GetComponent<Korvani::ShopItemInterface>();
          t && t->item && t->item->path == "items/kursi_plastik")
        tile = &child->object();
    ASSERT_NE(tile, nullptr) << "the plastic chair is on show";
    TapUi(*tile);
    Frames(2);
    TapUi(shops.m_DropdownJasa->object());
    ASSERT_TRUE(shops.m_DropdownJasa->isOpen());
    Frames(2);
    TapUi(shops.m_DropdownJasa->Items().at(1)->object());  // delivered home
    Picture("saving_cart");
    TapUi(shops.m_ButtonCheckout->object());
    Seconds(0.3f);
    EXPECT_TRUE(NoticeSays("Purchase successful !"));
    EXPECT_EQ(Korvani::Currency::Instance().m_GoldValue, 200000 - 60000 - 10000);
    if (shops.isShopActive()) TapUi(*world.Find("/Town/Managers/Shop Panel/Panel/Card/Close"));
    Seconds(0.5f);
  }

  // Back home, in at the gate to where the courier left it in the yard: taken, and placed on
  // the grass.
  void PlaceItInTheYard() {
    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(4, 0, 15.5f), Vec3(4, 0, -54), Vec3(-6.5f, 0, -60)}, 0.8f, true));
    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-9.5f, 0, -60)}));  // in at the gate
    engine::Ref<engine::SceneObject> chair = Delivered("items/kursi_plastik");
    ASSERT_TRUE(chair) << "the courier brought it";
    ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(chair->transform().position())));
    ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return OfferOf(chair.get()); }));
    Tap("E");
    Seconds(0.2f);
    ASSERT_FALSE(chair) << "taken into the hotbar";
    Tap("1");
    Tap("F");
    Seconds(0.3f);
    Tap("Return");
    Seconds(0.5f);
    ASSERT_EQ(PlacedInTheYard(), 1);
    Picture("saving_placed");
  }

  // Into the taxi by the home and up the street and back a little: the tank shows it.
  void DriveTheTaxi() {
    const float full = Taxi().fuelCurrent;
    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-9.5f, 0, -60), Vec3(-6.5f, 0, -60)}));  // out at the gate
    ASSERT_NO_FATAL_FAILURE(GetIn("/Town/Taxi", Vec3(-4.6f, 0.16f, -55.5f)));
    ASSERT_NO_FATAL_FAILURE(Follow({{{-2, 0, -30}, 10, 3}}));
    StopVehicle();
    ASSERT_NO_FATAL_FAILURE(GetOut());
    EXPECT_LT(Taxi().fuelCurrent, full) << "driving burns fuel";
  }

  // From the taxi along the pavement into the barber's, onto the mat: long hair and a batik
  // shirt, kept with Save.
  void ChangeTheLook() {
    ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-6.8f, 0, -36), Vec3(-7.4f, 0, -44), Vec3(-10.4f, 0, -44)}));
    auto* offer = world.Find("/Town/Pangkas & Jahit/Pangkas/Looks Spot/Interaction");
    ASSERT_NE(offer, nullptr);
    ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return offer->GetComponent<InteractedObject>(); }));
    Tap("E");
    Seconds(0.5f);
    const std::string card = "/Town/HUD/Looks Panel/Card/";
    ASSERT_TRUE(world.Find("/Town/HUD/Looks Panel")->activeInHierarchy());
    auto* look = world.FindComponent<looks::CharacterLook>();
    const looks::Look before = look->Current();
    TapUi(*world.Find(card + "Hair Row/Options/Long"));
    TapUi(*world.Find(card + "Shirt Row/Options/Batik"));
    TapUi(*world.Find(card + "Save"));
    EXPECT_FALSE(look->Current() == before);
    TapUi(*world.Find(card + "Close"));
    ASSERT_FALSE(world.Find("/Town/HUD/Looks Panel")->activeSelf());
  }
  // The name typed into the settings panel's field, key by key, and saved.
  void ChangeTheName() {
    TapUi(*world.Find("/Town/HUD/Gameplay/Menu/Settings"));
    Seconds(0.5f);
    TapUi(*world.Find("/Town/HUD/Settings Panel/Card/Player Name/Field"));
    for (const char* letter : {"B", "u", "d", "i"}) {
      session.Hear({.kind = EventKind::KeyDown, .key = std::string(1, static_cast<char>(std::toupper(*letter)))});
      session.Hear({.kind = EventKind::Text, .text = letter});
      Frames();
      session.Hear({.kind = EventKind::KeyUp, .key = std::string(1, static_cast<char>(std::toupper(*letter)))});
    }
    TapUi(*world.Find("/Town/HUD/Settings Panel/Card/Save"));
    Seconds(1);
    ASSERT_EQ(Korvani::PlayerData::Instance().playerName, "Budi");
    ASSERT_FALSE(world.Find("/Town/HUD/Settings Panel")->activeSelf()) << "Save closes the panel";
  }

  // The settings with a finger, "Start again", and yes: a new game.
  void StartAgain() {
    TapUi(*world.Find("/Town/HUD/Gameplay/Menu/Settings"));
    Seconds(0.5f);
    // Pictures in another language, as the journeys' set-up gives them; the settings applied
    // at start have put the town back in its stored one.
    if (const char* language = std::getenv("KORVANI_JOURNEY_LANGUAGE")) {
      Translation::Language chosen{};
      ASSERT_TRUE(engine::EnumFromName(language, chosen));
      Translation::Instance().SetLanguange(chosen);
      Seconds(0.5f);  // the translation pass waits a little
    }
    const std::string slot = "/Town/HUD/Settings Panel/Card/Start Again Slot";
    Picture("saving_settings");
    TapUi(*world.Find(slot + "/Start Again"));
    ASSERT_TRUE(world.Find(slot + "/Confirm")->activeInHierarchy()) << "asked first";
    Picture("saving_start_again");
    TapUi(*world.Find(slot + "/Confirm/No"));
    EXPECT_FALSE(world.Find(slot + "/Confirm")->activeInHierarchy());
    EXPECT_NE(Korvani::Currency::Instance().m_GoldValue, 80000) << "no is no";
    TapUi(*world.Find(slot + "/Start Again"));
    // The finger lifts on yes; the town closes at the end of that frame, the fresh start
    // clears the data in the next and the town opens in the one after.
    TapUi(*world.Find(slot + "/Confirm/Yes"));
    Frames(3);
    ASSERT_EQ(world.sceneName(), "town");
  }
};

TEST_F(Saving, ClosedAndOpenedTwiceAllIsAsItWasThenStartAgainGivesANewGame) {
  const sky::TimeRecord start = sky::SkyManager::Instance()->time;
  ASSERT_EQ(start.hour, 10) << "the prepared save's clock";
  ASSERT_NO_FATAL_FAILURE(BuyAChair());
  ASSERT_NO_FATAL_FAILURE(PlaceItInTheYard());
  ASSERT_NO_FATAL_FAILURE(DriveTheTaxi());
  ASSERT_NO_FATAL_FAILURE(ChangeTheLook());
  ASSERT_NO_FATAL_FAILURE(ChangeTheName());

  const Kept before = Note();
  ASSERT_EQ(before.madeDuringPlay.size(), 1u) << "the chair in the yard";
  for (const char* when : {"opened again", "opened a second time"}) {
    const Kept atClose = Note();
    EXPECT_EQ(atClose.madeDuringPlay, before.madeDuringPlay) << when;
    ASSERT_NO_FATAL_FAILURE(CloseAndOpen());
    Frames();  // its start: everything loads its keys
    ExpectSame(Note(), atClose, when);
    ASSERT_EQ(PlacedInTheYard(), 1) << when;
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(FindThePlayer());
    Picture(std::string("saving_") + (atClose.secondOfDay == before.secondOfDay ? "again" : "twice"));
  }

  ASSERT_NO_FATAL_FAILURE(StartAgain());
  const sky::TimeRecord fresh = sky::SkyManager::Instance()->time;
  EXPECT_EQ(fresh.hour, 7);
  EXPECT_LT(fresh.minute, 2);
  EXPECT_EQ(Korvani::Currency::Instance().m_GoldValue, 80000) << "the starting gold";
  EXPECT_EQ(PlacedInTheYard(), 0) << "an empty yard";
  EXPECT_TRUE(world.FindComponents<Korvani::MadeObject>(engine::Search::IncludeInactive).empty());
  EXPECT_EQ(Note().hotbar, std::vector<std::string>(Note().hotbar.size(), "")) << "an empty hotbar";
  EXPECT_EQ(Note().laidOutAtHome, 5) << "all laid out at home again";
  EXPECT_FALSE(Note().look == before.look) << "the look of a new game";
  EXPECT_NE(Note().name, "Budi");
  Seconds(1);  // the player is let out
  ASSERT_NO_FATAL_FAILURE(FindThePlayer());
  Picture("saving_new_game");
}

}  // namespace
}  // namespace journey
