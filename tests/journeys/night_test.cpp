// Night in the town, played. At dusk the street lamps, the windows and the signs light up, drawn
// brighter than a moment before; at dawn they go out. A worker at the warung who walks home at
// 22:00 finds the bale-bale on the veranda offering sleep; a tap wakes them at 07:00 the next
// day, the working day counted and the warung open again and sending its customers. The two
// signposts draw the route to the job broker and the route home. Any logged error fails it.

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/graphics/components.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/material.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "journey.h"
#include "kits/sky/sky_manager.h"

namespace journey {
namespace {

class Night : public Journey {
 protected:
  static void WriteSave(const std::string& values) {
    std::filesystem::create_directories(save::DataFolder());
    std::ofstream(save::DataFolder() / "save.json") << R"({"version": 1, "values": {)" << values << "}}";
  }
  sky::SkyManager& Sky() { return *sky::SkyManager::Instance(); }
  bool Glows(const char* material) {
    return store.Find<engine::graphics::Material>(material)->IsKeywordEnabled(engine::graphics::kEmissionKeyword);
  }
  bool LampLit(int n) { return world.Find("/Town/Lamps/Lamp " + std::to_string(n) + "/Light")->activeInHierarchy(); }
  // The world as the camera sees it, without the interface.
  engine::graphics::Image Draw() {
    const engine::host::LoopOptions loop = session.Options();
    drawing.renderer->DrawFrame(world, nullptr, 0, 0, loop.worldInterface());
    return drawing.renderer->ReadPicture();
  }
  // Pixels at least `by` brighter (the sum of red, green and blue) in b than in a.
  static int Brightened(const engine::graphics::Image& a, const engine::graphics::Image& b, int by = 90) {
    if (a.width != b.width || a.height != b.height) return 0;
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
      const int sa = a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2], sb = b.rgba[i] + b.rgba[i + 1] + b.rgba[i + 2];
      count += sb - sa >= by;
    }
    return count;
  }
  // Waits for the clock to reach an hour and minute of the day.
  bool WaitForClock(int hour, int minute, float seconds = 20) {
    return WaitFor(seconds, [&] { return Sky().time.hour == hour && Sky().time.minute >= minute; });
  }
  static Korvani::InteractedObject* OfferAt(engine::SceneObject* interaction) {
    return interaction && interaction->activeInHierarchy() ? interaction->GetComponent<Korvani::InteractedObject>()
                                                           : nullptr;
  }

  Drawing drawing;
};

// Nightfall and daybreak, the same view up the main street from the home's gate, a game minute
// either side: the glow comes on with the night and goes with it, and between two moments of the
// same light almost nothing changes.
struct Turn {
  const char* name;
  int hour, minute;  // the save's clock, a few minutes before the turn
  bool toNight;      // dusk; else dawn
};

class NightTurn : public Night, public ::testing::WithParamInterface<Turn> {
 protected:
  void PrepareSave() override {
    WriteSave(
        fmt::format(R"("GameHours": {{"int": {}}}, "GameMinutes": {{"int": {}}})", GetParam().hour, GetParam().minute));
  }
  // The glow, the lamps and the bed's offer, all on or all off.
  void ExpectNight(bool night) {
    EXPECT_EQ(Glows("materials/lamp_glow"), night);
    EXPECT_EQ(Glows("materials/window_glow"), night);
    for (int lamp = 1; lamp <= 16; ++lamp) EXPECT_EQ(LampLit(lamp), night) << lamp;
    EXPECT_EQ(world.Find("/Town/Home/Bale/Sleep")->activeSelf(), night) << "sleep is offered at night only";
  }
};

TEST_P(NightTurn, TheLampsWindowsAndSignsLightUpAtDuskAndGoOutAtDawn) {
  const Turn turn = GetParam();
  const std::string name = turn.name;
  ASSERT_TRUE(drawing.renderer) << "no off-screen drawing";
  ASSERT_EQ(Sky().IsNight(), !turn.toNight);
  ExpectNight(!turn.toNight);
  ASSERT_TRUE(WaitForClock(turn.hour, 58));
  const engine::graphics::Image before1 = Draw();
  ASSERT_TRUE(WaitForClock(turn.hour, 59));
  const engine::graphics::Image before2 = Draw();
  Picture("night_before_" + name);
  ASSERT_TRUE(WaitFor(5, [&] { return Sky().IsNight() == turn.toNight; }));
  Seconds(0.3f);
  ExpectNight(turn.toNight);
  const engine::graphics::Image after = Draw();
  Picture("night_after_" + name);
  EXPECT_LT(Brightened(before1, before2), 100) << "a minute of the same light";
  const int changed = turn.toNight ? Brightened(before2, after) : Brightened(after, before2);
  EXPECT_GT(changed, 10000) << "the lamps and windows, and the street under the lamps";
}

