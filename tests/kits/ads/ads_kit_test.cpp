#include "kits/ads/ads_kit.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "kits/ads/ad_cards.h"
#include "kits/save/data_folder.h"
#include "kits/save/save_store.h"

namespace {

namespace fs = std::filesystem;
using ads::AdsKit;

TEST(AdsKit, InitialiseRecordsTheStartPerWorld) {
  engine::World world;
  ads::AdsKit& kit = ads::AdsKit::Of(world);
  EXPECT_FALSE(kit.initialised());
  kit.Initialise();
  kit.Initialise();
  EXPECT_TRUE(ads::AdsKit::Of(world).initialised());
  engine::World next;  // worlds that follow share nothing
  EXPECT_FALSE(ads::AdsKit::Of(next).initialised());
}

// A world of its own data folder, with the interface laid out on a 1920 x 1080 screen, and a
// record of every report a card makes.
class AdCards : public testing::Test {
 protected:
  AdCards() : previous_(save::DataFolder()) {
    std::string pattern = (fs::temp_directory_path() / "korvani-ads-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    save::SetDataFolder(folder_);
  }
  ~AdCards() override {
    save::SetDataFolder(previous_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  struct Game {
    Game() {
      ui.SetScreenSize({1920, 1080});
      world.MakeCurrent();
    }
    engine::World world;
    engine::ui::UiSystem& ui = world.AddService(std::make_unique<engine::ui::UiSystem>(world));
    AdsKit& kit = AdsKit::Of(world);

    void Seconds(float s) {
      for (float t = 0; t < s - 1e-4f; t += 0.05f) world.Step(0.05f);
    }
    const engine::graphics::UiRect& Rect(engine::SceneObject& o) {
      ui.Layout();
      return o.GetComponent<engine::ui::Element>()->rect();
    }
    // A finger down and up on the middle of an element (the canvas scale is 1 here).
    void Tap(engine::SceneObject& o) {
      const auto& r = Rect(o);
      const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
      const engine::ui::PointerInput tap[] = {{.id = 1, .position = at, .phase = engine::ui::PointerPhase::Down},
                                              {.id = 1, .position = at, .phase = engine::ui::PointerPhase::Up}};
      ui.Update(tap);
      world.Step(0.02f);
    }
    std::string Text(const char* path) { return world.Find(path)->GetComponent<engine::text::Label>()->text; }
  };
  std::function<void(bool)> Record() {
    return [this](bool watched) { reports.push_back(watched); };
  }

  std::vector<bool> reports;

 private:
  fs::path folder_, previous_;
};

TEST_F(AdCards, AVideoCountsDownOverTheScreenAndReportsWatchedOnceAtItsEnd) {
  Game game;
  auto& look = game.world.CreateObject("Look").AddComponent<ads::AdsLook>();
  look.gameName = "Korvani";
  look.rewardedLine = "video_line";
  look.rewardedSeconds = 2;
  // The game's translation, as the kit is told to write its texts.
  game.kit.SetTextWriter([](engine::text::Label& label, const std::string& text) {
    label.text = text == "video_line" ? "Tonton sampai habis" : text;
    label.rightToLeft = true;
  });
  game.kit.ShowRewarded(Record());
  EXPECT_TRUE(reports.empty());  // never from inside the request
  ads::AdCard* card = game.kit.fullScreenCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(game.Text("/Ad Video/Card/Inside/Title"), "Korvani");
  EXPECT_EQ(game.Text("/Ad Video/Card/Inside/Line"), "Tonton sampai habis");
  EXPECT_TRUE(game.world.Find("/Ad Video/Card/Inside/Line")->GetComponent<engine::text::Label>()->rightToLeft);
  EXPECT_EQ(card->countdown->text, "2");
  // The dimmed screen is the kit's, over everything: a finger anywhere lands on the card.
  game.ui.Layout();
  engine::ui::Element* hit = game.ui.Hit({40, 1040});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->object().transform().IsChildOf(card->object().transform()));

  game.Seconds(1.2f);
  EXPECT_EQ(card->countdown->text, "1");
  EXPECT_NEAR(card->progress->fillAmount, 0.6f, 0.05f);
  EXPECT_TRUE(reports.empty());
  game.world.SetTimeScale(0);  // a paused game still counts: the video runs on real time
  game.Seconds(1);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(game.kit.fullScreenCard(), nullptr);
  game.Seconds(3);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(game.world.Find("/Ad Video"), nullptr);
}

TEST_F(AdCards, AVideoClosedEarlyOrReplacedReportsNotWatched) {
  Game game;
  game.kit.ShowRewarded(Record());
  game.Seconds(1);
  ASSERT_NO_FATAL_FAILURE(game.Tap(*game.kit.fullScreenCard()->closeButton));
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_EQ(game.kit.fullScreenCard(), nullptr);
  game.Seconds(8);  // longer than a video: closed means closed
  EXPECT_EQ(reports, std::vector<bool>{false});

  // A second video while one shows ends the first, unwatched; the second goes on to its end.
  reports.clear();
  game.kit.ShowRewarded(Record());
  game.Seconds(2);
  std::vector<bool> second;
  game.kit.ShowRewarded([&](bool watched) { second.push_back(watched); });
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(second.empty());
  game.Seconds(5.5f);
  EXPECT_EQ(second, std::vector<bool>{true});
  EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(AdCards, AnInterstitialStaysUntilItsCloseButton) {
  Game game;
  int closed = 0;
  game.kit.ShowInterstitial([&] { ++closed; });
  ads::AdCard* card = game.kit.fullScreenCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->countdown, nullptr);
  game.Seconds(20);
  EXPECT_EQ(closed, 0);
  ASSERT_EQ(game.kit.fullScreenCard(), card);
  ASSERT_NO_FATAL_FAILURE(game.Tap(*card->closeButton));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(game.kit.fullScreenCard(), nullptr);
}

TEST_F(AdCards, TheBannerLiesAlongItsEdgeUntilHidden) {
  const struct {
    ads::BannerPosition position;
    ads::BannerKind kind;
    float x, y, width;  // canvas units on a 1920 x 1080 screen
  } cases[] = {
      {ads::BannerPosition::Bottom, ads::BannerKind::Smart, 0, 960, 1920},
      {ads::BannerPosition::Top, ads::BannerKind::Smart, 0, 0, 1920},
      {ads::BannerPosition::Bottom, ads::BannerKind::Standard, 480, 960, 960},
  };
  Game game;
  for (const auto& c : cases) {
    game.kit.ShowBanner(c.position, c.kind);
    game.world.Step(0.02f);
    ASSERT_NE(game.kit.banner(), nullptr);
    const auto& r = game.Rect(*game.world.Find("/Ad Banner/Strip"));
    EXPECT_FLOAT_EQ(r.x, c.x);
    EXPECT_FLOAT_EQ(r.y, c.y);
    EXPECT_FLOAT_EQ(r.width, c.width);
    EXPECT_FLOAT_EQ(r.height, 120);
  }
  EXPECT_EQ(game.world.FindComponents<engine::ui::Canvas>().size(), 1u);  // moved, not added
  game.kit.HideBanner();
  game.world.Step(0.02f);
  EXPECT_EQ(game.kit.banner(), nullptr);
  EXPECT_EQ(game.world.Find("/Ad Banner"), nullptr);
}

TEST_F(AdCards, RemovedAdsStayRemovedAfterARestartAndANewGameButVideosStillShow) {
  {
    Game game;
    game.kit.ShowBanner(ads::BannerPosition::Bottom, ads::BannerKind::Smart);
    game.kit.RemoveAds(true);
    EXPECT_EQ(game.kit.banner(), nullptr);
    game.kit.ShowBanner(ads::BannerPosition::Bottom, ads::BannerKind::Smart);
    EXPECT_EQ(game.kit.banner(), nullptr);
    int closed = 0;
    game.kit.ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(game.kit.fullScreenCard(), nullptr);
    EXPECT_EQ(closed, 1);  // nothing to close, so the caller hears at once
    game.kit.ShowRewarded(Record());
    EXPECT_NE(game.kit.fullScreenCard(), nullptr);
    game.Seconds(0.1f);  // written at the end of the frame
  }
  {
    Game game;  // "start again": the game's data cleared as the fresh start does it
    save::SaveStore::Of(game.world).DeleteAllFiles();
  }
  {
    Game game;  // the next start of the game
    EXPECT_TRUE(game.kit.adsRemoved());
    game.kit.ShowBanner(ads::BannerPosition::Top, ads::BannerKind::Smart);
    EXPECT_EQ(game.kit.banner(), nullptr);
    game.kit.RemoveAds(false);
    game.Seconds(0.1f);
  }
  Game game;
  game.kit.ShowBanner(ads::BannerPosition::Top, ads::BannerKind::Smart);
  EXPECT_NE(game.kit.banner(), nullptr);
  EXPECT_FALSE(game.kit.adsRemoved());
}

}  // namespace