INSTANTIATE_TEST_SUITE_P(Town, NightTurn, ::testing::Values(Turn{"dusk", 17, 56, true}, Turn{"dawn", 5, 57, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game saved at night starts with its lamps lit: the town raises the night as it loads.
class LoadedAtNight : public Night {
 protected:
  void PrepareSave() override { WriteSave(R"("GameHours": {"int": 23}, "GameMinutes": {"int": 0})"); }
};

TEST_F(LoadedAtNight, StartsWithTheLampsLitAndTheBaleOfferingSleep) {
  EXPECT_TRUE(Glows("materials/lamp_glow"));
  EXPECT_TRUE(Glows("materials/window_glow"));
  EXPECT_TRUE(LampLit(5));
  EXPECT_TRUE(world.Find("/Town/Home/Bale/Sleep")->activeSelf());
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(10));
  Picture("night_town");
}

class Bedtime : public Night {
 protected:
  // Employed at the warung for three days; 21:58, on the pavement by the gate.
  void PrepareSave() override {
    WriteSave(R"("GameHours": {"int": 21}, "GameMinutes": {"int": 58},)"
              R"("currentActiveWork": {"record": {"shop": {"component": {"type": "Shop", "object": )"
              R"("/Town/Warung/Warung Bu Sari"}}, "m_ShopName": {"string": "Warung Bu Sari"}}},)"
              R"("isWorkHereWarung Bu Sari": {"bool": true}, "dayWorkWarung Bu Sari": {"int": 3})");
  }
  Korvani::Shop& Warung() { return *world.Find("/Town/Warung/Warung Bu Sari")->GetComponent<Korvani::Shop>(); }
  engine::SceneObject* SleepOffer() { return world.Find("/Town/Home/Bale/Sleep/Interaction"); }
};

TEST_F(Bedtime, SleepingAt22WakesAt7NextDayWithTheDayCountedAndTheWarungServing) {
  ASSERT_TRUE(WaitForClock(22, 0)) << "the warung shuts at 22:00";
  Seconds(1.5f);  // the shops have loaded their keys
  Korvani::Shop& warung = Warung();
  ASSERT_TRUE(warung.isWorkHere);
  ASSERT_EQ(warung.dayWork, 3);
  EXPECT_FALSE(warung.isShopOpen);
  const int day = Sky().time.day;

  // In at the gate and along the path, then left to the bale-bale on the veranda.
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-9, 0, -60), Vec3(-12.3f, 0, -61.2f)}, 0.5f));
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(-14.7f, 0, -62.3f))));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return OfferAt(SleepOffer()); }));
  engine::Transform& card = *SleepOffer()->transform().Find("Prompt/Card");
  EXPECT_TRUE(card.object().activeInHierarchy());
  EXPECT_EQ(card.Find("Tap/Text")->object().GetComponent<engine::text::Label>()->text, "Sleep");
  Picture("night_bed_prompt");

  Tap("E");
  Frames(2);
  EXPECT_EQ(Sky().time.day, day + 1);
  EXPECT_EQ(Sky().time.hour, 7);
  EXPECT_EQ(Sky().progress, sky::ClockProgress::Simulated);
  EXPECT_EQ(warung.dayWork, 4) << "the night's working day is counted";
  EXPECT_TRUE(warung.isShopOpen) << "the warung opens at its hour";
  EXPECT_FALSE(Glows("materials/lamp_glow")) << "morning";
  EXPECT_FALSE(world.Find("/Town/Home/Bale/Sleep")->activeSelf()) << "no sleep by day";
  Picture("night_woken");

  // The warung serves again: the crowd sends it a new customer, which it did not while shut.
  std::vector<engine::SceneObject*> atWaking;
  for (const auto& point : warung.aIDestinations) atWaking.push_back(point->aiCharacter.get());
  const bool sent = WaitFor(60, [&] {
    for (std::size_t i = 0; i < atWaking.size(); ++i) {
      engine::SceneObject* now = warung.aIDestinations[i]->aiCharacter.get();
      if (now && now != atWaking[i]) return true;
    }
    return false;
  });
  EXPECT_TRUE(sent) << "a customer comes to the warung";
}

class Signposts : public Night {};

// Each signpost's tap draws the route line from the player: by the gate to the job broker, at
// the crossroads home.
TEST_F(Signposts, TheSignpostsDrawTheRouteToTheBrokerAndHome) {
  auto* line = world.Find("/Town/Managers/Route Line")->GetComponent<engine::graphics::LineRenderer>();
  ASSERT_NE(line, nullptr);
  auto offer = [&](const char* post) { return OfferAt(world.Find(std::string("/Town/") + post + "/Interaction")); };
  auto lineEnd = [&] { return line->positions.empty() ? Vec3(1e9f) : line->positions.back(); };

  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(-7.1f, 0, -56.4f))));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return offer("Signpost Home"); }));
  EXPECT_EQ(
      world.Find("/Town/Signpost Home/Interaction/Prompt/Card/Tap/Text")->GetComponent<engine::text::Label>()->text,
      "Show the way to the job broker");
  Tap("E");
  Seconds(1.5f);
  const Vec3 broker = world.Find("/Town/Bursa Kerja")->transform().position();
  ASSERT_GT(line->positions.size(), 1u);
  EXPECT_LT(glm::distance(Vec3(lineEnd().x, 0, lineEnd().z), Vec3(broker.x, 0, broker.z)), 3.0f);
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(0));
  Picture("night_signpost_broker");
  // The post is solid: walking into it stops at it.
  const Vec3 post = world.Find("/Town/Signpost Home")->transform().position();
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(post)));
  const Vec3 side = glm::normalize(Vec3(Feet().x - post.x, 0, Feet().z - post.z));
  Hold("W", 1.5f);
  EXPECT_GT(glm::dot(Vec3(Feet().x - post.x, 0, Feet().z - post.z), side), 0.2f) << "still this side of the post";

  // Up the street to the crossroads and the signpost there: the way home.
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-5.8f, 0, -40), Vec3(-5.8f, 0, -12)}, 0.8f, true));
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(-5.3f, 0, -7.6f))));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return offer("Signpost Crossroads"); }));
  Tap("E");
  Seconds(1.5f);
  const Vec3 yard = world.Find("/Town/Home/Yard")->transform().position();
  EXPECT_LT(glm::distance(Vec3(lineEnd().x, 0, lineEnd().z), Vec3(yard.x, 0, yard.z)), 3.0f);
  Picture("night_signpost_home_prompt");
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(-6.2f, 0, -14)}, 0.8f));  // a few steps on the way, the camera behind
  Picture("night_signpost_home");
}

}  // namespace
}  // namespace journey
